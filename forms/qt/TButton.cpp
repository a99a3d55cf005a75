/*
 * Sets up a button's widget and passes its clicks on to OnClick. The first constructor makes a
 * plain ButtonWidget and delegates to the second, which TBitBtn calls with a widget of its own.
 */
#include "TButton.h"

#include <QAbstractButton>

#include "EventDispatch.h"
#include "qt/ButtonWidget.h"
#include "qt/Colors.h"
#include "qt/Peers.h"
#include "qt/Text.h"

TButton::TButton(FormPeer& form, const ControlSettings& settings)
    : TButton(std::make_unique<ControlPeer>(new ButtonWidget(form.Client())), settings) {}

TButton::TButton(std::unique_ptr<ControlPeer> peer, const ControlSettings& settings)
    : TControl(std::move(peer), settings) {
  // The cast is unchecked: the peer passed in must hold a QAbstractButton.
  auto* const button = static_cast<QAbstractButton*>(WidgetOf(*this));
  // Push buttons draw their caption in the system's button-text colour, whatever the font says.
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, ToQColor(clBtnFace));
  palette.setColor(QPalette::ButtonText, ToQColor(clBtnText));
  button->setPalette(palette);
  button->setText(ToQString(settings.Caption));
  // OnClick is tested at each click, so a handler may be set or replaced after construction.
  QObject::connect(button, &QAbstractButton::clicked, button, [this] {
    if (OnClick) {
      DispatchEvent(*this, "OnClick", [this] { OnClick(this); });
    }
  });
}
