/*
 * Shows the window, asks for activation and waits for it.
 */
#include "WindowFixture.h"

#include <QTest>

void WindowFixture::ShowAndActivate() {
  Window()->show();
  Window()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Window()));
}
