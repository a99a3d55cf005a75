"""What the AT-SPI checks share: starting the program, finding its objects, listening for its
events, typing on the X display, and calls that must answer within a bound."""

import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

APPLICATION = "biocompat"


class CheckFailed(Exception):
    pass


class Checks:
    """Collects failures, so that one run reports all of them."""

    def __init__(self):
        self.failures = []

    def expect(self, condition, what):
        if not condition:
            self.failures.append(what)
            print("FAIL:", what, flush=True)
        return condition

    def equal(self, actual, expected, what):
        return self.expect(actual == expected, f"{what}: {actual!r}, expected {expected!r}")

    def report(self):
        if self.failures:
            print(f"{len(self.failures)} check(s) failed", flush=True)
            return 1
        print("all checks passed", flush=True)
        return 0


def pump(seconds):
    """Runs the event loop for a while, so that events reach their listeners."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(condition, seconds, step=0.05):
    end = time.monotonic() + seconds
    while True:
        pump(0)
        result = condition()
        if result or time.monotonic() >= end:
            return result
        time.sleep(step)


def find_application(seconds=10):
    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            child = desktop.getChildAtIndex(index)
            if child is not None and child.name == APPLICATION:
                return child
        return None

    return wait_for(look, seconds, step=0.1)


def descendants(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, predicate):
    return next((o for o in descendants(root) if predicate(o)), None)


def named(root, name):
    return find(root, lambda o: o.name == name)


def states(accessible):
    return set(accessible.getState().getStates())


def labels_of(accessible):
    """The texts of the objects that label this one."""
    texts = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for index in range(relation.getNTargets()):
                texts.append(relation.getTarget(index).name)
    return texts


def key(*names):
    """Presses keys on the X display, where the program's window has the keyboard."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "60", *names], check=True)


def timed(call, bound, what):
    """Calls and measures; a call that takes longer than the bound fails the check run."""
    start = time.monotonic()
    try:
        result = call()
    except Exception as error:  # a timeout of the bus call, or the program gone
        raise CheckFailed(f"{what} gave no answer: {error}") from error
    took = time.monotonic() - start
    if took > bound:
        raise CheckFailed(f"{what} took {took:.2f} s, more than {bound} s")
    return result


class EventLog:
    """Events of the program's objects, as a screen reader receives them."""

    def __init__(self, *kinds):
        self.events = []
        self.kinds = kinds
        pyatspi.Registry.registerEventListener(self._record, *kinds)

    def _record(self, event):
        try:
            self.events.append((event.type, event.detail1, event.source, event.source.name,
                                event.source.getRole()))
        except Exception:  # an object gone meanwhile
            pass

    def take(self):
        pump(0)
        taken, self.events = self.events, []
        return taken

    def gather(self, enough, seconds=5.0, settle=0.7):
        """What came of one action: the events until enough(events) holds or the time is up,
        and those of a short while more, for any that should not have come."""
        wait_for(lambda: enough(self.events), seconds)
        pump(settle)
        return self.take()

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, *self.kinds)


def start_program(program):
    process = subprocess.Popen([program])
    application = find_application()
    if application is None:
        process.kill()
        raise CheckFailed("the program did not appear on the accessibility bus within 10 s")
    return process, application


def stop_program(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
