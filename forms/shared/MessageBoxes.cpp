/*
 * Sends a message box request to the presenter that was set, or to the native box while there is
 * none.
 */
#include "MessageBoxes.h"

#include <utility>

#include "Native.h"

namespace {

MessageBoxPresenter& Presenter() {
  static MessageBoxPresenter presenter;
  return presenter;
}

}  // namespace

void ShowMessageBox(const MessageBoxRequest& request) {
  if (Presenter()) {
    Presenter()(request);
  } else {
    ShowNativeMessageBox(request);
  }
}

void SetMessageBoxPresenter(MessageBoxPresenter presenter) {
  Presenter() = std::move(presenter);
}
