"""Watching the X server for what a user sees: a tray icon docking, a window's first frame and its later repaints.

Times are taken when this client reads the event; the X server, this client and the program under test share the
machine, so figures are comparable with each other, run in the same session, rather than absolute."""

import select
import time

from Xlib import X, display
from Xlib.ext import damage, xtest


class Frame:
    """A burst of drawing into one window: when it started and how much of the window it covered."""

    def __init__(self, when, window, area, window_area):
        self.when = when
        self.last = when
        self.window = window
        self.area = area
        self.window_area = window_area

    @property
    def coverage(self):
        return self.area / self.window_area if self.window_area else 0.0


class XWatch:
    def __init__(self):
        self.display = display.Display()
        self.display.set_error_handler(lambda *args: None)  # windows come and go while we look at them
        if not self.display.has_extension("DAMAGE"):
            raise SystemExit("the X server has no DAMAGE extension")
        self.display.damage_query_version()
        self._damage_notify = self.display.query_extension("DAMAGE").first_event + damage.DamageNotifyCode
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self._watched = set()
        self._classes = {}
        self._frames = []
        self._bursts = {}

    # --- windows ------------------------------------------------------------------------------------------------

    def wm_class(self, window_id):
        if window_id not in self._classes:
            try:
                found = self.display.create_resource_object("window", window_id).get_wm_class()
            except Exception:  # noqa: BLE001 - gone already
                found = None
            if found:
                self._classes[window_id] = found
            return found or ()
        return self._classes[window_id]

    def tree(self, window=None, depth=0):
        window = window or self.root
        try:
            children = window.query_tree().children
        except Exception:  # noqa: BLE001 - gone already
            return
        for child in children:
            yield depth, child
            yield from self.tree(child, depth + 1)

    def docked_icon(self, instance):
        """The program's window inside the tray's "panel" window, or None."""
        for _, window in self.tree():
            try:
                if window.get_wm_name() == "panel" and "trayer" in (window.get_wm_class() or ()):
                    for _, inner in self.tree(window):
                        if instance in self.wm_class(inner.id):
                            return inner
            except Exception:  # noqa: BLE001 - gone already
                continue
        return None

    def wait_docked(self, instance, timeout):
        """Polls every 2 ms, and at once after any X event, until the icon is docked; returns it or None."""
        deadline = time.perf_counter() + timeout
        while time.perf_counter() < deadline:
            icon = self.docked_icon(instance)
            if icon is not None:
                return icon
            self._pump(0.002)
        return None

    def geometry(self, window):
        geometry = window.get_geometry()
        origin = window.translate_coords(self.root, 0, 0)
        return -origin.x, -origin.y, geometry.width, geometry.height

    # --- frames ---------------------------------------------------------------------------------------------

    def reset(self):
        """Forgets what it knew of windows: a new program gets the window ids of one that has ended."""
        self._pump(0)
        self._watched.clear()
        self._classes.clear()
        self._frames.clear()
        self._bursts = {}

    def watch_all(self):
        """Starts collecting the drawing of every window there is, and of every top-level window made later."""
        for _, window in self.tree():
            self._watch(window.id)

    def _watch(self, window_id):
        if window_id in self._watched:
            return
        self._watched.add(window_id)
        window = self.display.create_resource_object("window", window_id)
        window.damage_create(damage.DamageReportRawRectangles)

    def forget_frames(self):
        self._pump(0)
        self._frames.clear()
        self._bursts = {}

    def frames(self, instance, exclude=(), min_size=100):
        """The bursts of drawing collected so far into the program's windows (not those in exclude)."""
        return [frame for frame in self._frames if frame.window not in exclude and
                instance in self.wm_class(frame.window) and frame.window_area >= min_size * min_size]

    def wait_for_frame(self, instance, exclude, timeout, min_coverage=0.5):
        """The first burst that covers at least min_coverage of one of the program's windows, or None."""
        deadline = time.perf_counter() + timeout
        while time.perf_counter() < deadline:
            for frame in self.frames(instance, exclude):
                if frame.coverage >= min_coverage:
                    return frame
            self._pump(0.005)
        return None

    def collect(self, seconds):
        deadline = time.perf_counter() + seconds
        while time.perf_counter() < deadline:
            self._pump(min(0.01, max(0.0, deadline - time.perf_counter())))

    def _pump(self, timeout):
        self.display.flush()
        if not self.display.pending_events():
            select.select([self.display], [], [], timeout)
        now = time.perf_counter()
        while self.display.pending_events():
            event = self.display.next_event()
            if event.type == X.CreateNotify:
                self._watch(event.window.id)
            elif event.type == self._damage_notify:
                self._add_damage(now, event)

    def _add_damage(self, now, event):
        # Raw rectangles: one event per drawing request. Rectangles of one window less than 8 ms apart are one
        # frame (a flush of the backing store sends several images in a row, interleaved with other windows').
        window = event.drawable.id
        rect = event.area
        burst = self._bursts.get(window)
        if burst is None or now - burst.last > 0.008:
            geometry = event.drawable_geometry
            burst = Frame(now, window, 0, geometry.width * geometry.height)
            self._frames.append(burst)
            self._bursts[window] = burst
        burst.area += rect.width * rect.height
        burst.last = now

    # --- input ----------------------------------------------------------------------------------------------

    def move_to(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        self.display.sync()

    def click(self):
        """Presses and releases the first button where the pointer is; returns when the press was sent."""
        sent = time.perf_counter()
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.flush()
        return sent
