#!/usr/bin/env python3
"""Plays the app at random through its automation driver and records what goes wrong.

    tools/monkey.py [--app PATH] [--seeds N] [--first-seed S] [--minutes M] [--jobs J] [--out DIR]

Each seed is one headless run of the app (`--script -`) fed one command at a
time: loads of every scene in the build list, taps and drags on the objects the
`objects` query lists, keys, runs of time, frame-rate changes and stored values
(the 32-bit edges among them). A seed fails on a sanitizer report, a crash, a
hang (no answer within --timeout seconds), a driver error that is not the
monkey's own, or a diagnostic line that signals a fault; its script is left in
DIR/seed-S.txt, to be replayed with the command on its first line. The exit
status is the number of failing seeds (at most 100).
"""

import argparse
import concurrent.futures
import json
import os
import random
import re
import selectors
import shutil
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MARKER = "count ~monkey~"  # its answer, 0, ends every command's output
ONE = {"scene", "timescale", "volume", "covered", "store", "quit", "url", "pos", "active", "exists"}
EDGES = [0, 1, -1, 2, 3, 20, 99, 100, 2**31 - 1, 2**31 - 2, -2**31, -2**31 + 1]
# Errors that mean the monkey asked for something that was not there.
OWN_ERRORS = re.compile(r"no object |ambiguous path |is not shown|draws nothing|has no ")
SANITIZER = re.compile(r"ERROR: (Address|Leak|Thread|Memory)Sanitizer|runtime error:|SUMMARY: UndefinedBehavior")
FAULT_LOG = re.compile(r"cannot|missing|unknown|fail|error|invalid|no such|not found|out of range|overflow", re.I)


def quoted(word):
    return word if re.fullmatch(r"[^\s\"#]+", word) else json.dumps(word)


class Fault(Exception):
    pass


class OwnError(Exception):
    pass


class App:
    """One run of the app, answering one command at a time."""

    def __init__(self, args, seed, data_dir):
        self.command = [args.app, "--headless", "--seed", str(seed), "--data-dir", data_dir, "--script", "-"]
        self.timeout = args.timeout
        self.script = []
        self.proc = subprocess.Popen(self.command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE)
        self.errors = []
        self.drain = threading.Thread(target=self._drain_stderr, daemon=True)
        self.drain.start()
        self.selector = selectors.DefaultSelector()
        self.selector.register(self.proc.stdout, selectors.EVENT_READ)
        self.pending = b""

    def _drain_stderr(self):
        for line in self.proc.stderr:
            self.errors.append(line.decode(errors="replace").rstrip("\n"))

    def _line(self, deadline):
        while b"\n" not in self.pending:
            left = deadline - time.monotonic()
            if left <= 0:
                self.proc.kill()
                raise Fault(f"hang: no answer within {self.timeout} s")
            if not self.selector.select(left):
                continue
            chunk = os.read(self.proc.stdout.fileno(), 65536)
            if not chunk:
                self._ended()
            self.pending += chunk
        line, self.pending = self.pending.split(b"\n", 1)
        return line.decode(errors="replace")

    def _ended(self):
        status = self.proc.wait()
        self.drain.join(5)
        self._check_stderr()
        error = next((e for e in self.errors if e.startswith("error: line")), None)
        if error and OWN_ERRORS.search(error):
            raise OwnError(error)
        if error:
            raise Fault("driver error: " + error)
        raise Fault(f"the app ended with status {status}" + (" (a signal)" if status < 0 else "") +
                    "".join("\n  " + e for e in self.errors[-10:]))

    def _check_stderr(self):
        report = [e for e in self.errors if SANITIZER.search(e)]
        if report:
            raise Fault("sanitizer: " + report[0] + "\n" + "\n".join(self.errors[-40:]))

    def ask(self, command):
        """Sends one command; returns the lines it printed."""
        self.script.append(command)
        try:
            self.proc.stdin.write((command + "\n" + MARKER + "\n").encode())
            self.proc.stdin.flush()
        except BrokenPipeError:
            self._ended()
        deadline = time.monotonic() + self.timeout
        # A one-line answer may itself be 0; no line of a longer answer is.
        lines = [self._line(deadline)] if command.split()[0] in ONE else []
        while (line := self._line(deadline)) != "0":
            lines.append(line)
        return lines

    def finish(self):
        """Ends the script; the app must leave cleanly."""
        self.proc.stdin.close()
        try:
            status = self.proc.wait(self.timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            raise Fault("hang: the app did not end after its script")
        self.drain.join(5)
        self._check_stderr()
        if status != 0:
            raise Fault(f"the app ended with status {status} after its script")


class Monkey:
    def __init__(self, args, seed):
        self.args = args
        self.seed = seed
        self.rng = random.Random(seed)
        self.played = 0.0  # simulated seconds
        self.fps = 60.0
        self.keys = set()

    def objects(self, app):
        found = []
        for line in app.ask("objects"):
            path, active, pointer = line.rsplit(" ", 2)
            if active == "true":
                found.append((path, pointer == "true"))
        paths = [p for p, _ in found]
        # A path another object shares would be the monkey's own error.
        return [(p, t) for p, t in found if paths.count(p) == 1]

    def pick(self, app, pointer_only):
        objects = self.objects(app)
        choice = [p for p, t in objects if t] if pointer_only else [p for p, _ in objects]
        return quoted(self.rng.choice(choice)) if choice else None

    def step(self, app, scenes):
        r = self.rng.random()
        if r < 0.05:
            app.ask(f"load #{self.rng.randrange(len(scenes))}")
            self.played += 1 / self.fps
        elif r < 0.40:
            target = self.pick(app, pointer_only=self.rng.random() < 0.9)
            if target:
                app.ask("tap " + target)
                self.played += 2 / self.fps
        elif r < 0.47:
            source = self.pick(app, pointer_only=True)
            if source:
                to = self.pick(app, False) if self.rng.random() < 0.5 else None
                to = to or f"world {self.rng.uniform(-9, 9):.2f} {self.rng.uniform(-5, 5):.2f}"
                app.ask(f"drag {source} {to}")
                self.played += 8 / self.fps
        elif r < 0.50:
            target = self.pick(app, pointer_only=True)
            if target:
                app.ask("down " + target)
                app.ask(f"move world {self.rng.uniform(-9, 9):.2f} {self.rng.uniform(-5, 5):.2f}")
                app.ask("up")
                self.played += 3 / self.fps
        elif r < 0.58:
            app.ask("key " + self.rng.choice(["escape", "space", "left", "right", "tab", "enter", "up", "down"]))
            self.played += 2 / self.fps
        elif r < 0.61:
            name = self.rng.choice(["left", "right", "space"])
            app.ask("hold " + name)
            seconds = self.rng.choice([0.2, 1, 3])
            app.ask(f"run {seconds}")
            app.ask("release " + name)
            self.played += seconds
        elif r < 0.83:
            seconds = self.rng.choice([0.1, 0.3, 0.5, 1, 2, 3, 5, 8, 13, 21, 30])
            app.ask(f"run {seconds}")
            self.played += seconds
        elif r < 0.87:
            count = self.rng.randrange(1, 120)
            app.ask(f"frames {count}")
            self.played += count / self.fps
        elif r < 0.89:
            self.fps = self.rng.choice([1, 10, 24, 30, 60, 60, 60, 120, 240, 1000])
            app.ask(f"fps {self.fps:g}")
        elif r < 0.93:
            self.keys.update(app.ask("keys"))
            if self.keys:
                value = self.rng.choice(EDGES + [self.rng.randrange(-2**31, 2**31)])
                app.ask(f"set {quoted(self.rng.choice(sorted(self.keys)))} {value}")
        elif r < 0.96:
            target = self.pick(app, pointer_only=True)  # an empty text draws nothing to measure
            if target:
                app.ask("covered " + target)
        elif r < 1:
            for word in ["scene", "timescale", "volume", "plays", "quit", "url"]:
                app.ask(word)
        if self.rng.random() < self.args.screenshots:
            app.ask("screenshot " + quoted(os.path.join(self.args.work, f"shot-{self.seed}.png")))
        self.check_log(app)

    def check_log(self, app):
        for line in app.ask("log"):
            if FAULT_LOG.search(line):
                raise Fault("diagnostic: " + line)

    def resident(self, app):
        """The app's resident memory in MB, sampled every ten simulated minutes of its run."""
        with open(f"/proc/{app.proc.pid}/status") as status:
            kb = next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))
        return kb / 1024

    def play(self):
        """Plays the seed's minutes; returns None, or (what went wrong, the script)."""
        budget = self.args.minutes * 60
        runs = 0
        while self.played < budget:
            data = tempfile.mkdtemp(prefix="data-", dir=self.args.work)
            app = App(self.args, self.seed * 1000 + runs, data)
            runs += 1
            self.samples = []  # (simulated minutes, MB) of this run
            try:
                scenes = app.ask("scenes")
                started = self.played
                while self.played < budget:
                    self.step(app, scenes)
                    if self.args.rss and self.played - started >= 600 * (len(self.samples) + 1):
                        self.samples.append(((self.played - started) / 60, self.resident(app)))
                app.finish()
            except OwnError as own:
                self.fps = 60.0  # a fresh run starts at 60 again
                print(f"  seed {self.seed}: a fresh run after the monkey's own slip ({own})", file=sys.stderr)
            except Fault as fault:
                app.proc.kill()
                return str(fault), app
            finally:
                shutil.rmtree(data, ignore_errors=True)
        return self.samples if self.args.rss else None


def report(args, seed, result):
    """Prints how the seed went; 1 when it failed (its script is saved), else 0."""
    if result is None:
        print(f"seed {seed}: {args.minutes:g} simulated minutes, clean", flush=True)
        return 0
    if isinstance(result, list):
        print(f"seed {seed}: {args.minutes:g} simulated minutes, clean; resident memory " +
              ", ".join(f"{mb:.1f} MB at {minutes:.0f} min" for minutes, mb in result), flush=True)
        if len(result) > 1:
            print(f"  growth after the first ten minutes: {result[-1][1] - result[0][1]:+.1f} MB")
        return 0
    what, app = result
    replay = os.path.join(args.out, f"seed-{seed}.txt")
    with open(replay, "w") as f:
        shown = " ".join(quoted(w) for w in app.command[:-1])
        f.write(f"# {shown} {quoted(replay)}  (with an empty data folder)\n")
        f.write("\n".join(app.script) + "\n")
    print(f"seed {seed}: FAILED: {what}\n  replay: {replay}", flush=True)
    return 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--app", default=os.path.join(ROOT, "build/asan/app/mathmeadow"))
    parser.add_argument("--seeds", type=int, default=3)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--minutes", type=float, default=3, help="simulated minutes per seed")
    parser.add_argument("--timeout", type=float, default=120, help="real seconds an answer may take")
    parser.add_argument("--out", default=os.path.join(ROOT, "build/monkey"))
    parser.add_argument("--jobs", type=int, default=1, help="seeds played at once")
    parser.add_argument("--rss", action="store_true", help="report the app's resident memory every ten minutes")
    parser.add_argument("--screenshots", type=float, default=0.005,
                        help="the share of steps that paint a screenshot (through the painter's caches)")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    args.work = tempfile.mkdtemp(prefix="monkey-")
    failing = 0
    started = time.monotonic()
    seeds = range(args.first_seed, args.first_seed + args.seeds)
    try:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            runs = {pool.submit(Monkey(args, seed).play): seed for seed in seeds}
            for finished in concurrent.futures.as_completed(runs):
                failing += report(args, runs[finished], finished.result())
    finally:
        shutil.rmtree(args.work, ignore_errors=True)
    hours = args.seeds * args.minutes / 60
    print(f"{args.seeds - failing} of {args.seeds} seeds clean ({hours:.2f} simulated hours in all, "
          f"{time.monotonic() - started:.0f} s)")
    return min(failing, 100)


if __name__ == "__main__":
    sys.exit(main())
