#pragma once

#include <QAccessibleWidget>
#include <QLabel>

// A label as a screen reader sees it: a static text, one that is announced each time it is
// shown, the heading of such a label, or the icon of a message box. Whether a label is announced
// is asked each time, since a form says so only once all its controls exist.
class AccessibleLabel : public QAccessibleWidget {
 public:
  explicit AccessibleLabel(QLabel* label);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;

 private:
  QLabel* Label() const;
};
