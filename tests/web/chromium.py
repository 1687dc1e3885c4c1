"""Chromium, headless, driven through its remote-debugging protocol over a
pipe (no port is opened), and the web page as a script sees it."""
import base64
import json
import os
import zlib

WIDTH, HEIGHT = 500, 300


def png_rgb(path):
    """The pixels of an 8-bit RGB or RGBA PNG as rows of (r, g, b)."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    at, idat, head = 8, b"", None
    while at < len(data):
        n = int.from_bytes(data[at:at + 4], "big")
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + n]
        if kind == b"IHDR":
            head = body
        elif kind == b"IDAT":
            idat += body
        at += 12 + n
    w, h = int.from_bytes(head[0:4], "big"), int.from_bytes(head[4:8], "big")
    depth, colour, interlace = head[8], head[9], head[12]
    assert depth == 8 and colour in (2, 6) and interlace == 0, (path, depth, colour)
    bpp = 3 if colour == 2 else 4
    raw, stride, prev, rows = zlib.decompress(idat), w * bpp, bytearray(w * bpp), []
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(w)])
        prev = line
    return rows


def write_png(path, rows):
    """Rows of (r, g, b) as an 8-bit RGB PNG, to look at what differed."""
    def chunk(kind, body):
        return len(body).to_bytes(4, "big") + kind + body + zlib.crc32(kind + body).to_bytes(4, "big")
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)
    head = len(rows[0]).to_bytes(4, "big") + len(rows).to_bytes(4, "big") + bytes([8, 2, 0, 0, 0])
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


class Browser:
    """Chromium with its remote-debugging protocol on fds 3 and 4."""

    def __init__(self, exe, profile, extra=()):
        to_browser, self.command = os.pipe()
        self.answers, from_browser = os.pipe()
        args = [exe, "--headless", "--remote-debugging-pipe", "--disable-gpu", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--user-data-dir=" + profile, *extra, "about:blank"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium refuses to start as root otherwise
        os.makedirs(profile, exist_ok=True)
        log = os.open(os.path.join(profile, "chromium.log"), os.O_WRONLY | os.O_CREAT)
        self.pid = os.posix_spawn(exe, args, os.environ, file_actions=[
            (os.POSIX_SPAWN_DUP2, to_browser, 3), (os.POSIX_SPAWN_DUP2, from_browser, 4),
            (os.POSIX_SPAWN_DUP2, log, 1), (os.POSIX_SPAWN_DUP2, log, 2)])
        for fd in (to_browser, from_browser, log):
            os.close(fd)
        self.buffer, self.events, self.next_id, self.session = b"", [], 0, None

    def _read(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.answers, 1 << 20)
            if not chunk:
                raise RuntimeError("Chromium went away")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, session=True, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.command, json.dumps(message).encode() + b"\0")
        while True:
            m = self._read()
            if m.get("id") == self.next_id:
                if "error" in m:
                    raise RuntimeError(f"{method}: {m['error']}")
                return m.get("result", {})
            self.events.append(m)

    def wait_for(self, method):
        """Until the event comes (it may have come already)."""
        while not any(e.get("method") == method for e in self.events):
            self.events.append(self._read())

    def attach(self):
        page = next(t for t in self.send("Target.getTargets", False)["targetInfos"] if t["type"] == "page")
        self.session = self.send("Target.attachToTarget", False, targetId=page["targetId"], flatten=True)["sessionId"]

    def evaluate(self, expression):
        r = self.send("Runtime.evaluate", expression=expression, awaitPromise=True, returnByValue=True)
        if "exceptionDetails" in r:
            raise RuntimeError(f"{expression}: {r['exceptionDetails']}")
        return r["result"].get("value")

    def close(self):
        try:
            self.send("Browser.close", False)
        except (RuntimeError, OSError):
            pass
        os.waitpid(self.pid, 0)


class Page:
    def __init__(self, browser, path):
        self.b = browser
        b = browser
        b.send("Network.enable")
        b.send("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
               uploadThroughput=-1)
        b.send("Emulation.setDeviceMetricsOverride", width=900, height=900, deviceScaleFactor=1, mobile=False)
        b.send("Page.enable")
        b.events.clear()
        b.send("Page.navigate", url="file://" + os.path.abspath(path))
        b.wait_for("Page.loadEventFired")
        b.evaluate("window.vektorbau.ready")
        self.size = b.evaluate("[document.getElementById('vek-picture').width,"
                               " document.getElementById('vek-picture').height]")
        self.origin = b.evaluate("(() => { const c = document.getElementById('vek-picture');"
                                 " const r = c.getBoundingClientRect();"
                                 " return [r.left + c.clientLeft, r.top + c.clientTop]; })()")

    def requests(self):
        return [e["params"]["request"]["url"] for e in self.b.events if e.get("method") == "Network.requestWillBeSent"]

    def pixels(self):
        raw = base64.b64decode(self.b.evaluate("window.vektorbau.pixels()"))
        w, h = self.size
        return [[tuple(raw[(y * w + x) * 4:(y * w + x) * 4 + 3]) for x in range(w)] for y in range(h)]

    def mouse(self, kind, x, y, buttons):
        self.b.send("Input.dispatchMouseEvent", type=kind, x=self.origin[0] + x + 0.5, y=self.origin[1] + y + 0.5,
                    button="left", buttons=buttons, clickCount=1 if kind != "mouseMoved" else 0)

    def drag(self, x, y, dx, dy):
        self.mouse("mousePressed", x, y, 1)
        for k in range(1, 6):
            self.mouse("mouseMoved", x + dx * k // 5, y + dy * k // 5, 1)
        self.mouse("mouseReleased", x + dx, y + dy, 0)
        self.b.evaluate("window.vektorbau.idle()")

    def touch_drag(self, x, y, dx, dy):
        """The same drag with a finger: the page sees pointer events of a touch."""
        self.b.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        at = lambda k: [{"x": self.origin[0] + x + dx * k // 5 + 0.5, "y": self.origin[1] + y + dy * k // 5 + 0.5}]
        self.b.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=at(0))
        for k in range(1, 6):
            self.b.send("Input.dispatchTouchEvent", type="touchMove", touchPoints=at(k))
        self.b.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.b.evaluate("window.vektorbau.idle()")

    def click(self, button_id):
        x, y = self.b.evaluate(f"(() => {{ const r = document.getElementById('{button_id}').getBoundingClientRect();"
                               " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        for kind, buttons in (("mousePressed", 1), ("mouseReleased", 0)):
            self.b.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", buttons=buttons, clickCount=1)
        self.b.evaluate("window.vektorbau.idle()")

    def text_mask(self):
        """The boxes of the page's texts, widened for the program's own font."""
        boxes = []
        for x, y, w, h in self.b.evaluate("window.vektorbau.textBoxes()"):
            boxes.append((x - 3, y - 3, x + w * 1.5 + 4, y + h + 3))
        return boxes
