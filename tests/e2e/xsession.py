"""The real program under a private Xvfb server, driven by xdotool.

Unless a test asks for a desktop with a panel there is no window manager, and
windows sit where the program puts them.
"""
import collections
import os
import subprocess
import tempfile
import time
import unittest

from Xlib import X, Xatom, Xutil, display as xdisplay, error as xerror, protocol

BINARY = os.environ["ZURK_BINARY"]
SHOTS = os.environ.get("ZURK_SHOTS", os.path.join(tempfile.gettempdir(), "zurk-shots"))


def px(twips):
    """Twips to pixels, rounded as the program rounds them."""
    return int((twips + 7) // 15) if twips >= 0 else -int((-twips + 7) // 15)


def wait_until(condition, what, timeout=30):
    deadline = time.monotonic() + timeout
    while not (found := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.02)
    return found


# `panel` is the height of a panel along the bottom; it comes with a window manager.
Desktop = collections.namedtuple("Desktop", "width height dpi panel")
ROOMY = Desktop(1280, 1024, dpi=96, panel=0)


class XServer:
    def __init__(self, desktop):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{desktop.width}x{desktop.height}x24",
             "-nolisten", "tcp"],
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
        self.root = self.x.screen().root
        self.root.change_property(Xatom.RESOURCE_MANAGER, Xatom.STRING, 8, f"Xft.dpi:\t{desktop.dpi}\n".encode())
        self.add_cyrillic()
        self.manager = None

    def numbers(self, name):
        """A numeric property of the root window."""
        found = self.root.get_full_property(self.x.intern_atom(name), X.AnyPropertyType)
        return list(found.value) if found else []

    def start_manager_with_panel(self, desktop):
        top = desktop.height - desktop.panel
        panel = self.root.create_window(0, top, desktop.width, desktop.panel, 0, X.CopyFromParent,
                                        background_pixel=0x3050a0)
        atom = self.x.intern_atom
        panel.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32, [atom("_NET_WM_WINDOW_TYPE_DOCK")])
        panel.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                              [0, 0, 0, desktop.panel, 0, 0, 0, 0, 0, 0, 0, desktop.width - 1])
        panel.set_wm_normal_hints(flags=Xutil.USPosition)  # or openbox would centre it
        panel.map()
        self.x.sync()
        self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, DISPLAY=self.name),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: self.numbers("_NET_WORKAREA")[:4] == [0, 0, desktop.width, top], "the panel")

    def top_levels(self):
        if self.manager:
            return [self.x.create_resource_object("window", w) for w in self.numbers("_NET_CLIENT_LIST")]
        return self.root.query_tree().children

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
        if self.manager:
            self.manager.kill()
            self.manager.wait(10)
        self.x.close()
        self.proc.terminate()
        self.proc.wait(10)


class Window:
    def __init__(self, x, win):
        self.win = win
        self.x = x
        geometry = win.get_geometry()
        corner = geometry.root.translate_coords(win, 0, 0)
        self.left, self.top = corner.x, corner.y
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

    def __init__(self, desktop=ROOMY):
        self.server = XServer(desktop)
        if desktop.panel:
            self.server.start_manager_with_panel(desktop)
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
        for win in self.server.top_levels():
            try:
                if win.get_attributes().map_state != X.IsViewable:
                    continue
                w = Window(x, win)
            except xerror.XError:  # a window that went away meanwhile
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
        self.xdotool("mousemove", x, y, "click", 1)
        time.sleep(0.05)

    def double_click(self, x, y):
        self.xdotool("mousemove", x, y, "click", "--repeat", 2, "--delay", 150, 1)

    def hold(self, name, seconds):
        self.xdotool("keydown", name, "sleep", seconds, "keyup", name)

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
    """A screen's place on a roomy desktop, for clicks on its controls."""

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
        self.start()

    def start(self, desktop=ROOMY):
        self.app = App(desktop)
        self.addCleanup(self.app.close)

    def assertPlaced(self, window, left, top, width, height):
        self.assertEqual((window.left, window.top, window.width, window.height),
                         (px(left), px(top), px(width), px(height)), window.caption)

    def assertEnds(self):
        self.assertEqual(self.app.wait_exit(), 0)
