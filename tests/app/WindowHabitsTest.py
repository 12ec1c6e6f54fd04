#!/usr/bin/env python3
"""The game's window as a desktop player treats it, under Xvfb with no
window manager: Esc opens and closes the settings popup, hiding the window
(unmapping it, which is what minimising does) pauses the game until it is
shown again, and closing the window (the window manager's close request,
WM_DELETE_WINDOW) quits with status 0 after saving the settings store.

Usage: WindowHabitsTest.py SNIPER WORK_DIR. Needs a display and xdotool;
exits 77 (skipped) without them."""
import ctypes
import os
import shutil
import subprocess
import sys
import time

SKIP = 77


def close_request(window):
    """Sends WM_DELETE_WINDOW to `window`, as a window manager's close does."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(None)
    if not display:
        raise RuntimeError("no display")
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def main():
    sniper, work = sys.argv[1], sys.argv[2]
    if not os.environ.get("DISPLAY") or shutil.which("xdotool") is None:
        print("skipped: needs a display and xdotool")
        return SKIP
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    data = os.path.join(work, "data")
    log_path = os.path.join(work, "game.log")
    def launch():
        with open(log_path, "w") as log:
            return subprocess.Popen([sniper, "--data-dir", data, "--no-sound", "--trace",
                                     "--size", "960x540"],
                                    stdout=log, stderr=subprocess.STDOUT)

    game = launch()

    def log_text():
        with open(log_path) as f:
            return f.read()

    def wait_for(text, seconds=20.0, after=0):
        end = time.time() + seconds
        while time.time() < end:
            if text in log_text()[after:]:
                return True
            if game.poll() is not None:
                return False
            time.sleep(0.1)
        return False

    def xdotool(*args):
        return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()

    failures = []

    def expect(what, ok):
        print(("ok: " if ok else "FAILED: ") + what)
        if not ok:
            failures.append(what)

    def game_window():
        if not wait_for("level1_start", 60):
            return 0
        for _ in range(100):
            found = xdotool("search", "--pid", str(game.pid))
            if found:
                time.sleep(1.0)
                return int(found.split()[0])
            time.sleep(0.1)
        return 0

    try:
        window = game_window()
        expect("the game starts in its window", window != 0)
        if not window:
            return 1

        mark = len(log_text())
        xdotool("key", "--window", str(window), "Escape")
        expect("Esc opens the settings", wait_for("opens SettingsViewModel", 5, mark))
        time.sleep(1.0)
        mark = len(log_text())
        xdotool("key", "--window", str(window), "Escape")
        expect("Esc closes them again", wait_for("closed SettingsViewModel", 5, mark))

        mark = len(log_text())
        xdotool("windowunmap", str(window))
        expect("a hidden window is heard", wait_for("the window is hidden", 5, mark))
        time.sleep(0.5)
        mark = len(log_text())
        xdotool("windowmap", str(window))
        expect("the window shown again is heard", wait_for("the window is shown", 5, mark))
        time.sleep(0.5)

        close_request(window)
        try:
            status = game.wait(15)
        except subprocess.TimeoutExpired:
            status = None
        expect("closing the window quits with status 0 (got %s)" % status, status == 0)
        saved = [f for f in os.listdir(data) if f.endswith(".stash")] if os.path.isdir(data) else []
        expect("the settings store is saved", len(saved) > 0)
        expect("the player's progress is kept", os.path.exists(os.path.join(data, "PlayerPrefs.sqlite")))

        # Again, and out through the popup's quit button (the middle of the
        # panel's right-hand bottom button, at half the 1920x1080 layout).
        game = launch()
        window = game_window()
        expect("the game starts again", window != 0)
        xdotool("key", "--window", str(window), "Escape")
        expect("Esc opens the settings", wait_for("opens SettingsViewModel", 5))
        time.sleep(1.0)
        clicked = time.time()
        xdotool("mousemove", "--window", str(window), "640", "455")
        xdotool("click", "--window", str(window), "1")
        try:
            status = game.wait(15)
        except subprocess.TimeoutExpired:
            status = None
        expect("quit game quits with status 0 (got %s)" % status, status == 0)
        saved = [f for f in os.listdir(data) if f.endswith(".stash") and
                 os.path.getmtime(os.path.join(data, f)) >= clicked - 0.01]
        expect("the settings store is saved as it quits", len(saved) > 0)
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    if failures:
        print(log_text()[-3000:])
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
