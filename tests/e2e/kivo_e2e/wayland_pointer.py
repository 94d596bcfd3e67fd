"""A pointer for a Wayland compositor that has none, such as headless sway: a virtual pointer device made through
the compositor's wlr virtual-pointer protocol, spoken directly over the Wayland socket. While it exists the seat has
a pointer, so the compositor's own cursor commands (`swaymsg seat - cursor set|press|release`) reach the clients as
pointer events."""

import socket
import struct
import time

DISPLAY = 1
MANAGER = "zwlr_virtual_pointer_manager_v1"


def _pack_string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def _unpack_string(body, offset):
    length, = struct.unpack_from("<I", body, offset)
    start = offset + 4
    return body[start:start + length - 1].decode(), start + length + (-length % 4)


class VirtualPointer:
    def __init__(self, socket_path):
        self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._socket.settimeout(10)
        self._socket.connect(socket_path)
        self._last_id = DISPLAY
        registry = self._new_id()
        self._send(DISPLAY, 1, struct.pack("<I", registry))  # wl_display.get_registry
        offered = {}
        for sender, opcode, body in self._roundtrip():
            if sender == registry and opcode == 0:  # wl_registry.global
                name, = struct.unpack_from("<I", body)
                interface, offset = _unpack_string(body, 4)
                offered[interface] = name
        if MANAGER not in offered:
            self.close()
            raise RuntimeError(f"the compositor offers no {MANAGER}")
        manager = self._new_id()
        # wl_registry.bind(name, interface, version, id), then create_virtual_pointer(default seat, id).
        self._send(registry, 0, struct.pack("<I", offered[MANAGER]) + _pack_string(MANAGER)
                   + struct.pack("<II", 1, manager))
        self._pointer = self._new_id()
        self._send(manager, 0, struct.pack("<II", 0, self._pointer))
        self._roundtrip()

    def move(self, dx, dy):
        """Moves the pointer by (dx, dy) points as a device does. Unlike the compositor's cursor commands, which only
        warp the cursor while a button is held, this reaches the client as motion: a drag."""
        milliseconds = int(time.monotonic() * 1000) & 0xffffffff
        # zwlr_virtual_pointer_v1.motion(time, dx, dy) in 24.8 fixed point, then .frame.
        self._send(self._pointer, 0, struct.pack("<Iii", milliseconds, round(dx * 256), round(dy * 256)))
        self._send(self._pointer, 4, b"")
        self._roundtrip()

    def close(self):
        self._socket.close()

    def _new_id(self):
        self._last_id += 1
        return self._last_id

    def _send(self, target, opcode, arguments):
        self._socket.sendall(struct.pack("<II", target, (8 + len(arguments)) << 16 | opcode) + arguments)

    def _receive(self):
        header = self._read(8)
        sender, size_and_opcode = struct.unpack("<II", header)
        return sender, size_and_opcode & 0xffff, self._read((size_and_opcode >> 16) - 8)

    def _read(self, count):
        data = b""
        while len(data) < count:
            chunk = self._socket.recv(count - len(data))
            if not chunk:
                raise RuntimeError("the compositor closed the connection")
            data += chunk
        return data

    def _roundtrip(self):
        """The events that came before the compositor answered a wl_display.sync: all those of the requests sent."""
        callback = self._new_id()
        self._send(DISPLAY, 0, struct.pack("<I", callback))
        events = []
        while True:
            sender, opcode, body = self._receive()
            if sender == DISPLAY and opcode == 0:  # wl_display.error(object, code, message)
                raise RuntimeError(f"the compositor refused a request: {_unpack_string(body, 8)[0]}")
            if sender == callback:
                return events
            events.append((sender, opcode, body))
