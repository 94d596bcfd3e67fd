/*
 * Looks up the display text of a letter key or the space bar in a fixed table and returns an empty
 * optional for other codes.
 */
#include "KeyNames.h"

#include <array>
#include <utility>

namespace KeyNames {

std::optional<QString> name(quint32 keyCode) {
    static constexpr std::array<std::pair<quint32, char16_t>, 26> letters{{
        {0, u'A'},  {11, u'B'}, {8, u'C'},  {2, u'D'},  {14, u'E'}, {3, u'F'},  {5, u'G'},  {4, u'H'},  {34, u'I'},
        {38, u'J'}, {40, u'K'}, {37, u'L'}, {46, u'M'}, {45, u'N'}, {31, u'O'}, {35, u'P'}, {12, u'Q'}, {15, u'R'},
        {1, u'S'},  {17, u'T'}, {32, u'U'}, {9, u'V'},  {13, u'W'}, {7, u'X'},  {16, u'Y'}, {6, u'Z'},
    }};
    if (keyCode == 49)
        return QStringLiteral("Space");
    // The pairs are sorted by letter, not by code, hence the plain scan: 46 gives "M".
    for (const auto &[code, letter] : letters) {
        if (code == keyCode)
            return QString(QChar(letter));
    }
    return std::nullopt;
}

} // namespace KeyNames
