/*
 * Maps each panel size to its stored text and dimensions; the way back from a text tries
 * storedText() on each case, so both directions share one spelling.
 */
#include "PopoverSize.h"

namespace PopoverSize {

QString storedText(Size size) {
    switch (size) {
    case Small:
        return QStringLiteral("small");
    case Medium:
        return QStringLiteral("medium");
    case Large:
        return QStringLiteral("large");
    }
    // Only a value cast from outside the enum gets here, and the behaviour is then undefined.
    Q_UNREACHABLE();
    return {};
}

std::optional<Size> fromStoredText(const QString &text) {
    for (Size size : allCases) {
        if (storedText(size) == text) {
            return size;
        }
    }
    return std::nullopt;
}

QSize dimensions(Size size) {
    switch (size) {
    case Small:
        return {320, 400};
    case Medium:
        return {380, 500};
    case Large:
        return {440, 600};
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace PopoverSize
