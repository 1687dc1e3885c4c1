#!/usr/bin/env python3
"""The web page in the distribution's Chromium, headless, driven through its
remote-debugging protocol (over a pipe: no port is opened) with real pointer
events. Every picture is compared with what the program itself exports:
pixel for pixel outside the texts, which the page draws with the browser's
fonts.

    web-page.py PROGRAM PAGE-TEMPLATE SOURCE-DIR

Exit 77 (skipped) where the web build or Chromium is missing."""
import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zlib

SKIP = 77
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

    def __init__(self, exe, profile):
        to_browser, self.command = os.pipe()
        self.answers, from_browser = os.pipe()
        args = [exe, "--headless", "--remote-debugging-pipe", "--disable-gpu", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--user-data-dir=" + profile, "about:blank"]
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
        b.events.clear()
        b.send("Page.navigate", url="file://" + os.path.abspath(path))
        for _ in range(200):
            if b.evaluate("document.readyState === 'complete' && !!window.vektorbau"):
                break
        b.evaluate("window.vektorbau.ready")
        self.origin = b.evaluate("(() => { const c = document.getElementById('vek-picture');"
                                 " const r = c.getBoundingClientRect();"
                                 " return [r.left + c.clientLeft, r.top + c.clientTop]; })()")

    def requests(self):
        return [e["params"]["request"]["url"] for e in self.b.events if e.get("method") == "Network.requestWillBeSent"]

    def pixels(self):
        raw = base64.b64decode(self.b.evaluate("window.vektorbau.pixels()"))
        return [[tuple(raw[(y * WIDTH + x) * 4:(y * WIDTH + x) * 4 + 3]) for x in range(WIDTH)] for y in range(HEIGHT)]

    def mouse(self, kind, x, y, buttons):
        self.b.send("Input.dispatchMouseEvent", type=kind, x=self.origin[0] + x + 0.5, y=self.origin[1] + y + 0.5,
                    button="left", buttons=buttons, clickCount=1 if kind != "mouseMoved" else 0)

    def drag(self, x, y, dx, dy):
        self.mouse("mousePressed", x, y, 1)
        for k in range(1, 6):
            self.mouse("mouseMoved", x + dx * k // 5, y + dy * k // 5, 1)
        self.mouse("mouseReleased", x + dx, y + dy, 0)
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


def differences(page_rows, file_rows, boxes):
    out = []
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if page_rows[y][x] != file_rows[y][x] and not any(l <= x < r and t <= y < b for l, t, r, b in boxes):
                out.append((x, y, page_rows[y][x], file_rows[y][x]))
    return out


class Run:
    def __init__(self, program, work):
        self.program, self.work, self.passed, self.failed = program, work, 0, 0
        self.env = dict(os.environ, QT_QPA_PLATFORM="offscreen")

    def vek(self, *args):
        return subprocess.run([self.program, *args], env=self.env, capture_output=True, text=True)

    def export(self, vek, name):
        png = os.path.join(self.work, name + ".png")
        r = self.vek("--export", png, "--size", f"{WIDTH}x{HEIGHT}", vek)
        assert r.returncode == 0, r.stderr
        return png_rgb(png)

    def page(self, vek, name):
        html = os.path.join(self.work, name + ".html")
        r = self.vek("--web", html, "--size", f"{WIDTH}x{HEIGHT}", vek)
        return html, r

    def check(self, name, condition, detail=""):
        if condition:
            self.passed += 1
            print("ok", name)
        else:
            self.failed += 1
            print("FAIL", name, detail)

    def same_picture(self, name, page, rows, boxes):
        shown = page.pixels()
        d = differences(shown, rows, boxes)
        self.check(name, not d, f"{len(d)} pixels differ, first {d[:4]}")
        if d:
            write_png(os.path.join(self.work, "page-" + re.sub(r"\W+", "-", name) + ".png"), shown)


def free_point(vek_text, view):
    """The last shown free point inside the picture: its line, its pixel. The
    last, since a point on an object keeps its place on it while what it lies
    on moves, where a file would put it back at its recorded position: the
    examples hang such points on their first points."""
    xmin, xmax, ymin, ymax = view
    found = None
    for line in vek_text.splitlines():
        m = re.match(r'^("[^"]*")\(([^)]*)\)=point\(([^,]+),([^)]+)\);$', line)
        if not m or "hidden" in m.group(2):
            continue
        x, y = float(m.group(3)), float(m.group(4))
        px, py = int((x - xmin) / (xmax - xmin) * WIDTH), int((ymax - y) / (ymax - ymin) * HEIGHT)
        if 20 <= px < WIDTH - 60 and 20 <= py < HEIGHT - 60:
            found = line, m, px, py
    return found


def moved_file(vek_text, line, m, px, py, view):
    """The file with the point at the pixel (px, py), as the program maps a pixel to the plane."""
    xmin, xmax, ymin, ymax = view
    x = xmin + px / WIDTH * (xmax - xmin)
    y = ymax - py / HEIGHT * (ymax - ymin)
    return vek_text.replace(line, f"{m.group(1)}({m.group(2)})=point({x!r},{y!r});")


def main():
    program, template, source = sys.argv[1:4]
    if not os.path.exists(template):
        print("web-page: skipped: the web build is missing (emscripten is not installed; scripts/deps.sh tests installs it)")
        return SKIP
    chromium = shutil.which(os.environ.get("VEK_CHROMIUM", "chromium"))
    if not chromium:
        print("web-page: skipped: Chromium is missing (scripts/deps.sh tests installs it)")
        return SKIP
    work = tempfile.mkdtemp(prefix="vek-web-")
    run = Run(program, work)
    browser = Browser(chromium, os.path.join(work, "profile"))
    try:
        browser.attach()
        files = sorted(os.path.join(source, "dist/examples", f) for f in os.listdir(os.path.join(source, "dist/examples"))
                       if f.endswith(".vek"))
        files.append(os.path.join(source, "tests/data/cli-all.vek"))
        for vek in files:
            name = os.path.splitext(os.path.basename(vek))[0]
            html, r = run.page(vek, name)
            run.check(f"{name}: page written", r.returncode == 0, r.stderr)
            page = Page(browser, html)
            original = run.export(vek, name)
            run.same_picture(f"{name}: loaded", page, original, page.text_mask())
            stray = [u[:80] for u in page.requests() if not u.startswith(("file://", "data:"))]
            run.check(f"{name}: nothing fetched", not stray, stray)

            # A drag of a free point by (dx, dy), against the file with the point moved.
            text = open(vek, encoding="latin-1").read()
            view = browser.evaluate("window.vektorbau.view()")
            found = free_point(text, view)
            run.check(f"{name}: has a free point", found is not None)
            if found:
                line, m, px, py = found
                dx, dy = 37, 23
                page.drag(px, py, dx, dy)
                moved = os.path.join(work, name + "-moved.vek")
                open(moved, "w", encoding="latin-1").write(moved_file(text, line, m, px + dx, py + dy, view))
                run.same_picture(f"{name}: dragged", page, run.export(moved, name + "-moved"), page.text_mask())
                page.click("vek-reset")
                run.same_picture(f"{name}: reset", page, original, page.text_mask())

            # Step mode against the program's replay, which leaves out the
            # steps that add nothing visible: each picture of step mode is one
            # of the replay's, in order. The replay's caption blanks the top rows.
            story = os.path.join(work, name + "-steps.png")
            run.vek("--storyboard", story, "--size", f"{WIDTH}x{HEIGHT}", vek)
            replay = [png_rgb(os.path.join(work, f)) for f in sorted(os.listdir(work))
                      if f.startswith(name + "-steps-")]
            caption = [(0, 0, WIDTH, 26)]

            def replay_step():
                shown, boxes = page.pixels(), caption + page.text_mask()
                return next((k for k, rows in enumerate(replay) if not differences(shown, rows, boxes)), None)

            page.click("vek-back")
            place = browser.evaluate("document.getElementById('vek-step').textContent")
            m = re.fullmatch(r"Schritt (\d+) von (\d+)", place)
            run.check(f"{name}: step back is the last step but one", m and int(m[1]) == int(m[2]) - 1, place)
            back = replay_step()
            run.check(f"{name}: step back is a step of the replay", back is not None)
            page.click("vek-back")
            back2 = replay_step()
            run.check(f"{name}: two steps back is an earlier one", back2 is not None and back is not None and
                      back2 <= back, (back, back2))
            page.click("vek-forward")
            run.check(f"{name}: step forward comes back", replay_step() == back, back)
            page.click("vek-reset")
            run.same_picture(f"{name}: reset after steps", page, original, page.text_mask())
            run.check(f"{name}: reset leaves step mode",
                      browser.evaluate("document.getElementById('vek-step').textContent") == "")

        size = os.path.getsize(os.path.join(work, "Umkreis.html"))
        run.check(f"circumcircle page is {size} bytes, at most 1.5 MB", size <= 1_500_000)

        # A faulty line: the program's report, and no picture.
        faulty = os.path.join(source, "tests/data/cli-faulty.vek")
        html, r = run.page(faulty, "faulty")
        run.check("faulty: page written, status 1", r.returncode == 1 and os.path.exists(html), r.stderr)
        page = Page(browser, html)
        shown = browser.evaluate("[document.getElementById('vek-fault').textContent,"
                                 " document.getElementById('vek-picture').hidden]")
        report = run.vek("--check", faulty).stdout.strip()
        number, why_and_line = re.match(r".*?:(\d+): (.*)$", report).groups()
        run.check("faulty: the line's report instead of a picture",
                  shown[1] and f"Zeile {number} der Datei ist fehlerhaft:" in shown[0] and
                  all(part in shown[0] for part in why_and_line.split(" ", 1)[:1]), (shown, report))
    finally:
        browser.close()
    print(f"{run.passed} passed, {run.failed} failed")
    if run.failed == 0:
        shutil.rmtree(work, ignore_errors=True)
    else:
        print("kept for a look:", work)
    return 1 if run.failed else 0


if __name__ == "__main__":
    sys.exit(main())
