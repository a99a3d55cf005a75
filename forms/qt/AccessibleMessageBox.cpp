/*
 * Adjusts single answers of Qt's own widget accessibility and leaves the rest to the
 * QAccessibleWidget base.
 */
#include "AccessibleMessageBox.h"

#include <QApplication>

AccessibleMessageBox::AccessibleMessageBox(QMessageBox* box)
    : QAccessibleWidget(box, QAccessible::AlertMessage) {}

QString AccessibleMessageBox::text(QAccessible::Text kind) const {
  const auto* box = static_cast<const QMessageBox*>(widget());
  // A box with an accessible name keeps the base answer even for Value.
  if (kind == QAccessible::Value && box->accessibleName().isEmpty()) {
    return box->text();
  }
  return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleMessageBox::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.modal = widget()->isModal();
  return state;
}

AccessibleButtonRow::AccessibleButtonRow(QDialogButtonBox* row)
    : QAccessibleWidget(row, QAccessible::Grouping) {}

QAccessible::State AccessibleButtonRow::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // Overwrites the base's flag: focus on a button inside does not count as the row's.
  state.focused = QApplication::focusWidget() == widget();
  return state;
}
