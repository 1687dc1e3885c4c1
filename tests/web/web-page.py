#!/usr/bin/env python3
"""The web page in the distribution's Chromium, headless, driven through its
remote-debugging protocol (over a pipe: no port is opened) with real pointer
events. Every picture is compared with what the program itself exports:
pixel for pixel outside the texts, which the page draws with the browser's
fonts.

    web-page.py PROGRAM PAGE-TEMPLATE SOURCE-DIR

Exit 77 (skipped) where the web build or Chromium is missing."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import HEIGHT, WIDTH, Browser, Page, png_rgb, write_png  # noqa: E402

SKIP = 77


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
        files.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "every-kind.vek"))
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
                if name == "Umkreis":
                    page.touch_drag(px, py, dx, dy)
                    run.same_picture(f"{name}: dragged by touch", page, run.export(moved, name + "-moved"),
                                     page.text_mask())
                    page.click("vek-reset")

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
            page.click("vek-forward")
            place = browser.evaluate("document.getElementById('vek-step').textContent")
            # Step mode's first step is the first object, which may be hidden.
            first = replay_step()
            blank = all(p == (255, 255, 255) for row in page.pixels() for p in row)
            run.check(f"{name}: a step on from the whole begins the replay",
                      place.startswith("Schritt 1 von ") and (first == 0 or blank), (place, first))
            page.click("vek-reset")
            run.check(f"{name}: reset leaves step mode",
                      browser.evaluate("document.getElementById('vek-step').textContent") == "")

        # Intersections that vanish while the line misses the circle come back
        # where they were, each with its own dependants, when it returns.
        vek = os.path.join(os.path.dirname(os.path.abspath(__file__)), "away-and-back.vek")
        text = open(vek).read()
        html, r = run.page(vek, "away")
        page = Page(browser, html)
        original = run.export(vek, "away")
        view = browser.evaluate("window.vektorbau.view()")
        line, m, px, py = free_point(text, view)
        run.check("away: the line's point is dragged", m.group(1) == '"P"', m.group(1))
        page.mouse("mousePressed", px, py, 1)
        for k in range(1, 11):
            page.mouse("mouseMoved", px + 35 * k, py, 1)
            browser.evaluate("window.vektorbau.idle()")
        page.mouse("mouseReleased", px + 350, py, 0)
        browser.evaluate("window.vektorbau.idle()")
        moved = os.path.join(work, "away-moved.vek")
        open(moved, "w").write(moved_file(text, line, m, px + 350, py, view))  # g is x = 1.5 then
        run.same_picture("away: the intersections are gone", page, run.export(moved, "away-moved"), page.text_mask())
        page.mouse("mousePressed", px + 350, py, 1)
        for k in range(9, -1, -1):
            page.mouse("mouseMoved", px + 35 * k, py, 1)
            browser.evaluate("window.vektorbau.idle()")
        page.mouse("mouseReleased", px, py, 0)
        browser.evaluate("window.vektorbau.idle()")
        run.same_picture("away: and back where they were", page, original, page.text_mask())

        size = os.path.getsize(os.path.join(work, "Umkreis.html"))
        run.check(f"circumcircle page is {size} bytes, at most 1.5 MB", size <= 1_500_000)

        # A faulty line: the program's report, and no picture.
        faulty = os.path.join(source, "tests/data/cli-faulty.vek")
        html, r = run.page(faulty, "faulty")
        run.check("faulty: page written, status 1", r.returncode == 1 and os.path.exists(html), r.stderr)
        page = Page(browser, html)
        shown = browser.evaluate("[document.getElementById('vek-fault').textContent,"
                                 " document.getElementById('vek-picture').offsetWidth === 0]")
        report = run.vek("--check", faulty).stdout.strip()
        number, why_and_line = re.match(r".*?:(\d+): (.*)$", report).groups()
        run.check("faulty: the line's report instead of a picture",
                  shown[1] and f"Zeile {number} der Datei ist fehlerhaft:" in shown[0] and
                  all(part in shown[0] for part in why_and_line.split(" ", 1)[:1]), (shown, report))
    finally:
        browser.close()

    # A construction too large for the page's memory says so; a browser whose
    # WebAssembly memory ends at 300 pages (19 MB) stands in for a small tablet.
    huge = os.path.join(work, "huge.vek")
    with open(huge, "w") as f:
        f.write('"P0"()=point(0,0);\r\n')
        for i in range(1, 100001):
            f.write(f'"P{i}"()=point({i % 97 / 50 - 1},{i % 89 / 50 - 1});\r\n"s{i}"()=segment("P{i}","P0");\r\n')
    html, r = run.page(huge, "huge")
    small = Browser(chromium, os.path.join(work, "small"), ["--js-flags=--wasm-max-mem-pages=300"])
    try:
        small.attach()
        Page(small, html)
        shown = small.evaluate("[document.getElementById('vek-fault').textContent,"
                               " document.getElementById('vek-picture').offsetWidth === 0]")
        run.check("too large: the page says so instead of a picture",
                  shown == ["Die Konstruktion ist zu groß für den Speicher dieser Seite.", True], shown)
    finally:
        small.close()
    print(f"{run.passed} passed, {run.failed} failed")
    if run.failed == 0:
        shutil.rmtree(work, ignore_errors=True)
    else:
        print("kept for a look:", work)
    return 1 if run.failed else 0


if __name__ == "__main__":
    sys.exit(main())
