/*
 * Joins one control of the layer to one Qt widget, passing calls down to the widget and its
 * signals up to ControlEvents. What a call does depends on the widget's actual class, found by
 * qobject_cast; a call that does not suit the class does nothing or gives an empty text. The form
 * must outlive the control, whose destructor still calls it.
 */
#include "QtControl.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "ControlWidgets.h"
#include "LabelDescriptions.h"
#include "QtForm.h"
#include "Text.h"

// The lambdas keep a reference to events, which must therefore live as long as the widget. The
// widget is also the connection's context, so deleting it ends the connection.
QtControl::QtControl(QtForm& form, const ControlLook& look, ControlEvents& events)
    : form_(form), widget_(NewControlWidget(look, form.Window().Client(), form.Scale())) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this, &events] {
      if (!settingText_) {
        events.TextEdited();
      }
    });
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
    // Keys never click it: the layer takes Enter and the space bar before the button sees them.
    QObject::connect(button, &QAbstractButton::clicked, button, [&events] { events.Clicked(); });
  }
  form_.Window().TrackControl(widget_);
}

// The widget goes with the control, while the window is still there.
QtControl::~QtControl() {
  // Off the form's list first, so that Focused cannot find a control whose widget is gone.
  form_.Forget(*this);
  delete widget_;
}

void QtControl::SetBounds(const Bounds& bounds) {
  widget_->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void QtControl::SetShown(bool shown) {
  widget_->setVisible(shown);
}

void QtControl::SetEnabled(bool enabled) {
  widget_->setEnabled(enabled);
}

void QtControl::SetText(std::string_view text) {
  const QString qtText = ToQString(text);
  if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
    // setText emits textChanged before it returns, so the flag need only be up around this one
    // call.
    settingText_ = true;
    edit->setText(qtText);
    settingText_ = false;
  } else if (auto* label = qobject_cast<QLabel*>(widget_)) {
    label->setText(qtText);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
    button->setText(qtText);
  }
}

std::string QtControl::Text() const {
  // Only a field's text can be changed by the user; for labels and buttons the result is empty.
  const auto* edit = qobject_cast<const QLineEdit*>(widget_);
  return edit != nullptr ? ToStdString(edit->text()) : std::string();
}

TextSize QtControl::MeasureText(std::string_view text) const {
  const QFontMetrics metrics(widget_->font());
  return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void QtControl::Focus(bool selectAll) {
  form_.Window().FocusControl(widget_);
  if (auto* edit = qobject_cast<QLineEdit*>(widget_); edit != nullptr && selectAll) {
    edit->selectAll();
  }
}

void QtControl::ShowPressed(bool pressed) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
    button->setDown(pressed);
  }
}

void QtControl::Announce(std::string_view announcement) {
  ChangeAnnouncement(ToQString(announcement));
}

void QtControl::Unannounce() {
  ChangeAnnouncement(QString());
}

// A reader keeps the names it has read until it is told that they changed.
void QtControl::ChangeAnnouncement(const QString& announcement) {
  // An unchanged announcement sends no event, so repeating a call does not make a reader speak
  // again.
  if (SpokenAnnouncement(widget_) == announcement) {
    return;
  }
  // The new text is in place before the event goes out, since a reader may ask for the name while
  // handling it.
  SetAnnouncement(widget_, announcement);
  QAccessibleEvent changed(widget_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}
