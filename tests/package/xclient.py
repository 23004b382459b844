#!/usr/bin/python3
"""What a player and a desktop do to the game's windows on a bare X server (no window manager):
find windows by name, press keys on one, and ask one to close the way a window manager does.

  xclient.py list                     mapped top-level windows: "<id> <name>" a line
  xclient.py wait TEXT SECONDS        waits for a mapped window whose name contains TEXT; its id
  xclient.py waitnew IDS SECONDS      waits for a mapped window not among the comma-separated IDS
  xclient.py key ID KEYSYM...         focuses window ID, points at its middle, presses each key
  xclient.py close ID                 sends WM_DELETE_WINDOW to window ID
"""
import sys
import time

from Xlib import X, XK, display, error, protocol
from Xlib.ext import xtest


def mapped_windows(d):
    found = []
    for window in d.screen().root.query_tree().children:
        try:
            attributes = window.get_attributes()
            if attributes.map_state != X.IsViewable or attributes.override_redirect:
                continue
            name = window.get_wm_name() or ""
            if isinstance(name, bytes):
                name = name.decode("utf-8", "replace")
            net_name = window.get_full_property(
                d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING"))
            if net_name is not None:
                name = net_name.value.decode("utf-8", "replace")
            found.append((window.id, name))
        except error.BadWindow:
            continue
    return found


def wait_for(d, accept, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for window_id, name in mapped_windows(d):
            if accept(window_id, name):
                return window_id, name
        time.sleep(0.1)
    return None


def press(d, window_id, keysyms):
    window = d.create_resource_object("window", window_id)
    geometry = window.get_geometry()
    origin = window.translate_coords(d.screen().root, 0, 0)
    # translate_coords gives root's origin in the window; the window lies at minus that.
    x = -origin.x + geometry.width // 2
    y = -origin.y + geometry.height // 2
    window.raise_window()
    xtest.fake_input(d, X.MotionNotify, x=x, y=y)
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    d.sync()
    time.sleep(0.2)
    for name in keysyms:
        keycode = d.keysym_to_keycode(XK.string_to_keysym(name))
        if keycode == 0:
            raise SystemExit(f"xclient: no key for {name}")
        xtest.fake_input(d, X.KeyPress, keycode)
        xtest.fake_input(d, X.KeyRelease, keycode)
        d.sync()
        time.sleep(0.1)


def close(d, window_id):
    window = d.create_resource_object("window", window_id)
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    message = protocol.event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=0)
    d.sync()


def main(argv):
    d = display.Display()
    command = argv[1] if len(argv) > 1 else ""
    if command == "list":
        for window_id, name in mapped_windows(d):
            print(window_id, name)
    elif command == "wait":
        text, seconds = argv[2], float(argv[3])
        hit = wait_for(d, lambda _, name: text in name, seconds)
        if hit is None:
            return 1
        print(hit[0])
    elif command == "waitnew":
        known = {int(i) for i in argv[2].split(",") if i}
        hit = wait_for(d, lambda window_id, _: window_id not in known, float(argv[3]))
        if hit is None:
            return 1
        print(hit[0])
    elif command == "key":
        press(d, int(argv[2]), argv[3:])
    elif command == "close":
        close(d, int(argv[2]))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
