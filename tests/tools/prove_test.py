#!/usr/bin/env python3
"""The long proofs fail, naming the round and the command, over a driver that dies by a signal, ends by itself, writes
to its error stream, stops answering in the middle of a command or at its quit, drops a kill that it was armed with,
answers with anything but a JSON object, or sells nothing; they print every chain's figures still; a stopped proof
leaves no driver running; the real driver passes a short play on both layouts; and a seed of the kill proof plays the
same chain twice. Takes the real driver as its argument."""
import concurrent.futures
import json
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
PROVE = HERE.parent.parent / "tools/prove"


def short_kills(seed, *more):
    return ["kills", "--kills", "2", "--layouts", "tablet", "--jobs", "1", "--seed", str(seed), *more]


# Round 0 plays; round 1 of seed 24 buys a row of the bank, killed at a moment after the tap; of seed 22 it spends gems
# on a booster, killed after its first write; of seed 4 it buys the once-chance offer, killed at a moment after the
# tap; of seed 48 the starter pack. Round 3 of seed 7 plays the lesson after step 5, killed 285 ms into its gift.
SHORT_KILLS = short_kills(24)
SHORT_MONKEY = ["monkey", "--inputs", "50", "--runs", "1", "--seed", "3", "--layouts", "phone"]
SHORT_PLAY = ["play", "--steps", "1", "--layouts", "tablet"]
# A driver that stops answering is given so long before the proof counts it as hung, which is also what every other
# command of those proofs is given: many times what the slowest takes on a busy machine. Only the first launch of a
# proof hangs, so that a kill chain waits this long once.
QUICKLY = ["--answer-seconds", "60"]
# The proof, the wrapper's way of failing, and what the proof must say, on its error stream or among its figures.
CASES = [
    (SHORT_KILLS, "crash-at-play", ["tablet, seed 24, round 0", "SIGSEGV at `play"]),
    (SHORT_KILLS, "report-at-delivery", ["tablet, seed 24, round 1, delivery", "status 1",
                                         "ERROR: AddressSanitizer: heap-use-after-free"]),
    (SHORT_MONKEY, "crash-at-play", ["run 3 (phone", "SIGSEGV at `play"]),
    (["play", "--steps", "1"], "report-at-quit", ["status 1", "ERROR: AddressSanitizer: heap-use-after-free"]),
    (SHORT_MONKEY, "line-at-quit", ["run 3 (phone", "wrote to its error stream: quarrow-drive: a line that nothing"]),
    ([*SHORT_KILLS, *QUICKLY], "hang-at-log", ["tablet, seed 24, round 0", "stopped answering at `log`: no answer in 60 s"]),
    ([*SHORT_MONKEY, *QUICKLY], "hang-at-log", ["run 3 (phone", "stopped answering at `log`"]),
    ([*SHORT_PLAY, *QUICKLY], "hang-at-log", ["play (tablet)", "stopped answering at `log`"]),
    ([*SHORT_MONKEY, *QUICKLY], "hang-at-quit", ["run 3 (phone", "hung at its quit"]),
    (SHORT_KILLS, "exit-at-tap", ["tablet, seed 24, round 1", "ended by itself with status 0 at `tap ",
                                  "killed 1 of 2 times", "not killed, as the driver ended by itself"]),
    (SHORT_KILLS, "exit-at-play", ["tablet, seed 24, round 0", "ended by itself with status 0 at `play "]),
    (SHORT_MONKEY, "exit-at-last-log", ["run 3 (phone", "ended by itself with status 0 at `log`"]),
    (SHORT_PLAY, "exit-at-last-log", ["play (tablet)", "ended by itself with status 0 at `log`"]),
    (SHORT_KILLS, "kill-at-tap", ["tablet, seed 24, round 1", "SIGKILL at `tap ", "neither sent nor armed"]),
    (short_kills(22), "drop-kill", ["tablet, seed 22, round 1", "went on after `kill-after-writes 1`",
                                    "that never fell", '"aimedKills": 0']),
    (SHORT_KILLS, "swallow-kill-ms", ["tablet, seed 24, round 0", "ms past the moment of `kill-after-ms "]),
    (["kills", "--kills", "2", "--layouts", "tablet,phone", "--jobs", "2", "--seed", "21"], "malformed-at-log",
     ["tablet, seed 21, round 0", "phone, seed 22, round 0", "log: answered '", "which is not a JSON object",
      '{"killChain": {"layout": "tablet"', '{"killChain": {"layout": "phone"', '{"kills": {"seeds": [21, 22]']),
    (SHORT_MONKEY, "list-at-log", ["run 3 (phone", "log: answered '[1, 2]', which is not a JSON object",
                                   '{"monkey": {"runs": 1']),
    (SHORT_PLAY, "malformed-at-log", ["play (tablet)", "which is not a JSON object", '{"play": {"layout": "tablet"']),
    (short_kills(24, "--case-share", "0"), "never-sell", ["tablet, seed 24, round 1, uninterrupted",
                                                         "the store sold nothing at `tap "]),
    (short_kills(4), "drop-offer-when-killed", ["tablet, seed 4, round 1", "the sale that the uninterrupted round "
                                                "showed did not show", "`offer oncechance` showed"]),
    (SHORT_KILLS, "duplicate-answer", ["tablet, seed 24, round 0", "answered out of step, with the answer to `log`"]),
    (SHORT_MONKEY, "duplicate-answer", ["run 3 (phone", "answered out of step, with the answer to `log`"]),
    (short_kills(22), "drop-paying-tap", ["tablet, seed 22, round 1", "the kill armed by `kill-after-writes 1` never "
                                          "fell after `tap ", "though the uninterrupted round wrote"]),
    (SHORT_KILLS, "drop-paying-tap", ["tablet, seed 24, round 1", "nothing was sold, though the uninterrupted round's "
                                      "sale came before the kill: its write 2 after `tap "]),
    (SHORT_KILLS, "lie-about-gems", ["tablet, seed 24, round 1, uninterrupted", "store current: the driver's answer contradicts the "
                                     "disk: user.pp told "]),
    (SHORT_KILLS, "hide-order", ["tablet, seed 24, round 1, uninterrupted", "store sandboxStore: the driver's answer contradicts "
                                 "the disk: sold told [], on disk ["]),
    (short_kills(48, "--kills", "9"), ("switch", "unmarked-purchases"), [
        "tablet, seed 48, round 8", "sold twice, though a player buys it once: 1",
        "the starter pack or its gems sold again: ['pp_starter_1', 'pp_starter_gems_25']"]),
    (short_kills(48), ("switch", "unmarked-purchases"), [
        "tablet, seed 48, round 1, uninterrupted", "pp_starter_1 raised the gems bought, the purchase mark that retires "
        "the starter pack, by 0, not the 60 of its terms"]),
    (short_kills(48), ("switch", "pack-without-its-boosters"), [
        "tablet, seed 48, round 1, uninterrupted", "pp_starter_1 handed out 0 of booster 15, at once and kept until it "
        "unlocks, not the 1 of its terms"]),
    ([*short_kills(48), "--layouts", "phone"], ("switch", "pack-without-its-boosters"), [
        "phone, seed 48, round 1, uninterrupted", "pps_starter_1 handed out 0 of booster 15, at once and kept until it "
        "unlocks, not the 1 of its terms"]),
    (short_kills(22), "refuse-spends", ["tablet, seed 22, round 1, uninterrupted",
                                        "the spend on booster spent nothing: 300 gems before and 300 after"]),
    (["play", "--steps", "3", "--layouts", "tablet"], "keep-the-life", ["play (tablet)", "`play 1 2` won a step that kept a life: "]),
    (short_kills(7, "--kills", "4"), ("switch", "gift-apart-from-its-mark"), [
        "tablet, seed 7, round 3", '"paidAt": "reach gift"', "killed 285 ms into the lesson's gift",
        "booster 15 delivered 3, uninterrupted 2"]),
    (SHORT_KILLS, "credit-again", ["tablet, seed 24, round 1", "credited twice: 1", '"differs": "gems delivered ']),
    (SHORT_KILLS, ("late-kill-ms", 50), ["tablet, seed 24, round 0", "fell by `kill-after-ms 57267` at `play 1` ",
                                         "ms past its moment on the game's clock"]),
    (SHORT_KILLS, ("late-kill-ms", 1500), ["tablet, seed 24, round 0", "fell by `kill-after-ms 57267` at `play 1` ",
                                           "ms past its moment on the game's clock"]),
]


def prove(arguments, drive):
    done = subprocess.run([sys.executable, str(PROVE), *arguments, "--drive", str(drive)], capture_output=True,
                          text=True, timeout=400)
    return done.returncode, done.stdout, done.stderr


def wrapper(folder, mode, real, *more, name=None):
    script = folder / (name or mode)
    script.write_text(f"#!/bin/sh\nexec {sys.executable} {HERE / 'faulty_drive.py'} {mode} {' '.join(map(str, more))} "
                      f"{real} \"$@\"\n")
    script.chmod(0o755)
    return script


def case_wrapper(folder, index, mode, real):
    """The wrapper of the case: one that hangs shares a folder with the other launches of its proof alone, and a mode
    with an argument comes with it."""
    if isinstance(mode, tuple):
        mode, *more = mode
        return wrapper(folder, mode, real, *more, name=f"{mode}-{index}")
    if mode != "hang-at-log":
        return wrapper(folder, mode, real)
    launches = folder / f"case-{index}"
    launches.mkdir()
    return wrapper(folder, mode, real, launches, name=f"{mode}-{index}")


def kills_of(arguments):
    """The kills that a proof's arguments ask for, the last of them counting."""
    counts = [int(arguments[index + 1]) for index, word in enumerate(arguments) if word == "--kills"]
    return counts[-1] if counts else 0


def chain(output):
    return [json.loads(line)["killChain"] for line in output.splitlines() if line.startswith('{"killChain"')]


def running(pid):
    try:
        return pathlib.Path(f"/proc/{pid}/stat").read_text().split(")")[-1].split()[0] != "Z"
    except OSError:
        return False


def stopped_leaves_none_running(folder, real):
    """A kill proof stopped by SIGTERM while its drivers run: what is wrong, or None."""
    pids = folder / "pids"
    pids.mkdir()
    drive = wrapper(folder, "note-pids", real, pids)
    proof = subprocess.Popen([sys.executable, str(PROVE), "kills", "--kills", "20", "--layouts", "tablet,phone",
                              "--jobs", "2", "--drive", str(drive)], stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True)
    deadline = time.monotonic() + 120
    while len(list(pids.iterdir())) < 3 and time.monotonic() < deadline:
        time.sleep(0.2)
    proof.send_signal(signal.SIGTERM)
    _, errors = proof.communicate(timeout=60)
    started = [int(pid) for note in pids.iterdir() for pid in (note.name, note.read_text())]
    deadline = time.monotonic() + 10
    while any(map(running, started)) and time.monotonic() < deadline:
        time.sleep(0.2)
    left = [pid for pid in started if running(pid)]
    for pid in left:
        os.kill(pid, signal.SIGKILL)
    if proof.returncode != 128 + signal.SIGTERM or len(started) < 6 or left:
        return f"a stopped proof: status {proof.returncode}, {len(started)} processes, still running {left}:\n{errors}"
    return None


def main():
    real = pathlib.Path(sys.argv[1]).resolve()
    failures = []
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
        # The longest proofs start first.
        order = sorted(range(len(CASES)), key=lambda index: -kills_of(CASES[index][0]))
        started = {index: pool.submit(prove, CASES[index][0], case_wrapper(pathlib.Path(folder), index, CASES[index][1],
                                                                           real)) for index in order}
        runs = [started[index] for index in range(len(CASES))]
        twice = [pool.submit(prove, SHORT_KILLS, real) for _ in range(2)]
        short_play = pool.submit(prove, ["play", "--steps", "1"], real)
        stopped = pool.submit(stopped_leaves_none_running, pathlib.Path(folder), real)
        for (arguments, mode, told), run in zip(CASES, runs):
            status, output, errors = run.result()
            missing = [text for text in told if text not in errors + output]
            if status != 1 or missing or "Traceback" in errors:
                failures.append(f"{arguments[0]} over {mode}: status {status}, missing {missing} in:\n{errors}")
        (first, out1, err1), (second, out2, _) = (run.result() for run in twice)
        if first != 0 or second != 0:
            failures.append(f"the real driver failed the short kill proof ({first}, {second}):\n{err1}")
        if not chain(out1) or chain(out1) != chain(out2):
            failures.append(f"one seed played two chains:\n{chain(out1)}\n{chain(out2)}")
        status, _, errors = short_play.result()
        if status != 0:
            failures.append(f"the real driver failed a play of one step on each layout:\n{errors}")
        if stopped.result():
            failures.append(stopped.result())
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
