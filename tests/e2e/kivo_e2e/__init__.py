"""Drives KIVO on a headless desktop (scripts/desktop-session) the way a user would: through the tray icon, the
keyboard, the accessible tree, the notification daemon and the screen."""
