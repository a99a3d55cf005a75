"""What the Orca sessions share: Orca started silently with its debug log, and what it said,
read from that log with the time of day of each utterance, after the session or while it runs."""

import datetime
import os
import re
import subprocess
import time

SPOKEN = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*(?:\{.*\})?\s*$")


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


def orca_running():
    """Orca runs once per user; a session never stops one that someone is using."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          stdout=subprocess.DEVNULL).returncode == 0


def start_orca(log_dir, live_log=False):
    """Orca with its debug log in log_dir and its settings in a folder there. With live_log the
    log is written line by line, so that what Orca says can be waited for while it runs."""
    log = os.path.join(log_dir, "orca-debug.log")
    # An earlier session's log would be read as this one's until Orca truncates it.
    if os.path.exists(log):
        os.remove(log)
    prefs = os.path.join(log_dir, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    if live_log:
        # Orca opens its debug log block-buffered, and loads this file from its settings folder.
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as customizations:
            customizations.write("from orca import debug\n"
                                 "debug.debugFile.reconfigure(line_buffering=True)\n")
    with open(os.path.join(log_dir, "orca.err"), "w") as errors:
        orca = subprocess.Popen(["orca", "--debug-file", log, "-u", prefs],
                                stdout=subprocess.DEVNULL, stderr=errors)
    return orca, log


def spoken(log):
    """Everything Orca said, each with the second of the day it said it."""
    said = []
    with open(log, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            match = SPOKEN.match(line.rstrip("\n"))
            if match:
                said.append((seconds_of_day(*match.groups()[:3]), match.group(4)))
    return said


class LiveSpeech:
    """What Orca says while it runs, from its line-buffered debug log."""

    def __init__(self, log):
        self.log = log
        self.said = []
        self.offset = 0
        self.partial = ""
        self.last_moment = now()

    def read(self):
        if not os.path.exists(self.log):
            return
        if os.path.getsize(self.log) < self.offset:
            # Truncated by a new writer: what it writes starts again at the beginning.
            self.offset = 0
            self.partial = ""
        with open(self.log, encoding="utf-8", errors="replace") as lines:
            lines.seek(self.offset)
            text = lines.read()
            self.offset = lines.tell()
        lines = (self.partial + text).split("\n")
        self.partial = lines.pop()
        if lines:
            self.last_moment = now()
        for line in lines:
            match = SPOKEN.match(line)
            if match:
                self.said.append((seconds_of_day(*match.groups()[:3]), match.group(4)))

    def since(self, moment):
        self.read()
        return [text for when, text in self.said if when >= moment]

    def wait_for(self, moment, condition, seconds):
        """Waits until condition(utterances since moment) holds; returns whether it did."""
        end = time.monotonic() + seconds
        while True:
            if condition(self.since(moment)):
                return True
            if time.monotonic() >= end:
                return False
            time.sleep(0.05)

    def wait_for_quiet(self, quiet, seconds):
        """Waits until Orca has logged nothing for quiet seconds, at most seconds in all: what
        it says after the awaited utterance (a repetition, a stale text) has come by then."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.read()
            if now() - self.last_moment >= quiet:
                return True
            time.sleep(0.05)
        return False
