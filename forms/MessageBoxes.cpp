#include "MessageBoxes.h"

#include <QMessageBox>
#include <utility>

#include "qt/Text.h"

namespace {

MessageBoxPresenter& Presenter() {
  static MessageBoxPresenter presenter;
  return presenter;
}

// A box without a parent is modal to the whole application and centred on the screen.
void ShowRealBox(const MessageBoxRequest& request) {
  QMessageBox box(
      request.Icon == MessageBoxIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon,
      ToQString(request.Caption), ToQString(request.Text), QMessageBox::Ok);
  // The text is shown as it stands, whatever it holds.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace

void ShowMessageBox(const MessageBoxRequest& request) {
  if (Presenter()) {
    Presenter()(request);
  } else {
    ShowRealBox(request);
  }
}

void SetMessageBoxPresenter(MessageBoxPresenter presenter) {
  Presenter() = std::move(presenter);
}
