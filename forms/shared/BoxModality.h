#pragma once

class FormEvents;

// A box that stays open after it is shown (BoxClosing::Reported) is modal as a desktop's box is:
// the active form is deactivated while it is open, and activated, which gives the focus back to
// the control that had it, once the last waiting box is closed. The forms say which is active.

// The box shown last was closed: the next waiting box shows, or the form under the boxes is
// activated again.
void MessageBoxClosed();

void FormActivated(FormEvents& form);
void FormDeactivated(FormEvents& form);
void FormFreed(FormEvents& form);
