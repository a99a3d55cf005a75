#!/usr/bin/python3
"""The program as a screen reader meets it, from outside, over AT-SPI.

  atspi-check.py PROGRAM window        the tree, tab order, announcements, boxes, field texts
  atspi-check.py PROGRAM enabled-later accessibility turned on after the program started

Run it in a private session (a11y-session.sh, with --off for enabled-later); it starts the
program itself."""

import os
import subprocess
import sys

from atspi_client import (CheckFailed, Checks, EventLog, find_application, key, labels_of,
                          named, pump, start_program, states, stop_program, timed, wait_for)
import pyatspi

HERE = os.path.dirname(os.path.abspath(__file__))

HEADING = "Ваши биоритмы гармоничны по : "
NO_HARMONY = "Ваши биоритмы не гармоничны ни по одному из циклов"
# The default dates' verdict as a reader says it: the heading, then the result line, both
# without the blanks that place them.
DEFAULT_VERDICT = "Ваши биоритмы гармоничны по : T1/4  T2/4"
FIELDS = ["Партнер № 1, Число", "Партнер № 1, Месяц", "Партнер № 1, Год",
          "Партнер № 2, Число", "Партнер № 2, Месяц", "Партнер № 2, Год"]
START, EXIT = "Запуск расчета", "Выход"

# The window's controls in the order they are created: name as read, role, the designed box
# relative to the client area (width and height None where the control sizes itself to its
# text), and whether it shows at start. A verdict is named by what a reader announces while it
# is shown, and by nothing while it is hidden.
LABEL, NOTE, BUTTON, TEXT = (pyatspi.ROLE_LABEL, pyatspi.ROLE_NOTIFICATION,
                             pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT)
RESULT_LINE = ("", NOTE, (536, 272, None, None), False)
MESSAGE = ("", NOTE, (136, 272, None, None), False)
CONTROLS = [
    ("Совместимость партнеров по космобиоритмам", LABEL, (48, 32, None, None), True),
    ("Партнер № 1", LABEL, (40, 152, 129, 25), True),
    ("Партнер № 2", LABEL, (40, 194, 129, 25), True),
    ("Месяц", LABEL, (296, 120, 50, 20), True),
    ("Число", LABEL, (192, 120, 50, 20), True),
    ("Год", LABEL, (392, 120, 50, 20), True),
    ("  цикл \u04221= 23.69 дня ", LABEL, (616, 9, 180, 16), True),
    ("  цикл \u04222= 28.43 дня", LABEL, (616, 25, 180, 16), True),
    ("  цикл \u04223 = 33.16 дня", LABEL, (616, 41, 180, 16), True),
    RESULT_LINE,
    ("  цикл T4 =\u04221/4 ", LABEL, (616, 56, 180, 16), True),
    ("  цикл T5 =\u04222/4 ", LABEL, (616, 72, 180, 16), True),
    ("  цикл T6 = \u04223/4 ", LABEL, (616, 88, 180, 16), True),
    (START, BUTTON, (480, 144, 129, 49), True),
    (FIELDS[0], TEXT, (192, 153, 50, 21), True),
    (FIELDS[1], TEXT, (296, 153, 50, 28), True),
    (FIELDS[2], TEXT, (392, 153, 50, 28), True),
    (FIELDS[3], TEXT, (192, 194, 50, 28), True),
    (FIELDS[4], TEXT, (296, 194, 50, 28), True),
    (FIELDS[5], TEXT, (392, 194, 50, 28), True),
    (HEADING, LABEL, (128, 272, None, None), False),
    MESSAGE,
    (EXIT, BUTTON, (0, 312, 83, 33), True),
]
DEFAULTS = ["08", "02", "1955", "22", "11", "1959"]

BOUNDARIES = [pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
              pyatspi.TEXT_BOUNDARY_WORD_END, pyatspi.TEXT_BOUNDARY_SENTENCE_START,
              pyatspi.TEXT_BOUNDARY_SENTENCE_END, pyatspi.TEXT_BOUNDARY_LINE_START,
              pyatspi.TEXT_BOUNDARY_LINE_END]
# Longer than any answer of a program that works, far shorter than the bus's own timeout.
ANSWER_BOUND = 2.0


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def relative(accessible, client):
    x, y, width, height = extents(accessible)
    cx, cy, _, _ = extents(client)
    return x - cx, y - cy, width, height


def control(client, row):
    return client.getChildAtIndex(CONTROLS.index(row))


def shown(accessible):
    return {pyatspi.STATE_SHOWING, pyatspi.STATE_VISIBLE} <= states(accessible)


def check_tree(checks, application):
    client = named(application, CONTROLS[0][0]).parent
    children = [client.getChildAtIndex(i) for i in range(client.childCount)]
    checks.equal([c.name for c in children], [c[0] for c in CONTROLS],
                 "the client area's objects in creation order, by their code points")
    for child, (name, role, box, visible) in zip(children, CONTROLS):
        checks.equal(child.getRole(), role, f"role of {name!r}")
        checks.equal(shown(child), visible, f"{name!r} showing and visible at start")
        if role in (BUTTON, TEXT):
            checks.expect(pyatspi.STATE_FOCUSABLE in states(child), f"{name!r} focusable")
        if role == TEXT:
            checks.expect(pyatspi.STATE_EDITABLE in states(child), f"{name!r} editable")
        if visible:
            got = relative(child, client)
            want = tuple(w if w is not None else g for w, g in zip(box, got))
            checks.equal(got, want, f"box of {name!r} in the client area")
    for name, value in zip(FIELDS, DEFAULTS):
        text = named(application, name).queryText()
        checks.equal(text.getText(0, -1), value, f"text of {name!r}")
    focused = [o.name for o in all_objects(application) if pyatspi.STATE_FOCUSED in states(o)]
    checks.equal(focused, [START], "the objects with the focus at start")
    return client


def all_objects(root):
    yield root
    for child in root:
        if child is not None:
            yield from all_objects(child)


def focus_events(events):
    return [e[3] for e in events if e[0] == "object:state-changed:focused" and e[1] == 1]


def check_tab_order(checks, log):
    log.take()
    key(*["Tab"] * 8)
    order = focus_events(log.gather(lambda events: len(focus_events(events)) >= 8))
    checks.equal(order, FIELDS + [EXIT, START], "the focus events of Tab from the start button")
    key("shift+Tab")
    order = focus_events(log.gather(lambda events: focus_events(events)))
    checks.equal(order, [EXIT], "the focus event of Shift+Tab from the start button")
    key("Tab")
    log.gather(lambda events: focus_events(events))


def is_announcement(event):
    return (event[0] == "object:state-changed:showing" and event[1] == 1
            and event[4] == pyatspi.ROLE_NOTIFICATION)


def announcements(checks, log, what):
    """The run's announcements. A reader keeps what it was told of each object, so every
    object that starts or stops showing must also say that it became visible or hidden."""
    events = log.gather(lambda events: any(is_announcement(e) for e in events))
    showing = [(e[3], e[1]) for e in events if e[0] == "object:state-changed:showing"]
    visible = [(e[3], e[1]) for e in events if e[0] == "object:state-changed:visible"]
    checks.equal(visible, showing, f"visible changes along with the showing ones in {what}")
    return [e for e in events if is_announcement(e)]


def announced_text(accessible):
    """What a reader says of a notification: its heading, then its description or name."""
    return labels_of(accessible) + [accessible.description or accessible.name]


def run(checks, application, how):
    if how == "keys":
        key("Return")
    else:
        named(application, START).queryAction().doAction(0)


def set_fields(application, values):
    for name, value in zip(FIELDS, values):
        if value is not None:
            named(application, name).queryEditableText().setTextContents(value)
    pump(0.3)


def check_runs(checks, application, client, log):
    label1 = control(client, RESULT_LINE)
    heading = named(application, HEADING)
    message = control(client, MESSAGE)

    log.take()
    run(checks, application, "keys")
    said = announcements(checks, log, "a run with the default dates")
    checks.equal(len(said), 1, "announcements of a run with the default dates")
    if said:
        checks.equal(announced_text(said[0][2]), [DEFAULT_VERDICT],
                     "the default dates' announcement")
    checks.equal(label1.name, DEFAULT_VERDICT, "the result line's name")
    checks.expect(shown(label1) and shown(heading) and not shown(message),
                  "the harmony verdict's objects showing and visible, the message not")
    checks.equal(relative(label1, client)[:2], (536, 272), "the result line's place")
    checks.equal(relative(heading, client)[:2], (128, 272), "the heading's place")

    # One day apart: no cycle is in harmony.
    set_fields(application, [None, None, None, "09", "02", "1955"])
    for attempt in range(2):
        log.take()
        run(checks, application, "action")
        said = announcements(checks, log, f"no-harmony run {attempt + 1}")
        checks.equal(len(said), 1, f"announcements of no-harmony run {attempt + 1}")
        if said:
            checks.equal(announced_text(said[0][2]), [NO_HARMONY],
                         f"no-harmony run {attempt + 1}'s announcement")
        checks.expect(shown(message) and not shown(label1) and not shown(heading),
                      f"after no-harmony run {attempt + 1}, the message showing and visible, "
                      "the harmony verdict not")
        checks.equal(label1.name, "", f"the hidden result line's name after no-harmony run "
                     f"{attempt + 1}")
    checks.equal(relative(message, client)[:2], (136, 272), "the no-harmony message's place")

    set_fields(application, DEFAULTS)
    log.take()
    run(checks, application, "action")
    said = announcements(checks, log, "a harmony run after a no-harmony one")
    checks.equal([announced_text(s[2]) for s in said], [[DEFAULT_VERDICT]],
                 "announcements of a harmony run after a no-harmony one")
    checks.equal(message.name, "", "the hidden no-harmony message's name")


def alerts(application):
    return [application.getChildAtIndex(i) for i in range(application.childCount)
            if application.getChildAtIndex(i) is not None
            and application.getChildAtIndex(i).getRole() == pyatspi.ROLE_ALERT]


def check_error_box(checks, application, client):
    set_fields(application, ["x"])
    named(application, START).queryAction().doAction(0)
    shown_alerts = wait_for(lambda: alerts(application), 5)
    if not checks.equal(len(shown_alerts or []), 1, "alerts after a run with 'x'"):
        return
    box = shown_alerts[0]
    checks.equal(box.name, "biocompat", "the error box's caption")
    checks.expect({pyatspi.STATE_MODAL, pyatspi.STATE_SHOWING} <= states(box),
                  "the error box showing and modal")
    parts = [(o.getRole(), o.name) for o in all_objects(box)]
    checks.expect((pyatspi.ROLE_IMAGE, "Ошибка") in parts, f"the stop icon named: {parts}")
    # The message exactly: a field's text needs direction isolates only when it could reorder
    # the wording.
    checks.expect((pyatspi.ROLE_LABEL, "'x' is not a valid integer value.") in parts,
                  f"the error text in the box: {parts}")
    focused = [(o.getRole(), o.name) for o in all_objects(box)
               if pyatspi.STATE_FOCUSED in states(o)]
    checks.equal(focused, [(pyatspi.ROLE_PUSH_BUTTON, "OK")], "the box's objects with the focus")
    key("Return")
    checks.expect(wait_for(lambda: not alerts(application), 5), "the box closes with Enter")
    checks.equal(named(application, FIELDS[0]).queryText().getText(0, -1), "x",
                 "the field's text after the box")
    # The failed run hid the last verdict: nothing of it is left to be read.
    verdicts = [control(client, RESULT_LINE), control(client, MESSAGE)]
    checks.equal([(shown(v), v.name) for v in verdicts], [(False, "")] * 2,
                 "the verdicts shown and their names after the failed run")
    set_fields(application, DEFAULTS)


def check_field_texts(checks, application):
    samples = [(FIELDS[2], "1955"), (FIELDS[0], "08"), (FIELDS[5], "12 ab. Cd, ef"),
               (FIELDS[4], " 8"), (FIELDS[3], "")]
    for name, value in samples:
        field = named(application, name)
        field.queryEditableText().setTextContents(value)
        pump(0.2)
        text = field.queryText()
        checks.equal(text.getText(0, -1), value, f"whole text of {name!r}")
        checks.equal(text.characterCount, len(value), f"length of {value!r}")
        for offset in range(len(value) + 1):
            _, start, end = timed(lambda: text.getAttributeRun(offset, False), ANSWER_BOUND,
                                  f"attribute run of {value!r} at {offset}")
            checks.equal((start, end), (0, len(value)),
                         f"the attribute run of {value!r} at offset {offset}")
            for boundary in BOUNDARIES:
                for query in ("getTextAtOffset", "getTextBeforeOffset", "getTextAfterOffset"):
                    what = f"{query}({offset}, {boundary}) on {value!r}"
                    piece, start, end = timed(
                        lambda: getattr(text, query)(offset, boundary), ANSWER_BOUND, what)
                    # No piece there (before the first, after the last, past the end) is an
                    # empty answer, whatever offsets come with it.
                    if piece == "" and (query != "getTextAtOffset" or offset == len(value)):
                        continue
                    checks.expect(0 <= start <= end <= len(value) and piece == value[start:end],
                                  f"{what} gave {piece!r} at {start}..{end}")
                    if query == "getTextAtOffset":
                        checks.expect(start <= offset < end or offset == end == len(value),
                                      f"{what} gave {start}..{end}, not holding the offset")
    set_fields(application, DEFAULTS)


def window_checks(program):
    checks = Checks()
    process, application = start_program(program)
    log = EventLog("object:state-changed:focused", "object:state-changed:showing",
                   "object:state-changed:visible")
    try:
        pump(1.0)
        client = check_tree(checks, application)
        check_tab_order(checks, log)
        check_runs(checks, application, client, log)
        check_error_box(checks, application, client)
        check_field_texts(checks, application)
        checks.equal(timed(lambda: application.name, ANSWER_BOUND, "the application's name"),
                     "biocompat", "the program still answers")
    except CheckFailed as failure:
        checks.expect(False, str(failure))
    finally:
        log.close()
        stop_program(process)
    return checks.report()


def enabled_later_checks(program):
    checks = Checks()
    process = subprocess.Popen([program])
    try:
        pump(1.5)
        subprocess.run([os.path.join(HERE, "a11y-enable.sh"), "true"], check=True)
        application = find_application(10)
        if checks.expect(application is not None,
                         "the program on the bus once accessibility was turned on"):
            button = wait_for(lambda: named(application, START), 5)
            checks.expect(button is not None and pyatspi.STATE_FOCUSED in states(button),
                          "the start button with the focus")
    finally:
        stop_program(process)
    return checks.report()


def main():
    program, mode = sys.argv[1], sys.argv[2]
    return {"window": window_checks, "enabled-later": enabled_later_checks}[mode](program)


if __name__ == "__main__":
    sys.exit(main())
