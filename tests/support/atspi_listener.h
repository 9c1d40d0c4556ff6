// Listens on the accessibility bus (AT-SPI over D-Bus) as a screen reader does: registers
// for object and focus events, records them, and asks objects for their properties.
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QObject>
#include <QVariant>
#include <vector>

// One event as the bus carried it: its interface's last word ("Object", "Focus"), its
// member ("StateChanged", "TextChanged", "Focus"), detail, first number and the text it
// carries, and the object it came from.
struct TBusEvent {
  QString Kind, Member, Detail;
  int Value = 0;
  QString Data;
  QString Service, Path;
};

// An object on the bus: the application's name there and the object's path.
struct TBusObject {
  QString Service, Path;
  bool operator==(const TBusObject&) const = default;
};

class TAtspiListener : public QObject {
  Q_OBJECT
public:
  // Connects to the session's accessibility bus; Connected() says whether that worked.
  TAtspiListener() : Bus(QDBusConnection::connectToBus(Address(), QStringLiteral("listener"))) {
    if (!Bus.isConnected())
      return;
    for (const char* event : {"object:", "focus:"}) {
      QDBusMessage call = QDBusMessage::createMethodCall(
          QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
          QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
      call << QString::fromLatin1(event);
      Bus.call(call, QDBus::BlockWithGui, 5000);
    }
    for (const char* kind : {"Object", "Focus"})
      Bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.") + kind, QString(),
                  this, SLOT(Heard(QDBusMessage)));
  }
  ~TAtspiListener() override { QDBusConnection::disconnectFromBus(QStringLiteral("listener")); }

  bool Connected() const { return Bus.isConnected(); }
  std::vector<TBusEvent> Events;

  // A property of an object's interface, e.g. ("org.a11y.atspi.Accessible", "Name").
  QVariant Property(const TBusObject& object, const QString& interface, const QString& name) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        object.Service, object.Path, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    call << interface << name;
    const QDBusMessage reply = Bus.call(call, QDBus::BlockWithGui, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
      return {};
    return reply.arguments()[0].value<QDBusVariant>().variant();
  }
  QString Text(const TBusObject& object, const char* name) {
    return Property(object, QStringLiteral("org.a11y.atspi.Accessible"), QLatin1String(name))
        .toString();
  }

  // A method call on an object; its reply's arguments.
  QList<QVariant> Call(const TBusObject& object, const QString& interface, const QString& method,
                       const QList<QVariant>& args = {}) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(object.Service, object.Path, interface, method);
    call.setArguments(args);
    const QDBusMessage reply = Bus.call(call, QDBus::BlockWithGui, 5000);
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments() : QList<QVariant>{};
  }

  // An object reference "(so)" as the bus sends it.
  static TBusObject Reference(const QVariant& value) {
    const auto arg = value.value<QDBusArgument>();
    QString service;
    QDBusObjectPath path;
    arg.beginStructure();
    arg >> service >> path;
    arg.endStructure();
    return {service, path.path()};
  }

private Q_SLOTS:
  void Heard(const QDBusMessage& message) {
    TBusEvent event;
    event.Kind = message.interface().section('.', -1);
    event.Member = message.member();
    const QList<QVariant> args = message.arguments();
    if (args.size() >= 4) {
      event.Detail = args[0].toString();
      event.Value = args[1].toInt();
      event.Data = args[3].value<QDBusVariant>().variant().toString();
    }
    event.Service = message.service();
    event.Path = message.path();
    Events.push_back(event);
  }

private:
  static QString Address() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    return reply.arguments().value(0).toString();
  }

  QDBusConnection Bus;
};
