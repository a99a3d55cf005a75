#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "Text.h"
#include "shared/Native.h"

namespace {

// A box without a parent is modal to the whole application. Qt centres it before it has its
// final size; this box centres itself once it has.
class CentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect available = screen->availableGeometry();
      move(available.center() - QPoint(width() / 2, height() / 2));
    }
  }
};

}  // namespace

void ShowNativeMessageBox(const MessageBoxRequest& request) {
  CentredMessageBox box(
      request.Icon == MessageBoxIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon,
      ToQString(request.Caption), ToQString(request.Text), QMessageBox::Ok);
  // The text is shown as it stands, whatever it holds.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}
