#include "TControl.h"

#include <QString>
#include <QWidget>

#include "qt/Fonts.h"
#include "qt/Text.h"

TControl::TControl(QWidget* widget, const ControlSettings& settings)
    : widget_(widget), name_(settings.Name) {
  widget_->setObjectName(ToQString(name_));
  widget_->setGeometry(settings.Left, settings.Top, settings.Width, settings.Height);
  widget_->setFont(ToQFont(settings.Font));
  if (!settings.AccessibleName.empty()) {
    widget_->setAccessibleName(ToQString(settings.AccessibleName));
  }
}

int TControl::Left() const {
  return widget_->x();
}
int TControl::Top() const {
  return widget_->y();
}
int TControl::Width() const {
  return widget_->width();
}
int TControl::Height() const {
  return widget_->height();
}

bool TControl::Visible() const {
  return !widget_->isHidden();
}
void TControl::Show() {
  widget_->show();
}
void TControl::Hide() {
  widget_->hide();
}

bool TControl::Enabled() const {
  return widget_->isEnabled();
}
void TControl::SetEnabled(bool enabled) {
  widget_->setEnabled(enabled);
}
