// The least a Qt Widgets program shows: one window with one label, of the program's size, so
// that the start-up script can tell what the program adds to it.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setGeometry(196, 114, 845, 380);
  QLabel label(QStringLiteral("Совместимость"), &window);
  window.show();
  return QApplication::exec();
}
