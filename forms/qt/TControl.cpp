/*
 * Applies a control's settings to its Qt widget once, then reads and changes geometry, visibility
 * and enabling on the widget itself, so no second copy of them can fall out of step.
 */
#include "TControl.h"

#include <QString>
#include <QWidget>

#include "qt/Fonts.h"
#include "qt/Peers.h"
#include "qt/Text.h"

TControl::TControl(std::unique_ptr<ControlPeer> peer, const ControlSettings& settings)
    : peer_(std::move(peer)), name_(settings.Name) {
  QWidget* const widget = peer_->Widget;
  widget->setObjectName(ToQString(name_));
  widget->setGeometry(settings.Left, settings.Top, settings.Width, settings.Height);
  widget->setFont(ToQFont(settings.Font));
  if (!settings.AccessibleName.empty()) {
    widget->setAccessibleName(ToQString(settings.AccessibleName));
  }
}

// Destroying the peer leaves the widget alone: the widget belongs to its Qt parent.
TControl::~TControl() = default;

int TControl::Left() const {
  return peer_->Widget->x();
}
int TControl::Top() const {
  return peer_->Widget->y();
}
int TControl::Width() const {
  return peer_->Widget->width();
}
int TControl::Height() const {
  return peer_->Widget->height();
}

// Asks for the control's own hidden flag: a control not hidden itself counts as visible even while
// its form is off the screen.
bool TControl::Visible() const {
  return !peer_->Widget->isHidden();
}
void TControl::Show() {
  peer_->Widget->show();
}
void TControl::Hide() {
  peer_->Widget->hide();
}

bool TControl::Enabled() const {
  return peer_->Widget->isEnabled();
}
void TControl::SetEnabled(bool enabled) {
  peer_->Widget->setEnabled(enabled);
}
