#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "TApplication.h"
#include "Text.h"
#include "qt/FormWindow.h"
#include "qt/KeysToBox.h"
#include "qt/PendingFrame.h"
#include "qt/QtForm.h"
#include "shared/BoxRoom.h"
#include "shared/BoxText.h"
#include "shared/BoxTextFitting.h"
#include "shared/Native.h"

namespace {

// Wider than this, QMessageBox breaks the text into lines itself, at word boundaries only.
constexpr int QtMessageBoxWidthLimit = 500;

// Qt centres a box before it has its final size; this box centres itself on the screen once
// it has. Where the window system places windows itself (Wayland), the move does nothing and
// the box's parent decides.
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

  // Every way of closing the box comes here, and the box is hidden right after.
  void done(int result) override {
    WaitForPendingFrame(*this);
    QMessageBox::done(result);
  }
};

// The box is a child of the main window, so that window managers and compositors keep it on
// top of it and centre it there where the program cannot place it. Before the main window is
// shown, or without one, it is the form window on the screen, if any.
QWidget* BoxParent() {
  const auto* main = Application->MainForm() != nullptr
                         ? dynamic_cast<const QtForm*>(&Application->MainForm()->Peer())
                         : nullptr;
  if (main != nullptr && main->Window().isVisible()) {
    return &main->Window();
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (dynamic_cast<FormWindow*>(window) != nullptr && window->isVisible()) {
      return window;
    }
  }
  return nullptr;
}

// The box's text measured as its label draws it, fallback fonts included.
class LabelMetrics : public BoxTextMetrics {
 public:
  explicit LabelMetrics(const QFont& font) : metrics_(font) {}
  int Width(std::string_view line) const override {
    return metrics_.horizontalAdvance(ToQString(line));
  }
  int LineHeight() const override { return metrics_.lineSpacing(); }

 private:
  QFontMetrics metrics_;
};

// Breaks between lines: line separators, which do not end the paragraph, so that direction
// isolates hold across lines.
constexpr std::string_view LineSeparator = "\u2028";

QLabel* TextLabelOf(const QMessageBox& box) {
  return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

QFont TextFontOf(const QMessageBox& box) {
  const QLabel* label = TextLabelOf(box);
  return label != nullptr ? label->font() : box.font();
}

// The room for the text, so that the box fits on the screen, measured around the box's
// one-line text.
BoxTextRoom TextRoomOf(QMessageBox& box) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  box.ensurePolished();
  box.layout()->activate();
  const QLabel* label = TextLabelOf(box);
  const QSize around =
      box.layout()->totalMinimumSize() - (label != nullptr ? label->minimumSizeHint() : QSize());
  // A pixel to spare beside the text: the label may round its text's width up.
  return BoxTextRoomOf({available.width(), available.height()}, QtMessageBoxWidthLimit,
                       {around.width() + 1, around.height()});
}

}  // namespace

BoxClosing NativeBoxClosing() {
  return BoxClosing::OnReturn;
}

void ShowNativeMessageBox(const MessageBoxRequest& request) {
  CentredMessageBox box(
      request.Icon == MessageBoxIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon,
      ToQString(request.Caption), QStringLiteral("x"), QMessageBox::Ok, BoxParent());
  // Plain text: markup in it is shown, never obeyed. The one-line text lets the box measure
  // the room around its text before the real one goes in.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.setText(ToQString(FittedBoxText(BoxTextOf(request), LabelMetrics(TextFontOf(box)),
                                      TextRoomOf(box), LineSeparator)));
  KeysToBox typeAhead(box);
  typeAhead.TakeWaitingInput();
  QTimer::singleShot(0, &box, [&typeAhead] { typeAhead.ReplayIntoBox(); });
  box.exec();
  typeAhead.ReplayRest();
}
