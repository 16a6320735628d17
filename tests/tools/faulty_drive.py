#!/usr/bin/env python3
"""A driver that passes every line to the real one and then fails as a broken game would, for the proofs' own test:

  faulty_drive.py crash-at-play REAL [OPTIONS]     dies by SIGSEGV at its first `play`
  faulty_drive.py report-at-delivery REAL [OPTIONS] a launch that logs its writes for a delivery ends with a sanitizer
                                                   report and status 1
  faulty_drive.py report-at-quit REAL [OPTIONS]     every launch ends so
  faulty_drive.py hang-at-log REAL [OPTIONS]        takes its first `log` and never answers it
"""
import ctypes
import os
import signal
import subprocess
import sys
import time

REPORT = "==1==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010"
PR_SET_PDEATHSIG = 1


def die_with_the_wrapper():
    # The real driver must not outlive a wrapper that the proof kills, or it would go on writing to the data folder.
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def main():
    mode, real, *options = sys.argv[1:]
    driver = subprocess.Popen([real, *options], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1,
                              preexec_fn=die_with_the_wrapper)
    report = mode == "report-at-quit"
    for line in sys.stdin:
        if mode == "crash-at-play" and line.startswith("play"):
            os.kill(os.getpid(), signal.SIGSEGV)
        while mode == "hang-at-log" and line.strip() == "log":
            # Stuck in the middle of the command, as a game that loops for ever would be, until the proof kills it.
            time.sleep(60)
        report |= mode == "report-at-delivery" and line.startswith("log-writes") and "delivery" in line
        driver.stdin.write(line)
        driver.stdin.flush()
        if line.strip() == "quit":
            break
        answer = driver.stdout.readline()
        if not answer:
            break
        sys.stdout.write(answer)
        sys.stdout.flush()
    driver.stdin.close()
    sys.stdout.write(driver.stdout.read())
    sys.stdout.flush()
    status = driver.wait()
    if status < 0:
        # A kill that the real driver aimed at itself ends the wrapper the same way.
        os.kill(os.getpid(), -status)
    if report:
        print(REPORT, file=sys.stderr)
        sys.exit(1)
    sys.exit(status)


if __name__ == "__main__":
    main()
