/*
 * Tells a screen reader what a QLabel stands for, worked out afresh at each query from the label's
 * surroundings: the icon of a message box, an announced text, or plain static text. That verdict
 * steers the role, the name, the description and the read-only state, while the relations tie a
 * heading and its announced label together from both ends.
 */
#include "AccessibleLabel.h"

#include <QMessageBox>

#include "Announcements.h"
#include "shared/AccessibleDescription.h"

namespace {

// The text labels of a message box have the box as parent too, so the pixmap is what tells the
// icon apart. Null means that the label is no such icon.
const QMessageBox* BoxOfIcon(const QLabel* label) {
  const auto* box = qobject_cast<const QMessageBox*>(label->parentWidget());
  if (box == nullptr || label->pixmap().isNull()) {
    return nullptr;
  }
  return box;
}

// The icon tells that the box reports an error; the box's own texts say the rest.
QString IconName(QMessageBox::Icon icon) {
  return icon == QMessageBox::Critical ? QStringLiteral("Ошибка") : QString();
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
  const AccessibleTraits traits = AccessibleTraitsOf(AccessibleKind::Label, IsAnnounced(Label()));
  return traits.Role == AccessibleRole::Alert ? QAccessible::Notification : QAccessible::StaticText;
}

QString AccessibleLabel::text(QAccessible::Text kind) const {
  // A name or description set on the widget itself wins, for every kind of text; the rules below
  // serve labels that have neither.
  if (!Label()->accessibleName().isEmpty() || !Label()->accessibleDescription().isEmpty()) {
    return QAccessibleWidget::text(kind);
  }
  switch (kind) {
    case QAccessible::Name:
      if (const QMessageBox* box = BoxOfIcon(Label())) {
        return IconName(box->icon());
      }
      return Label()->text();
    // Read after the heading when the label is announced.
    case QAccessible::Description:
      return HeadingOf(Label()) != nullptr ? Label()->text() : QString();
    default:
      return QAccessibleWidget::text(kind);
  }
}

QAccessible::State AccessibleLabel::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = AccessibleTraitsOf(AccessibleKind::Label, IsAnnounced(Label())).ReadOnly;
  return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleLabel::relations(
    QAccessible::Relation match) const {
  auto relations = QAccessibleWidget::relations(match);
  // The match is a set of flags, so one call may ask for both directions.
  if ((match & QAccessible::Label) != 0) {
    if (QWidget* heading = HeadingOf(Label())) {
      relations.append({QAccessible::queryAccessibleInterface(heading), QAccessible::Label});
    }
  }
  if ((match & QAccessible::Labelled) != 0) {
    if (QWidget* labelled = AnnouncedUnder(Label())) {
      relations.append({QAccessible::queryAccessibleInterface(labelled), QAccessible::Labelled});
    }
  }
  return relations;
}
