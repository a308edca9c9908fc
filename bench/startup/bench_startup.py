#!/usr/bin/python3
"""Startup benchmark: process start to the first frame of a 100-control page.

Usage (under a display, e.g. xvfb-run -s "-screen 0 1280x800x24"):
    bench/startup/bench_startup.py [--client build/host/ombex] [--runs 10] [--prod]

Each run starts the client cold against the Python test backend on
loopback, answers its registration with a page of one view holding 100
controls, and stops the clock at the client's debug line for that view's
build: the frame that builds the view paints it before the event loop turns
again. The client's resident memory is read right after that frame. Prints
the median and the spread of the runs, and the median memory; the goals are
under 300 ms and under 100 MiB.

With --prod the client runs the production demo (examples/prod_demo,
installed as the "app" folder beside the client, as `./dev run --prod` does)
in its own embedded interpreter, and the clock stops at the same debug line
for the demo's view; the goal there is under 400 ms, interpreter included.
"""

import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import threading
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "test_backend"))

from tundel_backend import TestBackend  # noqa: E402

VIEW_ID = 10  # the view of this page and of the production demo's first page
CONTROLS = 100
PROD_DEMO = os.path.join(ROOT, "examples", "prod_demo")


def page_patch():
    controls = [{"_c": "Text", "_i": 100 + i, "value": f"Item {i}"} for i in range(CONTROLS)]
    return {"title": "startup", "views": [{"_c": "View", "_i": VIEW_ID, "route": "/", "controls": controls}]}


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def install_prod_demo(client_path):
    app = os.path.join(os.path.dirname(os.path.abspath(client_path)), "app")
    shutil.rmtree(app, ignore_errors=True)
    os.makedirs(app)
    for source in glob.glob(os.path.join(PROD_DEMO, "*.py")):
        shutil.copy(source, app)


def time_to_view(command):
    """Runs the client until it builds the view; returns (ms, MiB)."""
    started = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, bufsize=1)
    try:
        wanted = f"View.build: {VIEW_ID}"
        for line in process.stderr:
            if line.strip() == wanted:
                elapsed_ms = (time.perf_counter() - started) * 1000
                # The rest of that frame (layout, paint) runs before the next line.
                time.sleep(0.05)
                return elapsed_ms, resident_mib(process.pid)
        raise RuntimeError("the client ended before showing the page")
    finally:
        process.kill()
        process.wait()


def one_prod_run(client_path):
    return time_to_view([client_path, "--debug"])


def one_run(client_path):
    backend = TestBackend.tcp("127.0.0.1", 0).start()
    served = threading.Event()

    def serve():
        client = backend.accept(timeout=30)
        client.expect_register(timeout=30)
        client.answer_register(page_patch=page_patch())
        served.set()

    server = threading.Thread(target=serve, daemon=True)
    server.start()
    try:
        return time_to_view([client_path, "--debug", backend.url])
    finally:
        backend.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--client", default=os.path.join(ROOT, "build", "host", "ombex"))
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--prod", action="store_true", help="production mode with the embedded interpreter")
    options = parser.parse_args()
    if not os.environ.get("DISPLAY") and not os.environ.get("WAYLAND_DISPLAY"):
        sys.exit("bench_startup: needs a display; run it under xvfb-run")
    name = "BM_StartupProdDemo" if options.prod else "BM_Startup100Controls"
    if options.prod:
        install_prod_demo(options.client)
    times, memory = [], []
    for _ in range(options.runs):
        elapsed, rss = one_prod_run(options.client) if options.prod else one_run(options.client)
        times.append(elapsed)
        memory.append(rss)
    print(f"{name}  median {statistics.median(times):.1f} ms  "
          f"min {min(times):.1f} ms  max {max(times):.1f} ms  ({options.runs} cold runs)")
    print(f"{name}  resident memory after the first frame: median {statistics.median(memory):.1f} MiB")


if __name__ == "__main__":
    main()
