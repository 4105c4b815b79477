"""The real program under a private Xvfb server, driven by xdotool.

There is no window manager: windows sit where the program puts them, and the
places the screens store (in twips, 15 to the pixel) are screen coordinates.
"""
import os
import subprocess
import tempfile
import time
import unittest

from Xlib import X, Xatom, display as xdisplay, protocol

BINARY = os.environ.get("ZURK_BINARY", "")
SHOTS = os.environ.get("ZURK_SHOTS", os.path.join(tempfile.gettempdir(), "zurk-shots"))


def px(twips):
    """Twips to pixels, rounded as the program rounds them."""
    return int((twips + 7) // 15) if twips >= 0 else -int((-twips + 7) // 15)


class XServer:
    def __init__(self):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as f:
            while not number.endswith(b"\n"):
                chunk = f.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb did not start")
                number += chunk
        self.name = ":" + number.decode().strip()
        self.x = xdisplay.Display(self.name)
        self.add_cyrillic()

    def add_cyrillic(self):
        """Puts the Russian letters on spare keys, lower case plain and capitals
        with Shift. Without them xdotool would remap a spare key for every
        letter it types, and a program busy for a moment would read the key
        after the map had moved on to the next letter."""
        first = self.x.display.info.min_keycode
        count = self.x.display.info.max_keycode - first + 1
        current = self.x.get_keyboard_mapping(first, count)
        # Keys with nothing on them, then the multimedia keys nothing here uses.
        free = [first + i for i, syms in enumerate(current) if not any(syms)] + \
               [first + i for i, syms in enumerate(current)
                if any(syms) and all(k == 0 or k >= 0x1008FF00 for k in syms)]
        capitals = [chr(c) for c in range(ord("А"), ord("Я") + 1)] + ["Ё"]
        if len(free) < len(capitals):
            raise RuntimeError("the X server has too few spare keys for the Russian letters")
        width = len(current[0])
        for code, capital in zip(free, capitals):
            syms = [0x1000000 + ord(capital.lower()), 0x1000000 + ord(capital)]
            self.x.change_keyboard_mapping(code, [syms + [0] * (width - 2)])
        self.x.sync()

    def stop(self):
        self.x.close()
        self.proc.terminate()
        self.proc.wait(10)


class Window:
    def __init__(self, x, win):
        self.win = win
        self.x = x
        geometry = win.get_geometry()
        self.left, self.top = geometry.x, geometry.y
        self.width, self.height = geometry.width, geometry.height
        self.caption = self.prop("_NET_WM_NAME", "UTF8_STRING") or ""
        types = win.get_full_property(x.intern_atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM)
        self.types = [x.get_atom_name(a) for a in (types.value if types else [])]

    def prop(self, name, kind):
        p = self.win.get_full_property(self.x.intern_atom(name), self.x.intern_atom(kind))
        if p is None:
            return None
        value = p.value
        return value.decode("utf-8") if isinstance(value, bytes) else value

    @property
    def id(self):
        return self.win.id

    def __repr__(self):
        return f"<{self.caption} {self.left},{self.top} {self.width}x{self.height}>"


class App:
    """One run of the program on its own X server."""

    def __init__(self):
        if not BINARY:
            raise unittest.SkipTest("ZURK_BINARY is not set")
        self.server = XServer()
        env = dict(os.environ, DISPLAY=self.server.name, QT_QPA_PLATFORM="xcb")
        for name in ("QT_SCALE_FACTOR", "QT_FONT_DPI"):
            env.pop(name, None)
        self.env = env
        self.proc = subprocess.Popen([BINARY], env=env)

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait(10)
        self.server.stop()

    # What is on the screen
    def windows(self):
        x = self.server.x
        shown = []
        for win in x.screen().root.query_tree().children:
            try:
                if win.get_attributes().map_state != X.IsViewable:
                    continue
                w = Window(x, win)
            except Exception:  # a window that went away meanwhile
                continue
            if w.caption:
                shown.append(w)
        return shown

    def focused(self):
        """The window that has the keyboard focus."""
        focus = self.server.x.get_input_focus().focus
        return focus.id if hasattr(focus, "id") else None

    def captions(self):
        return sorted(w.caption for w in self.windows())

    def wait_for(self, caption, timeout=15):
        """Waits until the window with this caption is the only one shown, and
        has the keyboard focus."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            shown = self.windows()
            if [w.caption for w in shown] == [caption] and self.focused() == shown[0].id:
                time.sleep(0.05)
                return shown[0]
            if self.proc.poll() is not None:
                raise AssertionError(f"program ended (code {self.proc.returncode}) waiting for {caption}")
            time.sleep(0.05)
        raise AssertionError(f"{caption} not shown alone; shown: {self.captions()}")

    def wait_exit(self, timeout=10):
        return self.proc.wait(timeout)

    # Input
    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True)

    def click(self, x, y):
        self.xdotool("mousemove", "--sync", x, y, "click", 1)
        time.sleep(0.05)

    def key(self, *names):
        for name in names:
            self.xdotool("key", name)
            time.sleep(0.03)

    def type(self, text):
        self.xdotool("type", "--delay", 30, text)
        time.sleep(0.05)

    def close_request(self, window):
        """What a close box or Alt+F4 sends: WM_DELETE_WINDOW."""
        x = self.server.x
        protocols = x.intern_atom("WM_PROTOCOLS")
        event = protocol.event.ClientMessage(
            window=window.win, client_type=protocols,
            data=(32, [x.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.win.send_event(event)
        x.flush()

    def screenshot(self, name):
        os.makedirs(SHOTS, exist_ok=True)
        path = os.path.join(SHOTS, name + ".png")
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)
        return path


class Screen:
    """A screen's place on the screen, for clicks at the stored coordinates."""

    def __init__(self, left, top):
        self.left, self.top = left, top

    def at(self, *places):
        """Middle of a control given as (left, top, width, height) in twips, inside
        the containers given before it as (left, top)."""
        x = self.left + sum(p[0] for p in places)
        y = self.top + sum(p[1] for p in places)
        last = places[-1]
        return px(x) + px(last[2]) // 2 if len(last) > 2 else px(x), \
            px(y) + px(last[3]) // 2 if len(last) > 3 else px(y)


class AppTest(unittest.TestCase):
    def setUp(self):
        self.app = App()
        self.addCleanup(self.app.close)

    def assertPlaced(self, window, left, top, width, height):
        self.assertEqual((window.left, window.top, window.width, window.height),
                         (px(left), px(top), px(width), px(height)), window.caption)

    def assertEnds(self):
        self.assertEqual(self.app.wait_exit(), 0)
