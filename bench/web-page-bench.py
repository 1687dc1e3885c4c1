#!/usr/bin/env python3
"""The web page with a 10,000-object mixed construction in headless Chromium:
how long it takes to load (to the first picture) and each pointer move of a
drag of the point everything hangs on, both measured in the page with the
browser's own clock. A benchmark to read, not a test: it fails nothing.

    web-page-bench.py PROGRAM [OBJECTS]     (in the build folder)"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from chromium import Browser, Page  # noqa: E402

SIZE = (800, 600)


def construction(objects):
    """Groups of seven objects over the whole view, every one moved by P0."""
    lines = ["window(-1.5,1.5,-1.2,1.2);", '"P0"()=point(0,0);']
    groups = max(1, (objects - 1) // 7)
    for i in range(1, groups + 1):
        x, y = ((i * 37) % 281) / 100 - 1.4, ((i * 53) % 223) / 100 - 1.1
        lines += [f'"P{i}"()=point({x},{y});',
                  f'"s{i}"()=segment("P{i}","P0");',
                  f'"M{i}"()=middle("P{i}","P0");',
                  f'"k{i}"(color:blue)=circle("M{i}","P{i}");',
                  f'"g{i}"(color:green)=line("P0","P{i}");',
                  f'"S{i}"(),"T{i}"()=intersection("k{i}","g{i}");']
    return "\r\n".join(lines) + "\r\n", 1 + groups * 7


def main():
    program = sys.argv[1]
    wanted = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    work = tempfile.mkdtemp(prefix="vek-web-bench-")
    vek, html = os.path.join(work, "big.vek"), os.path.join(work, "big.html")
    text, count = construction(wanted)
    open(vek, "w").write(text)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    r = subprocess.run([program, "--web", html, "--size", f"{SIZE[0]}x{SIZE[1]}", vek], env=env,
                       capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit(r.stderr)
    browser = Browser(shutil.which(os.environ.get("VEK_CHROMIUM", "chromium")), os.path.join(work, "profile"))
    try:
        browser.attach()
        page = Page(browser, html)
        load = browser.evaluate("window.vektorbau.loadTime")
        # P0 lies in the middle of the picture.
        x, y = SIZE[0] // 2, SIZE[1] // 2
        page.mouse("mousePressed", x, y, 1)
        for k in range(1, 121):
            page.mouse("mouseMoved", x + k % 60, y + (k * 7) % 40, 1)
            browser.evaluate("window.vektorbau.idle()")  # one move a frame, as a hand makes them
        page.mouse("mouseReleased", x, y, 0)
        times = browser.evaluate("window.vektorbau.moveTimes")
    finally:
        browser.close()
    print(f"objects: {count}, page {os.path.getsize(html)} bytes, picture {SIZE[0]}x{SIZE[1]}")
    print(f"load to the first picture: {load:.0f} ms (aim: under 1000 ms)")
    print(f"pointer moves: {len(times)}, median {statistics.median(times):.1f} ms, "
          f"slowest {max(times):.1f} ms (aim: at most 16 ms)")


if __name__ == "__main__":
    main()
