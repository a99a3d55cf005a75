#!/usr/bin/python3
"""One scripted session of the program with the Orca screen reader, as a blind user has it.

  orca-session.py PROGRAM LOG_DIR

The program starts first, with accessibility off; then Orca, which turns it on. Keys go to the
program's window on the X display; what Orca would say comes from its debug log, which it
writes with a time stamp on every line. Each step is given the time to be spoken, and once
Orca has ended, what it said is matched to the steps by those times. The session passes when
Orca says the verdict after each run and nothing of it after a failed one, the fields' whole
values, the texts of the error box and of the reminder, and the program answers throughout.
Run it in a private session (a11y-session.sh --off)."""

import datetime
import os
import re
import subprocess
import sys
import time

from atspi_client import Checks, CheckFailed, find_application, key, stop_program, timed

SPOKEN = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*(?:\{.*\})?\s*$")
VERDICT = "Ваши биоритмы гармоничны по :"
NO_HARMONY = "Ваши биоритмы не гармоничны ни по одному из циклов"
# Enough for Orca to react and speak, also on a loaded machine.
STEP_SECONDS = 3.0


def seconds_of_day(hours, minutes, seconds):
    return int(hours) * 3600 + int(minutes) * 60 + float(seconds)


def now():
    moment = datetime.datetime.now()
    return seconds_of_day(moment.hour, moment.minute, f"{moment.second}.{moment.microsecond:06}")


def use_silent_speech():
    """The speech server's dummy output: there is no sound device, and what Orca would say is
    in its log anyway. The session's configuration folder is a scratch one."""
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "speechd.conf"), "w") as conf:
        conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')


def spoken(log):
    """Everything Orca said, each with the second of the day it said it."""
    said = []
    with open(log, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            match = SPOKEN.match(line.rstrip("\n"))
            if match:
                said.append((seconds_of_day(*match.groups()[:3]), match.group(4)))
    return said


# Each step: its name, the keys it presses, what Orca must say, what it must never say alone,
# and what it must not say at all.
# Entering a field selects its text, which Orca reads whole with the field: "1955 selected".
STEPS = [
    ("Orca's start", [], ["Запуск расчета"], [], []),
    ("run with the default dates", ["Return"], [VERDICT, "T1/4  T2/4"], [], []),
    # A failed run hides the verdict: nothing of it is said again, neither with the error box
    # nor when the box has gone.
    ("a blank after partner 1's day", ["Tab", "8", "space", "shift+Tab"], ["Запуск расчета"],
     [], []),
    ("run with the blank", ["Return"], ["'8 ' is not a valid integer value."], [],
     [VERDICT, "T1/4"]),
    ("close the box of the blank", ["Return"], ["Запуск расчета"], [], [VERDICT, "T1/4"]),
    ("partner 1's day again", ["Tab", "0", "8", "shift+Tab"], ["Запуск расчета"], [],
     [VERDICT, "T1/4"]),
    ("Tab to the first field", ["Tab"], ["Партнер № 1, Число", "08 selected"], [], []),
    ("Tab", ["Tab"], ["Партнер № 1, Месяц", "02 selected"], [], []),
    ("Tab", ["Tab"], ["Партнер № 1, Год", "1955 selected"], [], []),
    ("Ctrl+Left in the year", ["End", "ctrl+Left"], ["1955"], ["195", "5"], []),
    ("Ctrl+Right to the end of the year", ["ctrl+Right"], ["1955"], ["195", "5"], []),
    ("Tab", ["Tab"], ["Партнер № 2, Число", "22 selected"], [], []),
    ("Tab", ["Tab"], ["Партнер № 2, Месяц", "11 selected"], [], []),
    ("Tab", ["Tab"], ["Партнер № 2, Год", "1959 selected"], [], []),
    ("Tab", ["Tab"], ["Выход"], [], []),
    ("Tab back to the start button", ["Tab"], ["Запуск расчета"], [], []),
    # Partner 2 one day after partner 1: no cycle in harmony.
    ("back to partner 2's day", ["shift+Tab"] * 4, ["Партнер № 2, Число"], [], []),
    ("partner 2's day", ["0", "9", "Tab"], ["Партнер № 2, Месяц"], [], []),
    ("partner 2's month", ["0", "2", "Tab"], ["Партнер № 2, Год"], [], []),
    ("partner 2's year", ["1", "9", "5", "5", "Tab", "Tab"], ["Запуск расчета"], [], []),
    ("no-harmony run", ["Return"], [NO_HARMONY], [], []),
    ("the same run again", ["Return"], [NO_HARMONY], [], []),
    ("a letter in the day", ["Tab", "x", "shift+Tab"], ["Запуск расчета"], [], []),
    ("run with the letter", ["Return"], ["'x' is not a valid integer value."], [], []),
    ("close the error box", ["Return"], ["Запуск расчета"], [], []),
    ("empty the day", ["Tab", "BackSpace"], ["Сначала введите данные"], [], []),
    ("close the reminder", ["Return"], ["Партнер № 1, Число"], [], []),
    ("the day again", ["0", "8", "shift+Tab"], ["Запуск расчета"], [], []),
    ("run after the boxes", ["Return"], [NO_HARMONY], [], []),
]


def main():
    program, log_dir = sys.argv[1], sys.argv[2]
    os.makedirs(log_dir, exist_ok=True)
    log = os.path.join(log_dir, "orca-debug.log")
    prefs = os.path.join(log_dir, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    use_silent_speech()
    checks = Checks()
    # Orca runs once per user; the session never stops one that someone is using.
    if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                      stdout=subprocess.DEVNULL).returncode == 0:
        print("An Orca of this user is running already; stop it to run the session.")
        return 1

    process = subprocess.Popen([program])
    time.sleep(1.0)
    # The first step is Orca's start: what it says on finding the window.
    starts = [now()]
    with open(os.path.join(log_dir, "orca.err"), "w") as errors:
        orca = subprocess.Popen(["orca", "--debug-file", log, "-u", prefs],
                                stdout=subprocess.DEVNULL, stderr=errors)
    try:
        application = find_application(15)
        if not checks.expect(application is not None,
                             "the program found once Orca turned accessibility on"):
            return checks.report()
        time.sleep(STEP_SECONDS)
        for index, (name, keys, _, _, _) in enumerate(STEPS):
            if index > 0:
                starts.append(now())
                key(*keys)
            time.sleep(STEP_SECONDS)
            checks.equal(timed(lambda: application.name, 2.0, f"the program after {name}"),
                         "biocompat", f"the program answers after {name!r}")
        checks.expect(orca.poll() is None, "Orca still running at the end")
    except CheckFailed as failure:
        checks.expect(False, str(failure))
    finally:
        stop_program(orca)
        stop_program(process)

    said = spoken(log)
    ends = starts[1:] + [float("inf")]
    for (name, _, wanted, unwanted, never), start, end in zip(STEPS, starts, ends):
        texts = [text for moment, text in said if start <= moment < end]
        print(f"{name}: {texts}", flush=True)
        for text in wanted:
            checks.expect(any(text in t for t in texts), f"{name}: Orca said {text!r}")
        for text in unwanted:
            checks.expect(text not in [t.strip(" .") for t in texts],
                          f"{name}: Orca never said {text!r} alone")
        for text in never:
            checks.expect(not any(text in t for t in texts), f"{name}: Orca never said {text!r}")
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
