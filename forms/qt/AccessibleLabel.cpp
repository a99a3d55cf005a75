/*
 * Tells screen readers the role, name and state of a label, which is a message box's icon, an
 * announced text or a plain one. Role and name both test for the icon first, then for the
 * announcement, and work this out anew at each query.
 */
#include "AccessibleLabel.h"

#include <QMessageBox>

#include "LabelDescriptions.h"

namespace {

const QMessageBox* BoxOfIcon(const QLabel* label) {
  const auto* box = qobject_cast<const QMessageBox*>(label->parentWidget());
  // A message box's text labels can have the same parent; the pixmap tells the icon from them.
  if (box == nullptr || label->pixmap().isNull()) {
    return nullptr;
  }
  return box;
}

// The icon tells that the box reports an error; the box's own texts say the rest.
QString IconName(QMessageBox::Icon icon) {
  return icon == QMessageBox::Critical ? QStringLiteral("Ошибка") : QString();
}

bool IsAnnounced(const QLabel* label) {
  return LabelTraits(label).Role == AccessibleRole::Alert;
}

}  // namespace

AccessibleLabel::AccessibleLabel(QLabel* label) : QAccessibleWidget(label) {}

QLabel* AccessibleLabel::Label() const {
  return static_cast<QLabel*>(widget());
}

QAccessible::Role AccessibleLabel::role() const {
  if (BoxOfIcon(Label()) != nullptr) {
    return QAccessible::Graphic;
  }
  return IsAnnounced(Label()) ? QAccessible::Notification : QAccessible::StaticText;
}

QString AccessibleLabel::text(QAccessible::Text kind) const {
  // A name set on the widget wins over those worked out below, and other kinds of text are left to
  // Qt.
  if (kind != QAccessible::Name || !Label()->accessibleName().isEmpty()) {
    return QAccessibleWidget::text(kind);
  }
  if (const QMessageBox* box = BoxOfIcon(Label())) {
    return IconName(box->icon());
  }
  return IsAnnounced(Label()) ? SpokenAnnouncement(Label()) : Label()->text();
}

QAccessible::State AccessibleLabel::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = LabelTraits(Label()).ReadOnly;
  return state;
}
