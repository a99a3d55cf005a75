#include "MessageBoxes.h"

#include <utility>

#include "Native.h"
#include "shared/BoxesShown.h"

namespace {

int& Shown() {
  static int shown = 0;
  return shown;
}

MessageBoxPresenter& Presenter() {
  static MessageBoxPresenter presenter;
  return presenter;
}

}  // namespace

int BoxesShown() {
  return Shown();
}

void ShowMessageBox(const MessageBoxRequest& request) {
  ++Shown();
  if (Presenter()) {
    Presenter()(request);
  } else {
    ShowNativeMessageBox(request);
  }
}

void SetMessageBoxPresenter(MessageBoxPresenter presenter) {
  Presenter() = std::move(presenter);
}
