/*
 * Puts a StateChanged signal for "visible" straight onto the accessibility bus, over the
 * connection that Qt's bridge has opened. An invalid object or a missing connection ends the call
 * without a signal. The signal closes with a reference to the application, a struct that Qt D-Bus
 * can marshal only through the stream operators registered here.
 */
#include "VisibleStateSignal.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// The connection that Qt's bridge opens to the accessibility bus, found by its name.
const QString BusConnectionName = QStringLiteral("a11y");
const QString ObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString ApplicationPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// A reference to an object on the bus: its connection's name and its path.
struct ObjectReference {
  QString Service;
  QDBusObjectPath Path;
};

}  // namespace

Q_DECLARE_METATYPE(ObjectReference)

namespace {

// The order of the fields fixes the D-Bus signature (so), and operator>> has to read them in the
// same order.
QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& reference) {
  argument.beginStructure();
  argument << reference.Service << reference.Path;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& reference) {
  argument.beginStructure();
  argument >> reference.Service >> reference.Path;
  argument.endStructure();
  return argument;
}

// The path must be the one under which the bridge publishes the object, or a reader cannot tie the
// signal to it: the prefix and Qt's unique id, or the fixed root path for the application.
QString PathOf(QAccessibleInterface* object) {
  if (object->role() == QAccessible::Application) {
    return ApplicationPath;
  }
  return ObjectPathPrefix + QString::number(QAccessible::uniqueId(object));
}

}  // namespace

void SendVisibleState(QAccessibleInterface* object, bool visible) {
  if (object == nullptr || !object->isValid()) {
    return;
  }
  // Looking a connection up by name opens nothing: if none has that name, the result is simply not
  // connected.
  QDBusConnection bus(BusConnectionName);
  if (!bus.isConnected()) {
    return;
  }
  // Being static, the registration runs once, before the first signal is built.
  static const QMetaType registered = qDBusRegisterMetaType<ObjectReference>();
  Q_UNUSED(registered);
  QDBusMessage signal =
      QDBusMessage::createSignal(PathOf(object), QStringLiteral("org.a11y.atspi.Event.Object"),
                                 QStringLiteral("StateChanged"));
  // The arguments have the signature siiv(so): state name, 1 or 0, a second number, a variant, and
  // the application's reference.
  signal << QStringLiteral("visible") << (visible ? 1 : 0) << 0
         << QVariant::fromValue(QDBusVariant(QVariant(0)))
         << QVariant::fromValue(
                ObjectReference{bus.baseService(), QDBusObjectPath(ApplicationPath)});
  bus.send(signal);
}
