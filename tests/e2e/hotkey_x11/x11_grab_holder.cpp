// Another X client that holds one key grab on the root window until its standard input closes.
// Usage: x11_grab_holder KEYSYM_HEX MODIFIER_MASK_HEX
// Prints "grabbed" or "error N" (the X error code), then waits.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s KEYSYM_HEX MODIFIER_MASK_HEX\n", argv[0]);
        return 2;
    }
    const auto keysym = xcb_keysym_t(std::strtoul(argv[1], nullptr, 16));
    const auto modifiers = uint16_t(std::strtoul(argv[2], nullptr, 16));

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::puts("error no-display");
        return 1;
    }
    const xcb_setup_t *setup = xcb_get_setup(connection);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    // The iterator starts at screen 0 and can only be stepped, so it is advanced to the screen
    // that xcb_connect took from the display name.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);

    // Both ends of the keycode range are valid, hence the + 1: 8 to 255 gives 248.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
        xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count),
                                       nullptr),
        &std::free);
    xcb_keycode_t keycode = 0;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    // The reply is one flat table with keysyms_per_keycode entries for each keycode, and only the
    // first entry, the one without modifiers, is compared. With 7 entries and a lowest keycode of
    // 8, i = 30 reads syms[210] and means keycode 38. Zero can mean "not found" because X keycodes
    // start at 8.
    for (int i = 0; i < count && keycode == 0; ++i) {
        if (syms[i * mapping->keysyms_per_keycode] == keysym)
            keycode = xcb_keycode_t(setup->min_keycode + i);
    }
    if (keycode == 0) {
        std::puts("error no-key");
        return 1;
    }

    // Waits for the server's verdict, so "grabbed" is printed only once the grab is in force.
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection, xcb_grab_key_checked(connection, 0, screens.data->root, modifiers, keycode,
                                                           XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)),
        &std::free);
    if (error)
        std::printf("error %d\n", error->error_code);
    else
        std::puts("grabbed");
    // Output to a pipe is buffered, and a reader waiting for the verdict would not see it before
    // the exit.
    std::fflush(stdout);

    while (std::getchar() != EOF) {
    }
    xcb_disconnect(connection);
    return 0;
}
