#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QSize>
#include <QString>

#include <optional>

// The three panel sizes, their stored texts and their dimensions in points.
namespace PopoverSize {
Q_NAMESPACE
QML_ELEMENT

enum Size { Small, Medium, Large };
Q_ENUM_NS(Size)

// All cases, in the order the settings picker shows them.
inline constexpr Size allCases[] = {Small, Medium, Large};

// "small", "medium", "large".
QString storedText(Size size);
// Exactly the three stored texts, case-sensitive; anything else has no case.
std::optional<Size> fromStoredText(const QString &text);
// 320 × 400, 380 × 500, 440 × 600.
QSize dimensions(Size size);
} // namespace PopoverSize
