#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// What the fuzz targets share: how their bytes become a text, and how a disagreement is reported.
namespace FuzzInput {

// Reads the bytes as UTF-8 that also admits encoded surrogates, so that every UTF-16 string is reachable (lone
// surrogates included) while the corpus files and dictionaries stay readable text. A byte that starts no valid
// sequence reads as U+FFFD.
QString text(const std::uint8_t *data, std::size_t size);

// Prints what differs and aborts, so that libFuzzer keeps the input as a crash.
[[noreturn]] void fail(const QString &report);

} // namespace FuzzInput
