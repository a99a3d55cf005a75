#include "TButton.h"

#include <QAbstractButton>

#include "EventDispatch.h"
#include "qt/ButtonWidget.h"
#include "qt/Colors.h"
#include "qt/Text.h"

TButton::TButton(QWidget* parent, const ControlSettings& settings)
    : TButton(new ButtonWidget(parent), settings) {}

TButton::TButton(QAbstractButton* button, const ControlSettings& settings)
    : TControl(button, settings) {
  // Push buttons draw their caption in the system's button-text colour, whatever the font says.
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, ToQColor(clBtnFace));
  palette.setColor(QPalette::ButtonText, ToQColor(clBtnText));
  button->setPalette(palette);
  button->setText(ToQString(settings.Caption));
  QObject::connect(button, &QAbstractButton::clicked, button, [this] {
    if (OnClick) {
      DispatchEvent(*this, "OnClick", [this] { OnClick(this); });
    }
  });
}
