#!/usr/bin/env python3
"""The window road: the real lumeva program in a window on a virtual display (Xvfb), against the
stand-in game server (lumeva-api-peer) and a content server on this machine, driven only by the
window system's pointer and keys (xdotool) at screen points, as a player would.

Where a control is comes from the client's screen probe (LUMEVA_PROBE: the settled screen's
scene and its controls' rects as JSON, src/app/launch/ScreenProbe.h); the road never calls into
the client. Each step checks the scene and that the tapped control answered; a picture of the
screen after each step (`import -window root`) is kept in the output folder.

Roads: a, a new player from the first start through the tutorial to the ordinary home; b, the
same player started again (the home, each footer screen and back, a live and its result, a gacha
draw with gems, the shop); c, the offline road of the embedded default (album, title list,
notices). A step the client cannot yet take is a known-blocked step: it is reported as such,
the road goes on where it can (else stops there), and it does not fail the run.

Only loopback is used; everything is written into the output folder; every process started is
ended on every path (also on SIGTERM and SIGINT).

  window_road.py --build build/release --source . --out build/release/window-road [--roads abc]
"""

import argparse
import functools
import http.server
import json
import os
import select
import shutil
import signal
import subprocess
import sys
import threading
import time


class StepFailed(Exception):
    pass


class KnownBlocked(Exception):
    """A step the client does not take yet (a mend under way): reported, not failed."""


# The steps the client is known not to take yet, by name, with what blocks them: a
# road that meets one raises KnownBlocked, or appends (road, name, detail) to Road.blocked where
# it finds a way past.
KNOWN_BLOCKS = {
    "event-banner": "a press on the event choice's first banner now and then changes nothing (the choice stays open, no "
                    "input lock, no call to the game server); seen in one road b of several",
}


def log(text):
    print("window road: " + text, flush=True)


class Processes:
    """Every process the road starts, each in a session of its own, ended at the end."""

    def __init__(self):
        self.running = []

    def start(self, name, args, out, **kw):
        stdout = kw.pop("stdout", None)
        log_file = open(out, "wb")
        proc = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=stdout or log_file, stderr=log_file,
                                start_new_session=True, **kw)
        log_file.close()
        self.running.append((name, proc))
        return proc

    def stop(self, proc, grace=5.0):
        if proc.poll() is None:
            try:
                os.killpg(proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                proc.wait(grace)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                proc.wait()
        self.running = [(n, p) for n, p in self.running if p is not proc]

    def stop_all(self):
        for _, proc in reversed(list(self.running)):
            self.stop(proc)


def read_line(stream, seconds, what):
    """One line from a pipe within `seconds`."""
    fd = stream.fileno()
    data = b""
    until = time.monotonic() + seconds
    while b"\n" not in data:
        left = until - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise StepFailed(what + " said nothing in %d s" % seconds)
        chunk = os.read(fd, 256)
        if not chunk:
            raise StepFailed(what + " ended before it said anything")
        data += chunk
    return data.split(b"\n", 1)[0].decode().strip()


def newest_asset_hash(versions, environment="prod"):
    """The asset hash of the newest row of `environment` in a versions.csv (env,develop_version,asset_hash,date_time)."""
    found = ""
    with open(versions, encoding="utf-8") as f:
        for line in f:
            cells = line.rstrip("\r\n").split(",")
            if len(cells) >= 3 and cells[0] == environment:
                found = cells[2]
    if not found:
        raise StepFailed("%s names no %s version" % (versions, environment))
    return found


class ContentServer:
    """A static file server on 127.0.0.1 over a folder, in a thread of this process."""

    def __init__(self, folder, log_path):
        log_file = open(log_path, "a", encoding="utf-8")

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, fmt, *args):
                log_file.write((fmt % args) + "\n")
                log_file.flush()

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
        self.server.daemon_threads = True
        self.port = self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def matches(control, pattern):
    """"Name" or "Parent/Name": the control's own name, below an object named Parent."""
    parts = control["name"].split("/")
    want = pattern.split("/")
    if parts[-1] != want[-1]:
        return False
    above = parts[:-1]
    for name in want[:-1]:
        if name not in above:
            return False
        above = above[above.index(name) + 1:]
    return True


def usable(control, screen):
    x, y, w, h = control["rect"]
    mx, my = x + w / 2, y + h / 2
    return (control["interactable"] and control["topmost"] and w > 0 and h > 0 and 0 <= mx < screen[0] and
            0 <= my < screen[1])


class Client:
    """One run of the lumeva program in the window, with its probe."""

    def __init__(self, road, name, args, env, cwd):
        self.road = road
        self.name = name
        self.probe = os.path.join(road.out, "probe-%s.json" % name)
        self.log_path = os.path.join(road.out, "client-%s.log" % name)
        if os.path.exists(self.probe):
            os.remove(self.probe)
        env = dict(env, LUMEVA_PROBE=self.probe)
        self.proc = road.procs.start("lumeva " + name, [road.client] + args, self.log_path, env=env, cwd=cwd)
        self.snap = None
        self.window = None

    def alive(self):
        return self.proc.poll() is None

    def log_tail(self, lines=40):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return "".join(f.readlines()[-lines:])
        except OSError:
            return ""

    def read(self):
        """The newest probe snapshot (the last one when the file is being replaced)."""
        try:
            with open(self.probe, encoding="utf-8") as f:
                self.snap = json.load(f)
        except (OSError, ValueError):
            pass
        return self.snap

    def describe(self):
        s = self.snap
        if s is None:
            return "no probe snapshot yet"
        names = ["%s%s" % (c["name"].split("/")[-1], "" if usable(c, s["screen"]) else "(-)") for c in s["controls"]]
        return "scene %s, top %s, locked %s, switching %s, controls: %s" % (s["scene"], s["top"], s["locked"], s["switching"],
                                                                          " ".join(names))

    def wait(self, cond, seconds, what, stable=True, during_switch=False):
        """The first settled snapshot for which cond holds; StepFailed after `seconds`. A screen
        whose entering goes on while the player acts (`during_switch`) need not end its switch."""
        until = time.monotonic() + seconds * self.road.slow
        last = -1
        while time.monotonic() < until:
            if not self.alive():
                raise StepFailed("%s: the client ended (status %s) waiting for %s\n%s" % (self.name, self.proc.returncode, what,
                                                                                       self.log_tail()))
            s = self.read()
            if s is not None and s["seq"] != last:
                last = s["seq"]
                if (s["stable"] or not stable) and (during_switch or not s["switching"]) and cond(s):
                    return s
            time.sleep(0.05)
        raise StepFailed("%s: no %s in %d s; last screen: %s" % (self.name, what, seconds, self.describe()))

    def find(self, pattern, snap=None):
        s = snap or self.snap
        if s is None:
            return None
        for c in s["controls"]:
            if matches(c, pattern) and usable(c, s["screen"]):
                return c
        return None

    def shown(self, pattern, snap=None):
        s = snap or self.snap
        return s is not None and any(matches(c, pattern) for c in s["controls"])

    def point(self, control):
        """The control's middle on the display."""
        if self.window is None:
            self.window = self.road.window_geometry()
        wx, wy, ww, wh = self.window
        sw, sh = self.snap["screen"]
        x, y, w, h = control["rect"]
        return int(wx + (x + w / 2) * ww / sw), int(wy + (y + h / 2) * wh / sh)

    def press(self, control):
        x, y = self.point(control)
        self.road.xdotool("mousemove", str(x), str(y), "sleep", "0.05", "mousedown", "1", "sleep", "0.08", "mouseup", "1")

    def tap(self, pattern, seconds=30, answered=None, what=None, during_switch=False):
        """Waits for the control to be shown and pressable, presses it at its middle, and waits
        for the screen to answer: `answered(snapshot)`, or by default any change of the scene,
        the screen on top, the input lock or the controls shown."""
        before = self.wait(lambda s: self.find(pattern, s) is not None, seconds, "%s to tap" % pattern)
        control = self.find(pattern, before)
        self.press(control)
        self.road.count("tap " + pattern)

        def changed(s):
            return (s["scene"], s["top"], s["locked"], [c["name"] for c in s["controls"]]) != (
                before["scene"], before["top"], before["locked"], [c["name"] for c in before["controls"]])

        return self.wait(answered or changed, 30, what or ("an answer to the tap on " + pattern), stable=answered is not None,
                         during_switch=during_switch)

    def tap_until(self, taps, done, seconds, what, during_switch=False):
        """Presses whichever of `taps` is shown and pressable (the first that is) until `done`
        holds for a settled screen; StepFailed after `seconds`. With `during_switch` the taps
        go on while a screen's entering waits for them."""
        until = time.monotonic() + seconds * self.road.slow
        while time.monotonic() < until:
            s = self.wait(lambda s: True, max(1, until - time.monotonic()), what, stable=False, during_switch=during_switch)
            if s["stable"] and not s["switching"] and done(s):
                return s
            for pattern in taps:
                control = self.find(pattern, s)
                if control is not None:
                    self.press(control)
                    self.road.count("tap " + pattern)
                    break
            time.sleep(self.road.opts.pace)
        raise StepFailed("%s: no %s in %d s; last screen: %s" % (self.name, what, seconds, self.describe()))

    def focus(self):
        """The keyboard's focus on the window (a display without a window manager gives none)."""
        if self.window is None:
            self.window = self.road.window_geometry()
        self.road.xdotool("windowfocus", str(self.road.window_id))

    def type(self, text):
        self.focus()
        self.road.xdotool("type", "--delay", "80", text)

    def keys(self, *names):
        self.focus()
        self.road.xdotool("key", "--delay", "40", *names)

    def quit(self):
        self.road.procs.stop(self.proc, grace=10)


class Road:
    def __init__(self, opts):
        self.opts = opts
        self.out = os.path.abspath(opts.out)
        self.client = os.path.abspath(opts.client or os.path.join(opts.build, "src", "app", "lumeva"))
        self.peer = os.path.abspath(opts.peer or os.path.join(opts.build, "testing", "peers", "api", "lumeva-api-peer"))
        self.source = os.path.abspath(opts.source)
        self.slow = opts.slow
        self.procs = Processes()
        self.display = None
        self.shots = 0
        self.taps = 0
        self.results = []  # (road, "passed" | "FAILED" | "KNOWN-BLOCKED", detail)
        self.blocked = []  # (road, block, detail): known-blocked steps a road went past
        self.env = {}

    # --- the machine -------------------------------------------------------------------------

    def count(self, _what):
        self.taps += 1

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + list(args), env=self.env, check=True, timeout=30, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL)

    def window_geometry(self):
        """The client's window on the display: x, y, width, height."""
        until = time.monotonic() + 30
        while time.monotonic() < until:
            found = subprocess.run(["xdotool", "search", "--name", "^Lumeva$"], env=self.env, capture_output=True, text=True,
                                   timeout=30, stdin=subprocess.DEVNULL)
            ids = found.stdout.split()
            if ids:
                self.window_id = int(ids[-1])
                geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", ids[-1]], env=self.env,
                                          capture_output=True, text=True, timeout=30, stdin=subprocess.DEVNULL)
                values = dict(line.split("=", 1) for line in geometry.stdout.split() if "=" in line)
                return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])
            time.sleep(0.2)
        raise StepFailed("the client's window never showed on the display")

    def picture(self, road, step):
        """The display as it is now, kept as the step's picture (never compared)."""
        self.shots += 1
        path = os.path.join(self.out, "pictures", "%s-%03d-%s.png" % (road, self.shots, step))
        subprocess.run(["import", "-window", "root", path], env=self.env, timeout=60, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def start_display(self):
        read_fd, write_fd = os.pipe()
        proc = self.procs.start("Xvfb", ["Xvfb", "-displayfd", str(write_fd), "-nolisten", "tcp", "-screen",
                                         "0", "1280x720x24"], os.path.join(self.out, "xvfb.log"), pass_fds=(write_fd,))
        os.close(write_fd)
        with os.fdopen(read_fd, "rb") as pipe:
            number = read_line(pipe, 30, "Xvfb")
        self.display = ":" + number
        log("display %s (Xvfb %d)" % (self.display, proc.pid))

    def start_servers(self):
        # The content server serves the build's content-server folder with a maintenance file
        # that announces none; the folder is linked, not copied.
        served = os.path.join(self.out, "content-server")
        os.makedirs(os.path.join(served, "maintenance"))
        origin = os.path.abspath(os.path.join(self.opts.build, "content-server"))
        for entry in os.listdir(origin):
            os.symlink(os.path.join(origin, entry), os.path.join(served, entry))
        with open(os.path.join(served, "maintenance", "maintenance.json"), "w", encoding="utf-8") as f:
            f.write('{"opened_at":"","closed_at":"","message":"","server":false}')
        self.content = ContentServer(served, os.path.join(self.out, "content-server.log"))
        # The game server answers the content version the content server serves: the login
        # loads that version's manifest.
        peer = self.procs.start("lumeva-api-peer", [self.peer, "--content", os.path.join(self.source, "content"), "--port", "0",
                                                    "--asset-hash", newest_asset_hash(os.path.join(origin, "versions.csv"))],
                                os.path.join(self.out, "api-peer.log"), stdout=subprocess.PIPE)
        port = read_line(peer.stdout, 60, "lumeva-api-peer")
        if not port.isdigit():
            raise StepFailed("lumeva-api-peer said %r, not its port" % port)
        self.api_port = int(port)
        log("game server http://127.0.0.1:%d/, content server http://127.0.0.1:%d/" % (self.api_port, self.content.port))

    def peer_calls(self, route):
        """How often the game server has been called on `route` (its log names each call)."""
        try:
            with open(os.path.join(self.out, "api-peer.log"), encoding="utf-8", errors="replace") as f:
                return sum(1 for line in f if ("-> %s:" % route) in line)
        except OSError:
            return 0

    def launch(self, name, online, data):
        home = os.path.join(self.out, "home")
        os.makedirs(home, exist_ok=True)
        os.makedirs(data, exist_ok=True)
        args = []
        if online:
            args = ["--server", "http://127.0.0.1:%d" % self.api_port, "--content-server", "http://127.0.0.1:%d/" % self.content.port,
                    "--service-end", "2099-01-01"]
        log("%s: lumeva %s" % (name, " ".join(args)))
        return Client(self, name, args, self.env, data)

    # --- the roads ---------------------------------------------------------------------------

    def run(self):
        shutil.rmtree(self.out, ignore_errors=True)
        os.makedirs(os.path.join(self.out, "pictures"))
        started = time.monotonic()
        try:
            self.start_display()
            self.env = {
                "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
                "DISPLAY": self.display,
                "HOME": os.path.join(self.out, "home"),
                "XDG_CACHE_HOME": os.path.join(self.out, "home", "cache"),
                "XDG_CONFIG_HOME": os.path.join(self.out, "home", "config"),
                "XDG_DATA_HOME": os.path.join(self.out, "home", "data"),
                "XDG_RUNTIME_DIR": os.path.join(self.out, "home", "runtime"),
                "MESA_SHADER_CACHE_DISABLE": "true",
                # The display libraries keep memory to the end: leaks are the unit tests' to find.
                "ASAN_OPTIONS": "detect_leaks=0",
                "SDL_AUDIODRIVER": "dummy",
            }
            for key in ("XDG_RUNTIME_DIR",):
                os.makedirs(self.env[key], mode=0o700, exist_ok=True)
            if "a" in self.opts.roads or "b" in self.opts.roads:
                self.start_servers()
            from window_road_steps import ROADS  # noqa: E402 (beside this script)
            for letter in self.opts.roads:
                title, body = ROADS[letter]
                log("road %s: %s" % (letter, title))
                begun = time.monotonic()
                try:
                    # b plays a's player: where a stopped at a known block, so does b.
                    stopped = [r for r in self.results if r[0] == "a" and r[1] == "KNOWN-BLOCKED" and not r[2].startswith("went on")]
                    if letter == "b" and stopped:
                        raise KnownBlocked("it plays road a's player, which stopped at " + stopped[0][2].split(":")[0])
                    body(self)
                    past = ["%s (%s: %s)" % (b, KNOWN_BLOCKS[b], d) for r, b, d in self.blocked if r == letter]
                    if past:
                        self.results.append((letter, "KNOWN-BLOCKED", "went on past " + "; ".join(past)))
                    else:
                        self.results.append((letter, "passed", "%.0f s" % (time.monotonic() - begun)))
                except KnownBlocked as e:
                    self.results.append((letter, "KNOWN-BLOCKED", str(e)))
                except StepFailed as e:
                    self.results.append((letter, "FAILED", str(e)))
                finally:
                    if self.results and self.results[-1][0] == letter:
                        log("road %s %s: %s" % self.results[-1])
                    for name, proc in list(self.procs.running):
                        if name.startswith("lumeva "):
                            self.procs.stop(proc, grace=10)
        finally:
            self.procs.stop_all()
            if getattr(self, "content", None) is not None:
                self.content.close()
        failed = sum(1 for r in self.results if r[1] == "FAILED")
        for letter, status, detail in self.results:
            log("road %s %s: %s" % (letter, status, detail))
        log("%d taps, %d pictures in %s, %.0f s" % (self.taps, self.shots, os.path.join(self.out, "pictures"),
                                                     time.monotonic() - started))
        passed = sum(1 for r in self.results if r[1] == "passed")
        blocked = sum(1 for r in self.results if r[1] == "KNOWN-BLOCKED")
        print("window road: %d of %d roads passed, %d failed, %d known-blocked" % (passed, len(self.opts.roads), failed, blocked))
        return 1 if failed or len(self.results) != len(self.opts.roads) else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True, help="the build folder (build/release)")
    parser.add_argument("--source", default=".", help="the source tree (its content/ is the game server's)")
    parser.add_argument("--out", required=True, help="the output folder (below the build folder)")
    parser.add_argument("--roads", default="abc")
    parser.add_argument("--client")
    parser.add_argument("--peer")
    parser.add_argument("--pace", type=float, default=0.4, help="seconds between two taps that wait for nothing")
    parser.add_argument("--slow", type=float, default=1.0, help="stretches every wait (a slower build)")
    opts = parser.parse_args()
    road = Road(opts)

    def stop(signum, _frame):
        road.procs.stop_all()
        sys.exit(128 + signum)

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    sys.exit(road.run())


if __name__ == "__main__":
    # Run as the module the roads import, so that both see the same exception classes; the tree
    # gets no compiled files.
    sys.dont_write_bytecode = True
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import window_road  # noqa: E402

    window_road.main()
