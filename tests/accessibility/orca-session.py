#!/usr/bin/python3
"""One scripted session of the program with the Orca screen reader, as a blind user has it.

  orca-session.py PROGRAM LOG_DIR

The program starts first, with accessibility off; then Orca, which turns it on. Keys go to the
program's window on the X display; what Orca would say comes from its debug log, which it
writes with a time stamp on every line. Each step is given the time to be spoken, and once
Orca has ended, what it said is matched to the steps by those times. The session passes when
Orca says the verdict after each run, the fields' whole values, the texts of the error box and
of the reminder, and the program answers throughout. Run it in a private session
(a11y-session.sh --off)."""

import os
import subprocess
import sys
import time

from atspi_client import Checks, CheckFailed, find_application, key, stop_program, timed
from orca_speech import now, orca_running, spoken, start_orca, use_silent_speech

VERDICT = "Ваши биоритмы гармоничны по :"
NO_HARMONY = "Ваши биоритмы не гармоничны ни по одному из циклов"
# The steps that close a box after a failed run: the result area is empty, so no verdict, the
# last one shown before, may be read.
FAILED_RUN_ENDS = ("close the error box", "close the reminder")
# Enough for Orca to react and speak, also on a loaded machine.
STEP_SECONDS = 3.0


# Each step: its name, the keys it presses, what Orca must say, what it must never say alone.
# Entering a field selects its text, which Orca reads whole with the field: "1955 selected".
STEPS = [
    ("Orca's start", [], ["Запуск расчета"], []),
    ("run with the default dates", ["Return"], [VERDICT, "T1/4  T2/4"], []),
    ("Tab to the first field", ["Tab"], ["Партнер № 1, Число", "08 selected"], []),
    ("Tab", ["Tab"], ["Партнер № 1, Месяц", "02 selected"], []),
    ("Tab", ["Tab"], ["Партнер № 1, Год", "1955 selected"], []),
    ("Ctrl+Left in the year", ["End", "ctrl+Left"], ["1955"], ["195", "5"]),
    ("Ctrl+Right to the end of the year", ["ctrl+Right"], ["1955"], ["195", "5"]),
    ("Tab", ["Tab"], ["Партнер № 2, Число", "22 selected"], []),
    ("Tab", ["Tab"], ["Партнер № 2, Месяц", "11 selected"], []),
    ("Tab", ["Tab"], ["Партнер № 2, Год", "1959 selected"], []),
    ("Tab", ["Tab"], ["Выход"], []),
    ("Tab back to the start button", ["Tab"], ["Запуск расчета"], []),
    # Partner 2 one day after partner 1: no cycle in harmony.
    ("back to partner 2's day", ["shift+Tab"] * 4, ["Партнер № 2, Число"], []),
    ("partner 2's day", ["0", "9", "Tab"], ["Партнер № 2, Месяц"], []),
    ("partner 2's month", ["0", "2", "Tab"], ["Партнер № 2, Год"], []),
    ("partner 2's year", ["1", "9", "5", "5", "Tab", "Tab"], ["Запуск расчета"], []),
    ("no-harmony run", ["Return"], [NO_HARMONY], []),
    ("the same run again", ["Return"], [NO_HARMONY], []),
    ("a letter in the day", ["Tab", "x", "shift+Tab"], ["Запуск расчета"], []),
    ("run with the letter", ["Return"], ["'x' is not a valid integer value."], []),
    ("close the error box", ["Return"], ["Запуск расчета"], []),
    ("empty the day", ["Tab", "BackSpace"], ["Сначала введите данные"], []),
    ("close the reminder", ["Return"], ["Партнер № 1, Число"], []),
    ("the day again", ["0", "8", "shift+Tab"], ["Запуск расчета"], []),
    ("run after the boxes", ["Return"], [NO_HARMONY], []),
]


def main():
    program, log_dir = sys.argv[1], sys.argv[2]
    os.makedirs(log_dir, exist_ok=True)
    use_silent_speech()
    checks = Checks()
    if orca_running():
        print("An Orca of this user is running already; stop it to run the session.")
        return 1

    process = subprocess.Popen([program])
    time.sleep(1.0)
    # The first step is Orca's start: what it says on finding the window.
    starts = [now()]
    orca, log = start_orca(log_dir)
    try:
        application = find_application(15)
        if not checks.expect(application is not None,
                             "the program found once Orca turned accessibility on"):
            return checks.report()
        time.sleep(STEP_SECONDS)
        for index, (name, keys, _, _) in enumerate(STEPS):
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
    for (name, _, wanted, unwanted), start, end in zip(STEPS, starts, ends):
        texts = [text for moment, text in said if start <= moment < end]
        print(f"{name}: {texts}", flush=True)
        for text in wanted:
            checks.expect(any(text in t for t in texts), f"{name}: Orca said {text!r}")
        for text in unwanted:
            checks.expect(text not in [t.strip(" .") for t in texts],
                          f"{name}: Orca never said {text!r} alone")
        if name in FAILED_RUN_ENDS:
            checks.expect(not any(VERDICT in t or NO_HARMONY in t for t in texts),
                          f"{name}: Orca said no verdict after the failed run")
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
