#pragma once

#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QMessageBox>

// A message box as an alert that holds the keyboard for itself while it is shown.
class AccessibleMessageBox : public QAccessibleWidget {
 public:
  explicit AccessibleMessageBox(QMessageBox* box);

  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;
};

// The row of a box's buttons: only the button in it has the focus, not the row as well.
class AccessibleButtonRow : public QAccessibleWidget {
 public:
  explicit AccessibleButtonRow(QDialogButtonBox* row);

  QAccessible::State state() const override;
};
