#include "Accessibility.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <cstdlib>

#include "AccessibleLabel.h"
#include "AccessibleLineEdit.h"
#include "AccessibleMessageBox.h"
#include "VisibleStateSignal.h"

namespace {

QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("QLineEdit")) {
    return new AccessibleLineEdit(static_cast<QLineEdit*>(object));
  }
  if (className == QLatin1String("QLabel")) {
    return new AccessibleLabel(static_cast<QLabel*>(object));
  }
  if (className == QLatin1String("QMessageBox")) {
    return new AccessibleMessageBox(static_cast<QMessageBox*>(object));
  }
  if (className == QLatin1String("QDialogButtonBox")) {
    return new AccessibleButtonRow(static_cast<QDialogButtonBox*>(object));
  }
  return nullptr;
}

// Hands the event to Qt's own bridge, then adds what the bridge leaves out.
void OnAccessibilityUpdate(QAccessibleEvent* event) {
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&OnAccessibilityUpdate);

  switch (event->type()) {
    // Readers keep what they were told of a control's visibility; Qt tells only of showing.
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
      SendVisibleState(event->accessibleInterface(), event->type() == QAccessible::ObjectShow);
      break;
    default:
      break;
  }
}

}  // namespace

// Qt joins the accessibility bus only if accessibility was on when the program started, and
// misses a screen reader that starts later; so it joins whenever the bus is there, as other
// toolkits do.
void PrepareAccessibility() {
  setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 0);
}

void InstallAccessibility() {
  QAccessible::installFactory(&CreateInterface);
  QAccessible::installUpdateHandler(&OnAccessibilityUpdate);
}
