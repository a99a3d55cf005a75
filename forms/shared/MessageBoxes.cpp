#include "MessageBoxes.h"

#include <utility>
#include <vector>

#include "Native.h"
#include "shared/BoxModality.h"
#include "shared/BoxesShown.h"
#include "shared/FormPeer.h"

namespace {

struct Boxes {
  int Shown = 0;
  MessageBoxPresenter Presenter;
  BoxClosing PresenterClosing = BoxClosing::OnReturn;
  FormEvents* Active = nullptr;
  // While a box that closes later is open: the boxes waiting for it, and the form under them.
  // Few wait at once: a vector, whose first is taken by moving the rest, is code enough.
  bool Open = false;
  std::vector<MessageBoxRequest> Waiting;
  FormEvents* Under = nullptr;
};

Boxes& State() {
  static Boxes boxes;
  return boxes;
}

BoxClosing Closing() {
  return State().Presenter ? State().PresenterClosing : NativeBoxClosing();
}

void Show(const MessageBoxRequest& request) {
  Boxes& boxes = State();
  ++boxes.Shown;
  boxes.Open = Closing() == BoxClosing::Reported;
  if (boxes.Presenter) {
    boxes.Presenter(request);
  } else {
    ShowNativeMessageBox(request);
  }
}

}  // namespace

int BoxesShown() {
  return State().Shown;
}

void ShowMessageBox(const MessageBoxRequest& request) {
  Boxes& boxes = State();
  if (boxes.Open) {
    boxes.Waiting.push_back(request);
    return;
  }
  if (Closing() == BoxClosing::Reported && boxes.Active != nullptr) {
    // Before the box takes the focus, so that the form notes who had it.
    boxes.Under = boxes.Active;
    boxes.Under->Deactivated();
  }
  Show(request);
}

void MessageBoxClosed() {
  Boxes& boxes = State();
  if (!boxes.Open) {
    return;
  }
  boxes.Open = false;
  if (!boxes.Waiting.empty()) {
    const MessageBoxRequest next = std::move(boxes.Waiting.front());
    boxes.Waiting.erase(boxes.Waiting.begin());
    Show(next);
    return;
  }
  if (FormEvents* under = std::exchange(boxes.Under, nullptr)) {
    under->Activated();
  }
}

void SetMessageBoxPresenter(MessageBoxPresenter presenter, BoxClosing closing) {
  Boxes& boxes = State();
  boxes.Presenter = std::move(presenter);
  boxes.PresenterClosing = closing;
  boxes.Open = false;
  boxes.Waiting.clear();
  boxes.Under = nullptr;
}

void FormActivated(FormEvents& form) {
  State().Active = &form;
}

void FormDeactivated(FormEvents& form) {
  if (State().Active == &form) {
    State().Active = nullptr;
  }
}

void FormFreed(FormEvents& form) {
  FormDeactivated(form);
  if (State().Under == &form) {
    State().Under = nullptr;
  }
}
