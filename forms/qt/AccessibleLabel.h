#pragma once

#include <QAccessibleWidget>
#include <QLabel>

// A label as a screen reader sees it: a static text, one that is announced each time it is
// shown, or the icon of a message box. An announced label is named by what the layer
// announces while it is shown, and by nothing once it has gone.
class AccessibleLabel : public QAccessibleWidget {
 public:
  explicit AccessibleLabel(QLabel* label);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;

 private:
  QLabel* Label() const;
};
