#!/usr/bin/env python3
"""The long proofs fail, naming the round and the command, over a driver that dies by a signal, ends with a sanitizer
report or stops answering in the middle of a command, and a seed of the kill proof plays the same chain twice. Takes the
real driver as its argument."""
import concurrent.futures
import json
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
PROVE = HERE.parent.parent / "tools/prove"
SHORT_KILLS = ["kills", "--kills", "2", "--layouts", "tablet", "--jobs", "1", "--seed", "21"]
SHORT_MONKEY = ["monkey", "--inputs", "50", "--runs", "1", "--seed", "3", "--layouts", "phone"]
# A driver that stops answering is given so long before the proof counts it as hung.
QUICKLY = ["--answer-seconds", "20"]
# The proof, the wrapper's way of failing, and what the proof must say.
CASES = [
    (SHORT_KILLS, "crash-at-play", ["tablet, seed 21, round 0", "SIGSEGV at `play"]),
    (SHORT_KILLS, "report-at-delivery", ["tablet, seed 21, round 1, delivery", "status 1",
                                         "ERROR: AddressSanitizer: heap-use-after-free"]),
    (SHORT_MONKEY, "crash-at-play", ["run 3 (phone", "SIGSEGV at `play"]),
    (["play", "--steps", "1"], "report-at-quit", ["status 1", "ERROR: AddressSanitizer: heap-use-after-free"]),
    ([*SHORT_KILLS, *QUICKLY], "hang-at-log", ["tablet, seed 21, round 0", "stopped answering at `log`: no answer in 20 s"]),
    ([*SHORT_MONKEY, *QUICKLY], "hang-at-log", ["run 3 (phone", "stopped answering at `log`"]),
    (["play", "--steps", "1", *QUICKLY], "hang-at-log", ["play (tablet)", "stopped answering at `log`"]),
]


def prove(arguments, drive):
    done = subprocess.run([sys.executable, str(PROVE), *arguments, "--drive", str(drive)], capture_output=True,
                          text=True, timeout=300)
    return done.returncode, done.stdout, done.stderr


def wrapper(folder, mode, real):
    script = folder / mode
    script.write_text(f"#!/bin/sh\nexec {sys.executable} {HERE / 'faulty_drive.py'} {mode} {real} \"$@\"\n")
    script.chmod(0o755)
    return script


def chain(output):
    return [json.loads(line)["killChain"] for line in output.splitlines() if line.startswith('{"killChain"')]


def main():
    real = pathlib.Path(sys.argv[1]).resolve()
    failures = []
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        runs = [pool.submit(prove, arguments, wrapper(pathlib.Path(folder), mode, real))
                for arguments, mode, _ in CASES]
        twice = [pool.submit(prove, SHORT_KILLS, real) for _ in range(2)]
        for (arguments, mode, told), run in zip(CASES, runs):
            status, _, errors = run.result()
            missing = [text for text in told if text not in errors]
            if status != 1 or missing:
                failures.append(f"{arguments[0]} over {mode}: status {status}, missing {missing} in:\n{errors}")
        (first, out1, err1), (second, out2, _) = (run.result() for run in twice)
        if first != 0 or second != 0:
            failures.append(f"the real driver failed the short kill proof ({first}, {second}):\n{err1}")
        if not chain(out1) or chain(out1) != chain(out2):
            failures.append(f"one seed played two chains:\n{chain(out1)}\n{chain(out2)}")
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
