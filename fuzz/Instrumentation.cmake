# Compiler settings of the fuzz build, for every library the fuzz targets link: libFuzzer's coverage feedback and
# AddressSanitizer + UndefinedBehaviorSanitizer, so that a finding points into the product's own code.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "KIVO_BUILD_FUZZ needs clang 16 or later (libFuzzer): configure with the fuzz preset")
endif()

add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

# libstdc++ 12 offers std::expected only when __cpp_concepts is 202002L. Clang reports 201907L before version 19,
# although since 16 it implements the constrained special members that <expected> relies on.
if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    add_compile_options(-U__cpp_concepts -D__cpp_concepts=202002L)
endif()

# qcoro_enable_coroutines() still passes clang's old -fcoroutines-ts, which C++20 makes redundant.
add_compile_options(-Wno-deprecated-experimental-coroutine)
