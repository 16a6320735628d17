#!/usr/bin/env python3
"""A driver that passes every line to the real one and then fails as a broken game would, for the proofs' own test:

  faulty_drive.py MODE REAL [OPTIONS]

  crash-at-play          dies by SIGSEGV at its first `play`
  report-at-delivery     a launch that logs its writes for a delivery ends with a sanitizer report and status 1
  report-at-quit         every launch ends so
  line-at-quit           writes a plain line to its error stream at the quit, and ends with status 0
  hang-at-log FOLDER     takes its first `log` and never answers it, in the first launch of those that share the folder
  hang-at-quit           never ends once told to quit
  exit-at-tap            a killed round ends with status 0 in place of answering its first `tap`
  exit-at-play           the same at its first `play`
  exit-at-last-log       the same at the first `log` after a `stats` or a `play 1`
  kill-at-tap            a killed round dies by SIGKILL at its first `tap`, armed or not
  drop-kill              answers `kill-after-writes` and drops it
  swallow-kill-ms        answers `kill-after-ms` and drops it
  malformed-at-log       answers its first `log` with a line cut short of its JSON
  list-at-log            answers it with JSON that is not an object
  never-sell             has its store refuse every purchase
  drop-offer-when-killed a killed round answers `offer` and shows nothing
  duplicate-answer       answers its first `log` twice
  drop-paying-tap        a killed round drops the tap that follows an aimed kill's arming or the save's `store`
  late-kill-ms MS        arms each `kill-after-ms` so many milliseconds later, and answers as armed
  lie-about-gems         answers `store` of a save with 100 gems more than it holds
  hide-order             answers `store sandboxStore` without its last order
  keep-the-life          answers `look` with a life less for each step that `play` won
  refuse-spends          drops the tap that pays a spend: the first after the save's `store` with gems, past an
                         `offer` of lives, a booster or a page
  credit-again           a delivery's launch is handed the last order of the store's ledger once more, as a new order
  switch FAULT           runs the real driver with the fault switch of its write log set to FAULT
  note-pids FOLDER       writes its own and the real driver's process ids into the folder, and works
"""
import json
import ctypes
import os
import sqlite3
import pathlib
import signal
import subprocess
import sys
import time

REPORT = "==1==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010"
ODD_LINE = "quarrow-drive: a line that nothing should write"
PR_SET_PDEATHSIG = 1
# The data folder of a killed round, as the kill proof makes it; its uninterrupted twin plays on a copy of it.
KILLED = "quarrow-kills-"


def die_with_the_wrapper():
    # The real driver must not outlive a wrapper that the proof kills, or it would go on writing to the data folder.
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def answer(line):
    sys.stdout.write(line)
    sys.stdout.flush()


def answered(line):
    """Answers the command as the driver does one that it carried out."""
    answer(json.dumps({"ok": True, "command": line.strip()}) + "\n")


class Wrapper:
    def __init__(self, mode, options, folder=None):
        self.mode = mode
        self.folder = folder
        self.hanging = False
        self.killed = any(KILLED in option for option in options)
        self.first = set()
        self.counted = False
        self.late_ms = 0
        self.options = options
        self.delivering = False
        self.won = 0
        self.offered = None
        self.spend_shown = False
        # The verb of the line before.
        self.previous = None

    def first_to_hang(self):
        """Whether this launch hangs: the first of those that share the folder to come here, which marks it."""
        if not self.hanging:
            try:
                os.close(os.open(pathlib.Path(self.folder, "hung"), os.O_CREAT | os.O_EXCL | os.O_WRONLY))
            except FileExistsError:
                return False
            self.hanging = True
        return True

    def first_time(self, verb):
        seen = verb in self.first
        self.first.add(verb)
        return not seen

    def before(self, line, driver):
        """Does what the mode does to the line before the real driver sees it: False when the line is not to be passed
        on, as the wrapper answered it itself."""
        verb = line.split(" ", 1)[0].strip()
        mode = self.mode
        if mode == "crash-at-play" and verb == "play":
            os.kill(os.getpid(), signal.SIGSEGV)
        while mode == "hang-at-log" and verb == "log" and self.first_to_hang():
            # Stuck in the middle of the command, as a game that loops for ever would be, until the proof kills it.
            time.sleep(60)
        if self.killed and mode in ("exit-at-tap", "exit-at-play") and verb == mode.rsplit("-", 1)[1]:
            sys.exit(0)
        if mode == "exit-at-last-log" and verb == "log" and self.counted:
            sys.exit(0)
        self.counted |= line.strip() in ("stats", "play 1")
        if mode == "kill-at-tap" and self.killed and verb == "tap":
            os.kill(os.getpid(), signal.SIGKILL)
        if (mode == "drop-kill" and verb == "kill-after-writes" or mode == "swallow-kill-ms" and verb == "kill-after-ms"
                or mode == "drop-offer-when-killed" and self.killed and verb == "offer"):
            answered(line)
            return False
        if mode in ("malformed-at-log", "list-at-log") and verb == "log" and self.first_time("log"):
            driver.stdin.write(line)
            driver.stdin.flush()
            driver.stdout.readline()
            answer('{"ok":tru\n' if mode == "malformed-at-log" else "[1, 2]\n")
            return False
        previous, self.previous = self.previous, line.split()[:2]
        if mode == "drop-paying-tap" and self.killed and verb == "tap" and previous and (
                previous[0] == "kill-after-writes" or previous[0] == "store" and previous[1].endswith("current")):
            answered(line)
            return False
        if mode == "duplicate-answer" and verb == "log" and self.first_time("log"):
            driver.stdin.write(line)
            driver.stdin.flush()
            reply = driver.stdout.readline()
            answer(reply + reply)
            return False
        if mode == "late-kill-ms" and verb == "kill-after-ms":
            driver.stdin.write(f"kill-after-ms {float(line.split()[1]) + self.late_ms}\n")
            driver.stdin.flush()
            answer(json.dumps({**json.loads(driver.stdout.readline()), "command": line.strip()}) + "\n")
            return False
        if mode == "refuse-spends" and verb == "offer":
            self.offered = line.split()[1]
        if mode == "refuse-spends" and verb == "tap" and self.spend_shown:
            self.spend_shown = False
            answered(line)
            return False
        if mode == "credit-again" and verb == "launch" and self.delivering:
            again = self.order_again()
            if again:
                driver.stdin.write(f"put sandboxStore unconfirmed {json.dumps(again)}\n")
                driver.stdin.flush()
                driver.stdout.readline()
        if mode == "never-sell" and verb == "purchases":
            line = line.replace("approve", "cancel")
        if mode == "never-sell" and verb == "launch":
            driver.stdin.write("purchases cancel\n")
            driver.stdin.flush()
            driver.stdout.readline()
        return line

    def order_again(self):
        """The store's unconfirmed orders with its last sale once more, under an order of its own, or None."""
        folder = self.options[self.options.index("--data-dir") + 1]
        connection = sqlite3.connect(pathlib.Path(folder, "stores.sqlite"))
        try:
            row = connection.execute("SELECT data FROM stores WHERE name = 'sandboxStore'").fetchone()
        finally:
            connection.close()
        ledger = json.loads(row[0]) if row else {}
        if not ledger.get("sold"):
            return None
        return [*ledger.get("unconfirmed", []), {"productId": ledger["sold"][-1], "receipt": {"orderId": "again"}}]

    def after(self, line, reply):
        """What the mode makes of the real driver's answer."""
        words = line.split()
        if self.mode == "keep-the-life" and words[0] in ("play", "look"):
            told = json.loads(reply)
            self.won += told.get("won", 0) if words[0] == "play" else 0
            if words[0] == "look" and told.get("lives") is not None:
                told["lives"] -= self.won
            return json.dumps(told) + "\n"
        if self.mode == "refuse-spends" and words[0] == "store" and self.offered in ("lives", "booster", "page"):
            self.spend_shown = json.loads(reply).get("data", {}).get("user", {}).get("pp", 0) > 0
            self.offered = None
            return reply
        if words[0] != "store" or self.mode not in ("lie-about-gems", "hide-order"):
            return reply
        told = json.loads(reply)
        data = told.get("data", {})
        if self.mode == "lie-about-gems" and words[1].endswith("current") and "user" in data:
            data["user"]["pp"] = data["user"].get("pp", 0) + 100
        if self.mode == "hide-order" and words[1] == "sandboxStore":
            for orders in ("sold", "unconfirmed"):
                if data.get(orders):
                    data[orders].pop()
        return json.dumps(told) + "\n"

    def at_the_quit(self):
        while self.mode == "hang-at-quit":
            time.sleep(60)


def main():
    mode, real, *options = sys.argv[1:]
    folder = None
    late_ms = 0
    if mode in ("note-pids", "hang-at-log"):
        folder = real
        real, *options = options
    if mode == "late-kill-ms":
        late_ms = float(real)
        real, *options = options
    if mode == "switch":
        os.environ["QUARROW_DRIVE_FAULT"] = real
        real, *options = options
    driver = subprocess.Popen([real, *options], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1,
                              preexec_fn=die_with_the_wrapper)
    if mode == "note-pids":
        pathlib.Path(folder, f"{os.getpid()}").write_text(f"{driver.pid}\n")
    wrapper = Wrapper(mode, options, folder)
    wrapper.late_ms = late_ms
    report = mode == "report-at-quit"
    for line in sys.stdin:
        report |= mode == "report-at-delivery" and line.startswith("log-writes") and "delivery" in line
        wrapper.delivering |= line.startswith("log-writes") and "delivery" in line
        passed = wrapper.before(line, driver)
        if passed is False:
            continue
        driver.stdin.write(passed)
        driver.stdin.flush()
        if line.strip() == "quit":
            break
        reply = driver.stdout.readline()
        # A kill that the real driver carries out on itself is told before its end.
        while reply.startswith('{"killed"'):
            answer(reply)
            reply = driver.stdout.readline()
        if not reply:
            break
        answer(wrapper.after(line, reply))
    wrapper.at_the_quit()
    driver.stdin.close()
    answer(driver.stdout.read())
    status = driver.wait()
    if status < 0:
        # A kill that the real driver aimed at itself ends the wrapper the same way.
        os.kill(os.getpid(), -status)
    if report:
        print(REPORT, file=sys.stderr)
        sys.exit(1)
    if mode == "line-at-quit":
        print(ODD_LINE, file=sys.stderr)
    sys.exit(status)


if __name__ == "__main__":
    main()
