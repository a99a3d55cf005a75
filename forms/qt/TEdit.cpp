#include "TEdit.h"

#include <QLineEdit>

#include "EventDispatch.h"
#include "qt/Colors.h"
#include "qt/Text.h"

TEdit::TEdit(QWidget* parent, const ControlSettings& settings)
    : TControl(new QLineEdit(parent), settings), edit_(static_cast<QLineEdit*>(Widget())) {
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Base, ToQColor(settings.Color));
  palette.setColor(QPalette::Text, ToQColor(settings.Font.Color));
  edit_->setPalette(palette);
  edit_->setText(ToQString(settings.Caption));
  // Qt reports every real change, from the user or from setText, and none for the same text.
  QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] {
    if (OnChange) {
      DispatchEvent(*this, "OnChange", [this] { OnChange(this); });
    }
  });
}

std::string TEdit::Text() const {
  return ToStdString(edit_->text());
}

void TEdit::SetText(std::string_view text) {
  edit_->setText(ToQString(text));
}
