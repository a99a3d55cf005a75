#!/usr/bin/python3
"""One scripted session of the page with the Orca screen reader, as a blind user has it.

  orca-session-web.py SITE_FOLDER LOG_DIR

Orca starts first; then Debian's Chromium, in a real window, opens the page served on
127.0.0.1. Keys go to Chromium's window on the X display; what Orca says comes from its debug
log, read while the session runs. Each step waits for what it must hear, then until Orca has
been quiet for a while, so that a repetition or a stale text is heard too. A screenshot of
each step goes to LOG_DIR. Run it in a private session with accessibility on
(a11y-session.sh)."""

import json
import os
import re
import subprocess
import sys
import time

from atspi_client import Checks, key, stop_program
from orca_speech import LiveSpeech, now, orca_running, start_orca, use_silent_speech

HERE = os.path.dirname(os.path.abspath(__file__))
VERDICT = "Ваши биоритмы гармоничны по :"
DEFAULT_VERDICT = "Ваши биоритмы гармоничны по : T1/4 T2/4"
NO_HARMONY = "Ваши биоритмы не гармоничны ни по одному из циклов"
START = "Запуск расчета push button"
# The window's name, its caption, as the desktop says it when the window gets the keyboard; the
# legend's title begins with the same word.
WINDOW = re.compile(r"\bСовместимость(?! партнеров)")
# The column headings, as they stand from left to right.
COLUMNS = ["Число", "Месяц", "Год"]
ERROR_TEXT = "'8 ' is not a valid integer value."
REMINDER_TEXT = "Сначала введите данные"
ENDED = "Программа завершена."
# What a box must never be read as, and what the page's frame must never add: the close box,
# an empty status bar, Chromium's own offers.
NOISE = ["Закрыть", "statusbar", "Translate"]
# Bounds, not pauses: a step waits as long for what it must hear, and as long for Orca to be
# quiet for QUIET seconds once it has.
HEAR_SECONDS = 15.0
QUIET = 1.5
SETTLE_SECONDS = 10.0


def step(name, keys, wanted, unwanted=(), once=(), in_order=()):
    """keys pressed; then, in what Orca says until it is quiet, every text of wanted (a string
    or a pattern), none of unwanted, each of once exactly once, and those of in_order that are
    said in that order."""
    return (name, keys, list(wanted), list(unwanted) + NOISE, list(once), list(in_order))


# A box's role as Orca names it: a modal dialog of the page is a "dialog", where the desktop's
# message box is an "alert".
BOX_ROLE = re.compile(r"\b(alert|dialog)\b")


def box_read_once(text):
    """A box is read once, as a box, with its caption, its exact text and its button."""
    return {"wanted": [BOX_ROLE, "biocompat", text, "OK push button"],
            "once": [BOX_ROLE, text, "OK push button"]}


def closed_box(name, keys, focused):
    """A closed box says where the focus is back, and no verdict: the run failed."""
    return step(name, keys, focused, unwanted=[VERDICT, NO_HARMONY, "alert"])


STEPS = [
    # Orca reads a page as it loads, from the top or from the focus on, as the user has set it
    # (Say All on load); the page only has its say in what is read and in which order.
    step("the page's load", [], [START], in_order=COLUMNS),
    step("run with the default dates", ["Return"], [DEFAULT_VERDICT],
         unwanted=[START], once=[VERDICT]),
    step("the same run again", ["Return"], [DEFAULT_VERDICT], unwanted=[START], once=[VERDICT]),
    step("Tab to the first field", ["Tab"], ["Партнер № 1, Число entry 08 selected"]),
    step("Tab", ["Tab"], ["Партнер № 1, Месяц entry 02 selected"]),
    step("Tab", ["Tab"], ["Партнер № 1, Год entry 1955 selected"]),
    step("Tab", ["Tab"], ["Партнер № 2, Число entry 22 selected"]),
    step("Tab", ["Tab"], ["Партнер № 2, Месяц entry 11 selected"]),
    step("Tab", ["Tab"], ["Партнер № 2, Год entry 1959 selected"]),
    step("Tab", ["Tab"], ["Выход push button"]),
    step("Tab back to the start button", ["Tab"], [START]),
    # Partner 2 one day after partner 1: no cycle in harmony.
    step("back to partner 2's day", ["shift+Tab"] * 4, ["Партнер № 2, Число"]),
    step("9.2.1955 for partner 2", ["0", "9", "Tab", "0", "2", "Tab", "1", "9", "5", "5",
                                    "Tab", "Tab"], [START]),
    step("the run with no harmony", ["Return"], [NO_HARMONY], unwanted=[START, VERDICT],
         once=[NO_HARMONY]),
    step("partner 2's dates back", ["shift+Tab"] * 4 + ["2", "2", "Tab", "1", "1", "Tab", "1",
                                                         "9", "5", "9", "Tab", "Tab"], [START]),
    step("the verdict again", ["Return"], [DEFAULT_VERDICT], unwanted=[START, NO_HARMONY],
         once=[VERDICT]),
    step("\"8 \" in partner 1's day", ["Tab", "8", "space", "shift+Tab"], [START]),
    step("run with \"8 \"", ["Return"], **box_read_once(ERROR_TEXT)),
    closed_box("close the error box", ["Return"], [WINDOW, START]),
    # The result area is empty after a failed run: nothing in the window says a verdict.
    step("read the whole window after the failed run", ["ctrl+Home", "KP_Add"], ["Выход"],
         unwanted=[VERDICT, NO_HARMONY]),
    step("back to the start button", ["Tab"], [START]),
    step("empty partner 1's day", ["Tab", "BackSpace", "BackSpace"],
         **box_read_once(REMINDER_TEXT)),
    closed_box("close the reminder", ["Return"], [WINDOW, "Партнер № 1, Число entry"]),
    step("the day again", ["0", "8", "shift+Tab"], [START]),
    step("run after the boxes", ["Return"], [DEFAULT_VERDICT], unwanted=[START],
         once=[VERDICT]),
    # Orca's Say All from the top: the window as it is seen, row by row.
    step("read the whole window", ["ctrl+Home", "KP_Add"],
         ["Совместимость heading", "космобиоритмам"] + COLUMNS + [DEFAULT_VERDICT, "Выход"],
         in_order=["Совместимость heading", "Совместимость партнеров по космобиоритмам"] + COLUMNS
         + [DEFAULT_VERDICT, "Выход"]),
    # Say All leaves the focus at the top of the page; Tab goes to the start button.
    step("back to «Выход»", ["Tab", "shift+Tab"], ["Выход push button"]),
    step("«Выход»", ["Return"], [ENDED], once=[ENDED]),
]


def serve(site):
    server = subprocess.Popen(["python3", os.path.join(HERE, "../../scripts/serve-site.py"), site],
                              stdout=subprocess.PIPE, text=True)
    return server, server.stdout.readline().strip()


def start_chromium(address, log_dir):
    """Debian's Chromium in a window of its own, with a fresh profile, its accessibility on
    for the page's content too, and nothing that would ask the user something first: no
    offer to translate a Russian page."""
    profile = os.path.join(log_dir, "chromium-profile")
    os.makedirs(os.path.join(profile, "Default"), exist_ok=True)
    with open(os.path.join(profile, "Default", "Preferences"), "w") as preferences:
        json.dump({"translate": {"enabled": False},
                   "intl": {"accept_languages": "ru,en-US,en"}}, preferences)
    with open(os.path.join(log_dir, "chromium.err"), "w") as errors:
        return subprocess.Popen(
            ["chromium", "--no-sandbox", "--test-type", "--disable-gpu", "--disable-dev-shm-usage",
             "--force-renderer-accessibility", "--no-first-run", "--no-default-browser-check",
             "--password-store=basic", "--disable-background-networking", "--disable-sync",
             "--disable-component-update", "--disable-features=Translate,MediaRouter",
             f"--user-data-dir={profile}",
             "--window-position=0,0", "--window-size=1000,600", "--new-window", address],
            stdout=subprocess.DEVNULL, stderr=errors)


def screenshot(log_dir, index, name):
    slug = "".join(c if c.isalnum() else "-" for c in name.lower()).strip("-")
    subprocess.run(["import", "-window", "root",
                    os.path.join(log_dir, f"step-{index:02}-{slug[:40]}.png")], check=False)


def found(wanted, said):
    if isinstance(wanted, str):
        return wanted in said
    return wanted.search(said) is not None


def check_step(checks, name, said, wanted, unwanted, once, in_order):
    for text in wanted:
        checks.expect(found(text, said), f"{name}: Orca said {getattr(text, 'pattern', text)!r}")
    for text in unwanted:
        checks.expect(text not in said, f"{name}: Orca never said {text!r}")
    for text in once:
        count = said.count(text) if isinstance(text, str) else len(text.findall(said))
        checks.expect(count == 1, f"{name}: Orca said {getattr(text, 'pattern', text)!r} once, "
                                  f"not {count} times")
    places = [place for place in (said.find(text) for text in in_order) if place >= 0]
    checks.expect(places == sorted(places), f"{name}: Orca said {in_order} in this order")


def spoken_together(texts):
    """One step's utterances as one text, its spaces as Orca speaks them."""
    return re.sub(r"\s+", " ", " ".join(t.strip() for t in texts))


def main():
    site, log_dir = sys.argv[1], sys.argv[2]
    os.makedirs(log_dir, exist_ok=True)
    use_silent_speech()
    checks = Checks()
    if orca_running():
        print("An Orca of this user is running already; stop it to run the session.")
        return 1

    server, address = serve(site)
    orca, log = start_orca(log_dir, live_log=True)
    speech = LiveSpeech(log)
    browser = None
    try:
        # Orca is ready when it has said that it started.
        checks.expect(speech.wait_for(0, lambda said: any("Screen reader on" in t for t in said),
                                      HEAR_SECONDS), "Orca started")
        for index, (name, keys, wanted, unwanted, once, in_order) in enumerate(STEPS):
            start = now()
            if index == 0:
                browser = start_chromium(address, log_dir)
            else:
                key(*keys)
            heard = speech.wait_for(start, lambda texts: all(found(w, spoken_together(texts))
                                                             for w in wanted), HEAR_SECONDS)
            speech.wait_for_quiet(QUIET, SETTLE_SECONDS)
            texts = speech.since(start)
            print(f"{name}: {texts}", flush=True)
            screenshot(log_dir, index, name)
            check_step(checks, name, spoken_together(texts), wanted, unwanted, once, in_order)
            if not heard:
                checks.expect(False, f"{name}: what was awaited not heard within {HEAR_SECONDS} s")
        checks.expect(orca.poll() is None, "Orca still running at the end")
    finally:
        for process in (browser, orca, server):
            if process is not None:
                stop_program(process)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
