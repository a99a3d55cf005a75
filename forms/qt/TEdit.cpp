#include "TEdit.h"

#include <QLineEdit>
#include <limits>

#include "EventDispatch.h"
#include "qt/Colors.h"
#include "qt/Peers.h"
#include "qt/Text.h"

namespace {

QLineEdit* LineEditOf(const TEdit& edit) {
  return static_cast<QLineEdit*>(WidgetOf(edit));
}

}  // namespace

TEdit::TEdit(FormPeer& form, const ControlSettings& settings)
    : TControl(std::make_unique<ControlPeer>(new QLineEdit(form.Client())), settings) {
  QLineEdit* const edit = LineEditOf(*this);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, ToQColor(settings.Color));
  palette.setColor(QPalette::Text, ToQColor(settings.Font.Color));
  edit->setPalette(palette);
  // The field holds whatever is typed or pasted; Qt's default limit would cut it silently.
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setText(ToQString(settings.Caption));
  // Qt reports every real change, from the user or from setText, and none for the same text.
  QObject::connect(edit, &QLineEdit::textChanged, edit, [this] {
    if (OnChange) {
      DispatchEvent(*this, "OnChange", [this] { OnChange(this); });
    }
  });
}

std::string TEdit::Text() const {
  return ToStdString(LineEditOf(*this)->text());
}

void TEdit::SetText(std::string_view text) {
  LineEditOf(*this)->setText(ToQString(text));
}
