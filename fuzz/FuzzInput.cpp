/*
 * Turns a fuzzer's bytes into UTF-16 text and ends the process when a target reports a mismatch.
 * The decoder takes a lead byte, derives from it how many continuation bytes belong to it, gathers
 * their bits and appends one code unit, a surrogate pair or U+FFFD. No input is refused, so each
 * byte string yields a text.
 */
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>

QString FuzzInput::text(const std::uint8_t *data, std::size_t size) {
    QString text;
    // Enough for any input: no sequence gives more code units than it has bytes, and four bytes
    // give at most two.
    text.reserve(static_cast<qsizetype>(size));
    std::size_t at = 0;
    while (at < size) {
        const std::uint8_t lead = data[at++];
        const int following = lead < 0x80   ? 0
                              : lead < 0xc0 ? -1
                              : lead < 0xe0 ? 1
                              : lead < 0xf0 ? 2
                              : lead < 0xf8 ? 3
                                            : -1;
        if (following < 0) {
            text += QChar::ReplacementCharacter;
            continue;
        }
        // The shift leaves the lead's payload bits: for E2 82 AC two bytes follow, the mask is
        // 0x0f, and 2, 0x02 and 0x2c combine to U+20AC.
        char32_t c = following == 0 ? lead : lead & (0x3fu >> following);
        int read = 0;
        // A byte that does not continue the sequence is left unread and becomes the next lead: E2
        // 41 gives U+FFFD and then "A".
        while (read < following && at < size && (data[at] & 0xc0) == 0x80) {
            c = (c << 6) | (data[at++] & 0x3fu);
            ++read;
        }
        if (read < following || c > 0x10ffff) {
            text += QChar::ReplacementCharacter;
        } else if (c > 0xffff) {
            text += QChar::highSurrogate(c);
            text += QChar::lowSurrogate(c);
        } else {
            text += QChar(static_cast<char16_t>(c));
        }
    }
    return text;
}

void FuzzInput::fail(const QString &report) {
    std::fprintf(stderr, "%s\n", report.toUtf8().constData());
    std::abort();
}
