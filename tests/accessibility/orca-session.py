#!/usr/bin/python3
"""One scripted session of the program with the Orca screen reader, as a blind user has it.

  orca-session.py PROGRAM LOG_DIR

The program starts first, with accessibility off; then Orca, which turns it on. Keys go to the
program's window on the X display; what Orca would say comes from its debug log, which it
writes with a time stamp on every line, here into a terminal, so that each line comes as Orca
writes it. Each step presses its keys one at a time, each once Orca is silent, waits for what
it must hear and then for Orca to fall silent; what Orca said is matched to the steps by its
time stamps. The session passes when Orca says the verdict after each run, the fields' whole
values, the texts of the error box and of the reminder, and the program answers throughout.
Run it in a private session (a11y-session.sh --off)."""

import os
import select
import subprocess
import sys
import threading
import time
import tty

from atspi_client import Checks, CheckFailed, find_application, key, stop_program, timed
from orca_speech import SPOKEN, now, seconds_of_day, use_silent_speech

VERDICT = "Ваши биоритмы гармоничны по :"
NO_HARMONY = "Ваши биоритмы не гармоничны ни по одному из циклов"
# The steps that close a box after a failed run: the result area is empty, so no verdict, the
# last one shown before, may be read.
FAILED_RUN_ENDS = ("close the error box", "close the reminder")
# The longest a step may take to be spoken, on a loaded machine.
STEP_LIMIT_SECONDS = 30.0
# Orca silent this long after a step's words: it has said all it says to the step.
QUIET_SECONDS = 2.0
# Each key of a step comes once Orca has been silent this long after the one before, at most
# KEY_LIMIT_SECONDS (see press).
KEY_QUIET_SECONDS = 0.5
KEY_LIMIT_SECONDS = 10.0
# The longest the program's window may take to show, and Orca to start and speak.
START_LIMIT_SECONDS = 60.0


class Speech:
    """What Orca says, each with the second of the day it said it, as it says it: its debug
    log goes to a terminal, where Python writes every line at once, and from there to LOG."""

    def __init__(self, log):
        self.said = []
        self._changed = threading.Condition()
        self._ending = threading.Event()
        self._terminal, orca_side = os.openpty()
        tty.setraw(orca_side)
        self.device = os.ttyname(orca_side)
        self._orca_side = orca_side
        self._reader = threading.Thread(target=self._read, args=(log,), daemon=True)
        self._reader.start()

    def _read(self, log):
        pending = b""
        with open(log, "wb") as copy:
            while True:
                if not select.select([self._terminal], [], [], 0.5)[0]:
                    if self._ending.is_set():
                        return
                    continue
                chunk = os.read(self._terminal, 65536)
                copy.write(chunk)
                copy.flush()
                pending += chunk
                *lines, pending = pending.split(b"\n")
                with self._changed:
                    for line in lines:
                        match = SPOKEN.match(line.decode("utf-8", errors="replace").rstrip("\r"))
                        if match:
                            self.said.append((seconds_of_day(*match.groups()[:3]), match.group(4)))
                    self._changed.notify_all()

    def wait_for(self, wanted, since, seconds):
        """Waits until Orca has said each of the wanted texts since the moment given."""
        def heard():
            texts = [text for moment, text in self.said if moment >= since]
            return all(any(w in t for t in texts) for w in wanted)

        with self._changed:
            return self._changed.wait_for(heard, seconds)

    def wait_for_more(self, count, seconds):
        """Waits until Orca has said more than the count of things."""
        with self._changed:
            return self._changed.wait_for(lambda: len(self.said) > count, seconds)

    def wait_for_quiet(self, quiet, seconds):
        """Waits until Orca has said nothing for the quiet seconds, at most the given time."""
        end = time.monotonic() + seconds
        with self._changed:
            while True:
                count = len(self.said)
                left = end - time.monotonic()
                if left <= 0 or not self._changed.wait_for(lambda: len(self.said) > count,
                                                           min(quiet, left)):
                    return

    def close(self):
        """Once Orca has ended: takes the rest of what it wrote."""
        self._ending.set()
        self._reader.join(10)
        os.close(self._orca_side)
        os.close(self._terminal)


def press(keys, speech):
    """Presses a key or a chord (ctrl+Left) as a person does, then waits for Orca to fall
    silent. Orca reads a caret move as a word or a character by the last key it was told of
    when the move's event comes to it; a chord let go at once, as xdotool does, was on a loaded
    machine let go before that, and Orca read ctrl+Left as a move by one character. The
    modifiers are held until Orca has said something of the key. Keys pressed while Orca still
    reacts to the one before likewise reached it after the caret or the focus had moved."""
    *modifiers, last = keys.split("+")
    if modifiers:
        subprocess.run(["xdotool", "keydown", *modifiers], check=True)
        speech.wait_for_quiet(KEY_QUIET_SECONDS, KEY_LIMIT_SECONDS)
        count = len(speech.said)
        subprocess.run(["xdotool", "key", last], check=True)
        speech.wait_for_more(count, KEY_LIMIT_SECONDS)
        subprocess.run(["xdotool", "keyup", *modifiers], check=True)
    else:
        key(keys)
    speech.wait_for_quiet(KEY_QUIET_SECONDS, KEY_LIMIT_SECONDS)


def wait_for_window(seconds):
    """Waits for the program's main window on the X display."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "biocompat"],
                          stdout=subprocess.DEVNULL).returncode == 0:
            return True
        time.sleep(0.1)
    return False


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
    program, log_dir = sys.argv[1], os.path.abspath(sys.argv[2])
    os.makedirs(log_dir, exist_ok=True)
    prefs = os.path.join(log_dir, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    use_silent_speech()
    checks = Checks()

    process = subprocess.Popen([program])
    if not checks.expect(wait_for_window(START_LIMIT_SECONDS),
                         f"the program's window shown within {START_LIMIT_SECONDS:.0f} s"):
        stop_program(process)
        return checks.report()
    speech = Speech(os.path.join(log_dir, "orca-debug.log"))
    # The first step is Orca's start: what it says on finding the window.
    starts = [now()]
    with open(os.path.join(log_dir, "orca.err"), "w") as errors:
        orca = subprocess.Popen(["orca", "--debug-file", speech.device, "-u", prefs],
                                stdout=subprocess.DEVNULL, stderr=errors)
    try:
        application = find_application(START_LIMIT_SECONDS)
        if not checks.expect(application is not None,
                             "the program found once Orca turned accessibility on"):
            return checks.report()
        for index, (name, keys, wanted, _) in enumerate(STEPS):
            if index > 0:
                starts.append(now())
                for pressed in keys:
                    press(pressed, speech)
            limit = START_LIMIT_SECONDS if index == 0 else STEP_LIMIT_SECONDS
            if not speech.wait_for(wanted, starts[-1], limit):
                print(f"{name}: not all of {wanted} said within {limit:.0f} s", flush=True)
                if orca.poll() is not None or index == 0:
                    # Nothing more will be said: the session ends here.
                    checks.expect(False, f"Orca running and speaking at {name!r}")
                    break
            speech.wait_for_quiet(QUIET_SECONDS, STEP_LIMIT_SECONDS)
            checks.equal(timed(lambda: application.name, 2.0, f"the program after {name}"),
                         "biocompat", f"the program answers after {name!r}")
        checks.expect(orca.poll() is None, "Orca still running at the end")
    except CheckFailed as failure:
        checks.expect(False, str(failure))
    finally:
        stop_program(orca)
        stop_program(process)
        speech.close()

    ends = starts[1:] + [float("inf")]
    for (name, _, wanted, unwanted), start, end in zip(STEPS, starts, ends):
        texts = [text for moment, text in speech.said if start <= moment < end]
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
