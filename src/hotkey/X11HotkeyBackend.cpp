/*
 * Grabs one key combination on the root window and calls the installed handler when it is pressed.
 * A registration drops the old grab, turns the stored key code into a keysym and that into a
 * keycode of the current layout, then asks the server for every lock variant. m_grab is set only
 * when all were granted, and the event filter compares key events against it. Handler and grab are
 * kept apart, so either can be replaced while the other stays.
 */
#include "X11HotkeyBackend.h"

#include "KeyCodeTable.h"
#include "ModifierTable.h"
#include "X11.h"

#include <QCoreApplication>
#include <QList>

#include <X11/keysym.h>

#include <array>
#include <utility>

namespace {

// X's BadAccess: another client holds the grab.
constexpr uint8_t badAccess = 10;

template <typename T> using XcbReply = X11::Reply<T>;

// X's modifier bit for each stored one: ⌘ is the Super key, which X puts on Mod4; ⌥ is Alt, on Mod1.
constexpr std::array<std::pair<quint32, uint16_t>, 4> xModifiers{{
    {ModifierTable::cmdKey, XCB_MOD_MASK_4},
    {ModifierTable::shiftKey, XCB_MOD_MASK_SHIFT},
    {ModifierTable::optionKey, XCB_MOD_MASK_1},
    {ModifierTable::controlKey, XCB_MOD_MASK_CONTROL},
}};

// The X modifier mask for a stored mask; bits of no modifier are dropped.
uint16_t xMask(quint32 mask) {
    // For example, ⌘⇧ gives 0x40 | 0x01 = 0x41.
    uint16_t x = 0;
    for (const auto &[stored, xBit] : xModifiers) {
        if (mask & stored)
            x |= xBit;
    }
    return x;
}

// The current keyboard mapping: which keysyms each keycode gives. Read fresh for every registration,
// since the user may have switched layouts since the last one.
class KeyboardMapping {
public:
    explicit KeyboardMapping(xcb_connection_t *connection) {
        const xcb_setup_t *setup = xcb_get_setup(connection);
        m_minKeycode = setup->min_keycode;
        // Both ends of the keycode range count, hence the + 1: 8 to 255 asks for 248 keycodes.
        const auto cookie =
            xcb_get_keyboard_mapping(connection, setup->min_keycode, setup->max_keycode - setup->min_keycode + 1);
        m_reply.reset(xcb_get_keyboard_mapping_reply(connection, cookie, nullptr));
    }

    // The first keycode giving keysym without modifiers, else with any; 0 when no key gives it.
    xcb_keycode_t keycodeFor(quint32 keysym) const {
        // A failed request leaves no reply, which counts as no key found; a width of zero would
        // divide by zero below.
        if (!m_reply || m_reply->keysyms_per_keycode == 0)
            return 0;
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(m_reply.get());
        const int perKeycode = m_reply->keysyms_per_keycode;
        const int count = xcb_get_keyboard_mapping_keysyms_length(m_reply.get()) / perKeycode;
        // Columns are the outer loop, so a key giving the keysym unmodified wins over a lower
        // keycode that gives it only with a modifier. The list is flat, one row per keycode: with
        // 7 keysyms each, row 2, column 1 is entry 2 * 7 + 1 = 15.
        for (int column = 0; column < perKeycode; ++column) {
            for (int i = 0; i < count; ++i) {
                if (syms[i * perKeycode + column] == keysym)
                    return xcb_keycode_t(m_minKeycode + i);
            }
        }
        return 0;
    }

private:
    xcb_keycode_t m_minKeycode = 0;
    XcbReply<xcb_get_keyboard_mapping_reply_t> m_reply;
};

// The modifier bit Num Lock is on (usually Mod2, but the keymap decides).
uint16_t numLockMask(xcb_connection_t *connection, const KeyboardMapping &mapping) {
    const xcb_keycode_t numLock = mapping.keycodeFor(XK_Num_Lock);
    // Must be ruled out here, since unused entries in the modifier map are 0 too and would match
    // below.
    if (numLock == 0)
        return 0;
    XcbReply<xcb_get_modifier_mapping_reply_t> reply(
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr));
    if (!reply)
        return 0;
    const xcb_keycode_t *keycodes = xcb_get_modifier_mapping_keycodes(reply.get());
    const int perModifier = reply->keycodes_per_modifier;
    // The rows follow the order of the mask bits (Shift, Lock, Control, Mod1 to Mod5): Num Lock
    // found in row 4 gives 1 << 4 = 0x10, which is Mod2.
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < perModifier; ++i) {
            if (keycodes[modifier * perModifier + i] == numLock)
                return uint16_t(1u << modifier);
        }
    }
    return 0;
}

// The order is fixed, and grab() relies on it to pair answers with variants. ⌘ (0x40) with Num
// Lock on 0x10 gives 0x40, 0x42, 0x50 and 0x52; with no Num Lock bit the last two repeat the first
// two.
std::array<uint16_t, 4> lockVariants(uint16_t modifiers, uint16_t numLock) {
    return {modifiers, uint16_t(modifiers | XCB_MOD_MASK_LOCK), uint16_t(modifiers | numLock),
            uint16_t(modifiers | XCB_MOD_MASK_LOCK | numLock)};
}

} // namespace

X11HotkeyBackend::X11HotkeyBackend(xcb_connection_t *connection, xcb_window_t root)
    : m_connection(connection), m_root(root) {}

X11HotkeyBackend::~X11HotkeyBackend() {
    // This talks to the X server, so the connection must outlive the backend.
    if (m_grab)
        ungrab(*m_grab);
    if (m_handler && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::expected<X11HotkeyBackend::Handle, HotkeyFailure> X11HotkeyBackend::installHandler(std::function<void()> handler) {
    if (!QCoreApplication::instance())
        return std::unexpected(
            shortcutReason(QT_TRANSLATE_NOOP("GlobalShortcut", "no application is running to receive key events")));
    if (!m_handler)
        QCoreApplication::instance()->installNativeEventFilter(this);
    m_handler = std::move(handler);
    // There is a single handler slot, so the handle is a constant and removeHandler() ignores it.
    return 1;
}

void X11HotkeyBackend::removeHandler(Handle) {
    if (m_handler && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    m_handler = nullptr;
}

QCoro::Task<std::expected<X11HotkeyBackend::Handle, HotkeyFailure>>
X11HotkeyBackend::registerHotkey(quint32 keyCode, quint32 modifiers) {
    co_return grabKey(keyCode, modifiers);
}

// The previous grab is released before anything can fail, so an error return leaves no hotkey
// registered; a caller wanting the old one back has to register it again.
std::expected<X11HotkeyBackend::Handle, HotkeyFailure> X11HotkeyBackend::grabKey(quint32 keyCode, quint32 modifiers) {
    (void)unregisterHotkey();
    const auto keysym = KeyCodeTable::keysym(keyCode);
    if (!keysym)
        return std::unexpected(
            shortcutReason(QT_TRANSLATE_NOOP("GlobalShortcut", "the key code %1 names no key that can be bound"),
                           {QString::number(keyCode)}));
    const KeyboardMapping mapping(m_connection);
    const xcb_keycode_t keycode = mapping.keycodeFor(*keysym);
    if (keycode == 0) {
        //: %1 is the key's name, such as "F12"
        return std::unexpected(shortcutReason(QT_TRANSLATE_NOOP("GlobalShortcut", "the keyboard layout has no %1 key"),
                                              {KeyCodeTable::keysymName(keyCode).value_or(QString())}));
    }

    // The Num Lock bit is kept with the grab, so that releasing it and matching events use the bit
    // it was made with, even if the keymap has changed since.
    const Grab wanted{keycode, xMask(modifiers), numLockMask(m_connection, mapping)};
    if (const uint8_t error = grab(wanted); error != 0) {
        if (error == badAccess)
            return std::unexpected(
                HotkeyFailure(shortcutReason(QT_TRANSLATE_NOOP("GlobalShortcut",
                                                               "another application has taken this key combination")),
                              error));
        return std::unexpected(HotkeyFailure(
            shortcutReason(QT_TRANSLATE_NOOP("GlobalShortcut", "the X server refused the key grab (X error %1)"),
                           {QString::number(error)}),
            error));
    }
    m_grab = wanted;
    m_keyDown = false;
    // Keycode above, modifiers in the low 16 bits: keycode 58 with ⌘⇧ (0x41) gives 0x3a0041.
    return Handle(keycode) << 16 | wanted.modifiers;
}

std::expected<void, QString> X11HotkeyBackend::unregisterHotkey() {
    if (!m_grab)
        return {};
    // The grab is forgotten even if the server reports an error, so a second call finds nothing to
    // release and succeeds.
    const uint8_t error = ungrab(*m_grab);
    m_grab.reset();
    m_keyDown = false;
    if (error != 0)
        return std::unexpected(QStringLiteral("X error %1").arg(error));
    return {};
}

uint8_t X11HotkeyBackend::grab(const Grab &grab) {
    // Checked requests, so a combination another client holds (BadAccess) is reported here
    // rather than as an asynchronous error nobody reads.
    QList<xcb_void_cookie_t> cookies;
    // All requests go out before the first is checked, rather than waiting for the server after
    // each one.
    for (const uint16_t modifiers : lockVariants(grab.modifiers, grab.numLock)) {
        cookies.append(xcb_grab_key_checked(m_connection, 0, m_root, modifiers, grab.keycode, XCB_GRAB_MODE_ASYNC,
                                            XCB_GRAB_MODE_ASYNC));
    }
    uint8_t status = 0;
    QList<uint16_t> granted;
    const auto variants = lockVariants(grab.modifiers, grab.numLock);
    for (qsizetype i = 0; i < cookies.size(); ++i) {
        XcbReply<xcb_generic_error_t> error(xcb_request_check(m_connection, cookies[i]));
        if (error && status == 0)
            status = error->error_code;
        else if (!error)
            granted.append(variants[i]);
    }
    // All or nothing: a grab left behind for some lock states would keep taking the keys while
    // m_grab knows nothing of it. Nothing waits for these releases, so the flush is what sends
    // them.
    if (status != 0) {
        for (const uint16_t modifiers : granted)
            xcb_ungrab_key(m_connection, grab.keycode, m_root, modifiers);
        xcb_flush(m_connection);
    }
    return status;
}

uint8_t X11HotkeyBackend::ungrab(const Grab &grab) {
    uint8_t status = 0;
    // An error does not end the loop, so the remaining variants are still released; the first
    // error is the one returned.
    for (const uint16_t modifiers : lockVariants(grab.modifiers, grab.numLock)) {
        XcbReply<xcb_generic_error_t> error(
            xcb_request_check(m_connection, xcb_ungrab_key_checked(m_connection, grab.keycode, m_root, modifiers)));
        if (error && status == 0)
            status = error->error_code;
    }
    return status;
}

bool X11HotkeyBackend::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (!m_grab || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks events sent by a client; the lower seven hold the type.
    const uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    // Press and release have the same layout.
    const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
    if (key->event != m_root || key->detail != m_grab->keycode)
        return false;

    // A release is matched by keycode alone, because the modifiers may have been let go first and
    // would be absent from its state.
    if (type == XCB_KEY_RELEASE) {
        m_keyDown = false;
        m_lastRelease = key->time;
        return true;
    }
    const uint16_t locks = XCB_MOD_MASK_LOCK | m_grab->numLock;
    // The low eight bits of the state are modifiers, the higher ones mouse buttons and keyboard
    // group. ⌘⇧ with Caps Lock on arrives as 0x43; without the lock bit 0x02 it is 0x41 and
    // matches.
    if ((key->state & 0xff & ~locks) != m_grab->modifiers)
        return false;
    // After a release at time 5000, a press at 5000 is auto-repeat and one at 5080 is a new press.
    // Repeats are still consumed below, only without calling the handler.
    const bool repeat = m_keyDown || key->time == m_lastRelease;
    // Set before the handler runs, since a registration made inside it clears the flag for the new
    // grab.
    m_keyDown = true;
    // A copy: the handler may register again, which replaces m_handler.
    if (const auto handler = m_handler; !repeat && handler)
        handler();
    return true;
}
