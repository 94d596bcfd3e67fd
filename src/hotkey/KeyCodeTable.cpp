/*
 * Answers, for a stored key code, which X keysym, keysym name and display text belong to it, and
 * finds the key code again from a keysym or a Qt key. One constant table holds a row per key, and
 * macros fill the rows at compile time. Lookups by key code go through row, while the reverse
 * lookups hand their own test to rowWhere, which scans from the top. A key without a row comes
 * back as an empty optional, which the callers must expect.
 */
#include "KeyCodeTable.h"

#include <QLatin1StringView>
#include <Qt>

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <algorithm>

namespace KeyCodeTable {
namespace {

// One key of the keyboard. The macros below fill the fields by position, so a change to their
// order must be made there too.
struct Key {
    quint32 keyCode;
    quint32 keysym;
    // The keysym's identifier without its XK_ prefix; media keys read XF86 and the symbol, as in
    // XF86AudioMute.
    const char *name;
    // Shown in the shortcut's display text: the letters and the space bar have one, other keys none.
    const char *displayName;
    int qtKey;
    // Qt gives Key_1 for the digit on both blocks, so this flag alone separates row 0x12 from row
    // 0x53.
    bool keypad;
    // What the same key gives with Shift (keypad: with NumLock off); 0 when nothing else.
    quint32 altKeysym;
    // The Qt key that goes with altKeysym: Key_End on the KP_1 row, for example.
    int altQtKey;
};

// Printable ASCII keysyms equal their Latin-1 code, and Qt's key for them is the upper-case code.
constexpr int qtKeyOf(quint32 latin1Keysym) {
    // 'm' is 0x6D, so 0x6D - 0x61 + 0x41 gives 0x4D, which is Qt::Key_M. Digits, punctuation and
    // capitals pass through unchanged.
    return latin1Keysym >= 'a' && latin1Keysym <= 'z' ? int(latin1Keysym - 'a' + 'A') : int(latin1Keysym);
}

// Indexed by the distance from 'a', so the order must stay alphabetical without gaps.
constexpr const char *letterNames[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                       "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

// Tests lower-case letters only, which is enough because TYPED passes the unshifted symbol: 'm'
// has index 12 and gives "M".
constexpr const char *displayNameOf(quint32 latin1Keysym) {
    if (latin1Keysym >= 'a' && latin1Keysym <= 'z')
        return letterNames[latin1Keysym - 'a'];
    return latin1Keysym == XK_space ? "Space" : nullptr;
}

// The # operator turns the argument into text as written, so TYPED(0x12, 1, exclam) gives XK_1,
// the name "1" and XK_exclam as the shifted symbol. Both Qt keys are computed from the keysyms, so
// this form fits printable Latin-1 symbols only.
#define TYPED(code, sym, shifted)                                                                                      \
    { code, XK_##sym, #sym, displayNameOf(XK_##sym), qtKeyOf(XK_##sym), false, XK_##shifted, qtKeyOf(XK_##shifted) }
// The Qt key is passed separately because the two spellings can differ: XK_Prior is Key_PageUp in
// Qt.
#define SPECIAL(code, sym, qt)                                                                                         \
    { code, XK_##sym, #sym, nullptr, Qt::qt, false, 0, 0 }
// Both NumLock states lead to one row: XK_KP_1 and XK_KP_End each give 0x53.
#define KEYPAD(code, sym, qt, numLockOffSym, numLockOffQt)                                                             \
    { code, XK_##sym, #sym, nullptr, Qt::qt, true, XK_##numLockOffSym, Qt::numLockOffQt }
// For keypad keys listed with a single symbol; the zeros mark the missing second one.
#define KEYPAD_ONLY(code, sym, qt)                                                                                     \
    { code, XK_##sym, #sym, nullptr, Qt::qt, true, 0, 0 }
// These constants start with XF86XK_ but their names with XF86, so the prefix is added by hand.
#define MEDIA(code, sym, qt)                                                                                           \
    { code, XF86XK_##sym, "XF86" #sym, nullptr, Qt::qt, false, 0, 0 }

// Virtual key codes of the US ANSI keyboard. Gaps are modifier, lock, function (Fn) and ISO/JIS-only keys.
constexpr Key keys[] = {
    TYPED(0x00, a, A),
    TYPED(0x01, s, S),
    TYPED(0x02, d, D),
    TYPED(0x03, f, F),
    TYPED(0x04, h, H),
    TYPED(0x05, g, G),
    TYPED(0x06, z, Z),
    TYPED(0x07, x, X),
    TYPED(0x08, c, C),
    TYPED(0x09, v, V),
    TYPED(0x0B, b, B),
    TYPED(0x0C, q, Q),
    TYPED(0x0D, w, W),
    TYPED(0x0E, e, E),
    TYPED(0x0F, r, R),
    TYPED(0x10, y, Y),
    TYPED(0x11, t, T),
    TYPED(0x12, 1, exclam),
    TYPED(0x13, 2, at),
    TYPED(0x14, 3, numbersign),
    TYPED(0x15, 4, dollar),
    TYPED(0x16, 6, asciicircum),
    TYPED(0x17, 5, percent),
    TYPED(0x18, equal, plus),
    TYPED(0x19, 9, parenleft),
    TYPED(0x1A, 7, ampersand),
    TYPED(0x1B, minus, underscore),
    TYPED(0x1C, 8, asterisk),
    TYPED(0x1D, 0, parenright),
    TYPED(0x1E, bracketright, braceright),
    TYPED(0x1F, o, O),
    TYPED(0x20, u, U),
    TYPED(0x21, bracketleft, braceleft),
    TYPED(0x22, i, I),
    TYPED(0x23, p, P),
    SPECIAL(0x24, Return, Key_Return),
    TYPED(0x25, l, L),
    TYPED(0x26, j, J),
    TYPED(0x27, apostrophe, quotedbl),
    TYPED(0x28, k, K),
    TYPED(0x29, semicolon, colon),
    TYPED(0x2A, backslash, bar),
    TYPED(0x2B, comma, less),
    TYPED(0x2C, slash, question),
    TYPED(0x2D, n, N),
    TYPED(0x2E, m, M),
    TYPED(0x2F, period, greater),
    {0x30, XK_Tab, "Tab", nullptr, Qt::Key_Tab, false, XK_ISO_Left_Tab, Qt::Key_Backtab},
    TYPED(0x31, space, space),
    TYPED(0x32, grave, asciitilde),
    SPECIAL(0x33, BackSpace, Key_Backspace),
    SPECIAL(0x35, Escape, Key_Escape),
    SPECIAL(0x40, F17, Key_F17),
    KEYPAD(0x41, KP_Decimal, Key_Period, KP_Delete, Key_Delete),
    KEYPAD_ONLY(0x43, KP_Multiply, Key_Asterisk),
    KEYPAD_ONLY(0x45, KP_Add, Key_Plus),
    MEDIA(0x48, AudioRaiseVolume, Key_VolumeUp),
    MEDIA(0x49, AudioLowerVolume, Key_VolumeDown),
    MEDIA(0x4A, AudioMute, Key_VolumeMute),
    KEYPAD_ONLY(0x4B, KP_Divide, Key_Slash),
    KEYPAD_ONLY(0x4C, KP_Enter, Key_Enter),
    KEYPAD_ONLY(0x4E, KP_Subtract, Key_Minus),
    SPECIAL(0x4F, F18, Key_F18),
    SPECIAL(0x50, F19, Key_F19),
    KEYPAD_ONLY(0x51, KP_Equal, Key_Equal),
    KEYPAD(0x52, KP_0, Key_0, KP_Insert, Key_Insert),
    KEYPAD(0x53, KP_1, Key_1, KP_End, Key_End),
    KEYPAD(0x54, KP_2, Key_2, KP_Down, Key_Down),
    KEYPAD(0x55, KP_3, Key_3, KP_Next, Key_PageDown),
    KEYPAD(0x56, KP_4, Key_4, KP_Left, Key_Left),
    KEYPAD(0x57, KP_5, Key_5, KP_Begin, Key_Clear),
    KEYPAD(0x58, KP_6, Key_6, KP_Right, Key_Right),
    KEYPAD(0x59, KP_7, Key_7, KP_Home, Key_Home),
    SPECIAL(0x5A, F20, Key_F20),
    KEYPAD(0x5B, KP_8, Key_8, KP_Up, Key_Up),
    KEYPAD(0x5C, KP_9, Key_9, KP_Prior, Key_PageUp),
    SPECIAL(0x60, F5, Key_F5),
    SPECIAL(0x61, F6, Key_F6),
    SPECIAL(0x62, F7, Key_F7),
    SPECIAL(0x63, F3, Key_F3),
    SPECIAL(0x64, F8, Key_F8),
    SPECIAL(0x65, F9, Key_F9),
    SPECIAL(0x67, F11, Key_F11),
    SPECIAL(0x69, F13, Key_F13),
    SPECIAL(0x6A, F16, Key_F16),
    SPECIAL(0x6B, F14, Key_F14),
    SPECIAL(0x6D, F10, Key_F10),
    SPECIAL(0x6F, F12, Key_F12),
    SPECIAL(0x71, F15, Key_F15),
    // The Help key sits where PC keyboards have Insert.
    SPECIAL(0x72, Insert, Key_Insert),
    SPECIAL(0x73, Home, Key_Home),
    SPECIAL(0x74, Prior, Key_PageUp),
    SPECIAL(0x75, Delete, Key_Delete),
    SPECIAL(0x76, F4, Key_F4),
    SPECIAL(0x77, End, Key_End),
    SPECIAL(0x78, F2, Key_F2),
    SPECIAL(0x79, Next, Key_PageDown),
    SPECIAL(0x7A, F1, Key_F1),
    SPECIAL(0x7B, Left, Key_Left),
    SPECIAL(0x7C, Right, Key_Right),
    SPECIAL(0x7D, Down, Key_Down),
    SPECIAL(0x7E, Up, Key_Up),
};

#undef TYPED
#undef SPECIAL
#undef KEYPAD
#undef KEYPAD_ONLY
#undef MEDIA

// The first row that matches.
std::optional<Key> rowWhere(auto matches) {
    // A linear scan, so if two rows ever matched the same test, the upper one would win.
    const auto it = std::ranges::find_if(keys, matches);
    return it == std::ranges::end(keys) ? std::nullopt : std::optional<Key>(*it);
}

// Key codes are unique in the table, so at most one row fits.
std::optional<Key> row(quint32 keyCode) {
    return rowWhere([keyCode](const Key &k) { return k.keyCode == keyCode; });
}

quint32 keyCodeOf(const Key &key) {
    return key.keyCode;
}

} // namespace

// An empty row passes through transform untouched, so an unknown code needs no check here.
std::optional<quint32> keysym(quint32 keyCode) {
    return row(keyCode).transform([](const Key &key) { return key.keysym; });
}

std::optional<QString> keysymName(quint32 keyCode) {
    return row(keyCode).transform([](const Key &key) { return QString::fromLatin1(key.name); });
}

// A row can exist without a display name, hence and_then: Return (0x24) is found, but its null
// pointer must become an empty optional and not an empty text.
std::optional<QString> displayName(quint32 keyCode) {
    return row(keyCode).and_then([](const Key &key) {
        return key.displayName ? std::optional(QString::fromLatin1(key.displayName)) : std::nullopt;
    });
}

// 0 is no key at all for both keysyms and Qt keys, and the blank of rows without a second one.
std::optional<quint32> keyCodeForKeysym(quint32 keysym) {
    // Without this check 0 would match the blank altKeysym of the first row that has one, and the
    // caller would get Return (0x24).
    if (keysym == 0)
        return std::nullopt;
    return rowWhere([keysym](const Key &k) { return k.keysym == keysym || k.altKeysym == keysym; })
        .transform(keyCodeOf);
}

// The keypad flag must agree as well: Key_End gives 0x77 from the main block and 0x53 from the
// keypad.
std::optional<quint32> keyCodeForQtKey(int qtKey, bool keypad) {
    if (qtKey == 0)
        return std::nullopt;
    return rowWhere([=](const Key &k) { return k.keypad == keypad && (k.qtKey == qtKey || k.altQtKey == qtKey); })
        .transform(keyCodeOf);
}

} // namespace KeyCodeTable
