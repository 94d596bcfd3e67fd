# kivo_add_drawings(target resource_name PREFIX prefix FILES a.svg ...): each SVG file recorded as a
# VectorDrawing ("a.drawing") when the app is built and added to target's resources under prefix,
# so the app draws it without loading Qt Svg. They are stored uncompressed: a few KB each, and
# reading one would otherwise bring in the decompressor's code.
function(kivo_add_drawings target resource_name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "PREFIX" "FILES")
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${resource_name})
    set(drawings)
    foreach(svg IN LISTS arg_FILES)
        get_filename_component(name ${svg} NAME_WLE)
        set(drawing ${folder}/${name}.drawing)
        add_custom_command(OUTPUT ${drawing}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND kivo-svg-drawing ${CMAKE_CURRENT_SOURCE_DIR}/${svg} ${drawing}
            DEPENDS kivo-svg-drawing ${CMAKE_CURRENT_SOURCE_DIR}/${svg}
            COMMENT "Recording ${svg} as a drawing"
            VERBATIM)
        list(APPEND drawings ${drawing})
    endforeach()
    qt_add_resources(${target} ${resource_name} PREFIX ${arg_PREFIX} BASE ${folder} FILES ${drawings}
                     OPTIONS --no-compress)
endfunction()
