// The real game in a player's language, seen as a screen reader sees it on the accessibility
// bus and driven with real input events: the window's texts are the translation's, not the
// English, and the standard texts of the toolkit (the box's button, the memo's menu) are in
// that language too. Usage: xwindow_language_driver GAME LANGUAGE; DISPLAY names the server,
// and the session bus has an accessibility bus.
#include "atspi_listener.h"
#include "xdriver.h"

#include <QDBusArgument>
#include <QLibraryInfo>
#include <QTranslator>
#include <set>

namespace {

using xdriver::Expect;
using xdriver::Until;
using xdriver::Xdotool;

const QString Accessible = QStringLiteral("org.a11y.atspi.Accessible");

struct TNode {
  TBusObject Object;
  QString Role, Name;
};

std::vector<TBusObject> Children(TAtspiListener& bus, const TBusObject& object) {
  std::vector<TBusObject> children;
  const QList<QVariant> reply = bus.Call(object, Accessible, QStringLiteral("GetChildren"));
  if (reply.isEmpty())
    return children;
  const auto array = reply[0].value<QDBusArgument>();
  array.beginArray();
  while (!array.atEnd()) {
    QString service;
    QDBusObjectPath path;
    array.beginStructure();
    array >> service >> path;
    array.endStructure();
    children.push_back({service, path.path()});
  }
  array.endArray();
  return children;
}

// The game's objects on the bus, its windows and their parts, in tree order.
std::vector<TNode> Tree(TAtspiListener& bus, const TBusObject& root) {
  std::vector<TNode> nodes;
  std::vector<TBusObject> todo{root};
  while (!todo.empty() && nodes.size() < 2000) {
    const TBusObject object = todo.front();
    todo.erase(todo.begin());
    const QList<QVariant> role = bus.Call(object, Accessible, QStringLiteral("GetRoleName"));
    nodes.push_back({object, role.value(0).toString(), bus.Text(object, "Name")});
    const std::vector<TBusObject> children = Children(bus, object);
    todo.insert(todo.end(), children.begin(), children.end());
  }
  return nodes;
}

std::optional<TBusObject> FindGame(TAtspiListener& bus) {
  const TBusObject registry{QStringLiteral("org.a11y.atspi.Registry"),
                            QStringLiteral("/org/a11y/atspi/accessible/root")};
  for (const TBusObject& app : Children(bus, registry))
    if (bus.Text(app, "Name") == QLatin1String("Ordalune"))
      return app;
  return std::nullopt;
}

const TNode* Named(const std::vector<TNode>& nodes, const QString& name, const QString& role = {}) {
  for (const TNode& node : nodes)
    if (node.Name == name && (role.isEmpty() || node.Role == role))
      return &node;
  return nullptr;
}

// Clicks the middle of an object, where the bus says it is on the screen.
void Click(TAtspiListener& bus, const TBusObject& object, const char* button = "1") {
  const QList<QVariant> reply =
      bus.Call(object, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GetExtents"),
               {QVariant::fromValue(uint(0))});
  int x = 0, y = 0, w = 0, h = 0;
  if (!reply.isEmpty()) {
    const auto box = reply[0].value<QDBusArgument>();
    box.beginStructure();
    box >> x >> y >> w >> h;
    box.endStructure();
  }
  Xdotool({"mousemove", "--sync", QString::number(x + w / 2), QString::number(y + h / 2)});
  Xdotool({"click", QLatin1String(button)});
}

// Waits for the game's tree to hold an object of that name, and returns the tree then.
std::vector<TNode> WaitForName(TAtspiListener& bus, const TBusObject& app, const QString& name) {
  std::vector<TNode> nodes;
  Until([&] { return Named(nodes = Tree(bus, app), name) != nullptr; }, 20000);
  return nodes;
}

} // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: xwindow_language_driver GAME LANGUAGE\n");
    return 2;
  }
  const QString language = QString::fromLocal8Bit(argv[2]);
  // What the player must read: the game's catalogue and the toolkit's, loaded here alone.
  QTranslator game, toolkit;
  if (!game.load(QStringLiteral("ordalune_") + language, QStringLiteral(":/i18n")) ||
      !toolkit.load(QStringLiteral("qtbase_") + language,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    std::printf("FAILED: no catalogue of %s\n", qPrintable(language));
    return 1;
  }
  const auto tr = [&](const char* context, const char* text) {
    const QString found = game.translate(context, text);
    return found.isEmpty() ? QString::fromLatin1(text) : found;
  };
  const auto trToolkit = [&](const char* context, const char* text) {
    const QString found = toolkit.translate(context, text);
    return found.isEmpty() ? QString::fromLatin1(text) : found;
  };

  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LC_ALL", "LC_MESSAGES"})
    env.remove(QLatin1String(name));
  // A locale that every system has and that lets LANGUAGE choose, as it does for gettext.
  env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  env.insert(QStringLiteral("LANGUAGE"), language);
  env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Listening before the game starts: its bridge then knows from the start that the focus
  // and object events are wanted.
  TAtspiListener bus;
  Expect(bus.Connected(), QStringLiteral("the accessibility bus is there"));
  if (!xdriver::StartGame(process, argv[1]))
    return 1;
  struct TEnd {
    QProcess& P;
    ~TEnd() {
      P.kill();
      P.waitForFinished(5000);
    }
  } end{process};

  std::optional<TBusObject> found;
  Until([&] { return (found = FindGame(bus)).has_value(); }, 20000);
  Expect(found.has_value(), QStringLiteral("the game is on the accessibility bus"));
  if (!found)
    return xdriver::Finish();
  const TBusObject gameApp = *found;

  // The window: title, menus, buttons and the names of its parts, as translated.
  const char* const window[][2] = {
      {"TfOrdalune", "Logic game: Ordalune."},
      {"TfOrdalune", "Puzzle"},
      {"TfOrdalune", "Options"},
      {"TfOrdalune", "Help"},
      {"TfOrdalune", "Clear"},
      {"TfOrdalune", "Clear all"},
      {"TfOrdalune", "Done"},
      {"TfOrdalune", "Show"},
      {"TfOrdalune", "Rules"},
      {"Words", "Board"},
  };
  std::vector<TNode> nodes = WaitForName(bus, gameApp, tr("TfOrdalune", "Done"));
  for (const auto& [context, english] : window) {
    const QString shown = tr(context, english);
    Expect(Named(nodes, shown) != nullptr,
           QStringLiteral("the window shows \"%1\" for \"%2\"").arg(shown, english));
    if (shown != QLatin1String(english))
      Expect(Named(nodes, QLatin1String(english)) == nullptr,
             QStringLiteral("nothing in the window reads \"%1\"").arg(english));
  }
  const QString empty = QStringLiteral("%1, %2").arg(tr("Words", "row %1, column %2").arg(1).arg(1),
                                                     tr("Words", "empty"));
  Expect(Named(nodes, empty) != nullptr,
         QStringLiteral("the first cell is spoken as \"%1\"").arg(empty));

  // The verdict box: its text the translation's, its one button the toolkit's own word.
  const QString ok = trToolkit("QPlatformTheme", "OK");
  if (const TNode* done = Named(nodes, tr("TfOrdalune", "Done"), QStringLiteral("push button")))
    Click(bus, done->Object);
  const QString verdict =
      tr("TfOrdalune", "Sorry. Your numbers are no valid solution of this Ordalune puzzle !");
  nodes = WaitForName(bus, gameApp, verdict);
  Expect(Named(nodes, verdict) != nullptr, QStringLiteral("the box says \"%1\"").arg(verdict));
  const TNode* button = Named(nodes, ok, QStringLiteral("push button"));
  Expect(button != nullptr,
         QStringLiteral("the box's button reads \"%1\"%2")
             .arg(ok, ok == QLatin1String("OK") ? QStringLiteral(" (the same word as in English)")
                                                : QString()));
  if (ok != QLatin1String("OK"))
    Expect(Named(nodes, QStringLiteral("OK"), QStringLiteral("push button")) == nullptr,
           QStringLiteral("no button reads \"OK\""));
  if (button)
    Click(bus, button->Object);
  const QString pid = QString::number(process.processId());
  const auto windows = [&] {
    return Xdotool({"search", "--onlyvisible", "--pid", pid}).split('\n').size();
  };
  Expect(Until([&] { return Named(Tree(bus, gameApp), verdict) == nullptr && windows() == 1; }),
         QStringLiteral("the box closes"));

  // The rules memo's menu: the toolkit's standard entries, translated. A popup is not among
  // the application's windows on the bus; its entry is found as the focus comes to it.
  nodes = Tree(bus, gameApp);
  bus.Events.clear();
  const TNode* rules = Named(nodes, tr("TfOrdalune", "Rules"));
  const auto menuOpen = [&] { return windows() > 1; };
  const QString selectAll = trToolkit("QWidgetTextControl", "Select All");
  std::set<QString> heard;
  int events = 0, rightClicks = 0, downs = 0;
  const auto focused = [&] {
    QCoreApplication::processEvents();
    events += static_cast<int>(bus.Events.size());
    for (const TBusEvent& event : bus.Events) {
      const TBusObject source{event.Service, event.Path};
      const QList<QVariant> role = bus.Call(source, Accessible, QStringLiteral("GetRoleName"));
      if (role.value(0).toString() == QLatin1String("menu item"))
        heard.insert(bus.Text(source, "Name").section(QLatin1Char('\t'), 0, 0)); // less its key
    }
    bus.Events.clear();
    return heard.count(selectAll) > 0;
  };
  // A right click opens the menu (again, should a busy machine have lost it); Down moves to
  // the first entry that can be chosen: Copy is not, with nothing selected.
  Until(
      [&] {
        if (!menuOpen() && rules)
          Click(bus, rules->Object, "3"), ++rightClicks;
        else
          Xdotool({"key", "Down"}), ++downs;
        return Until(focused, 1000);
      },
      30000);
  QStringList entries(heard.begin(), heard.end());
  Expect(heard.count(selectAll) > 0,
         QStringLiteral("the memo's menu offers \"%1\" (heard: %2; %3 events, %4 right clicks, "
                        "%5 Down keys)")
             .arg(selectAll, entries.join(QStringLiteral(", ")))
             .arg(events)
             .arg(rightClicks)
             .arg(downs));
  Expect(selectAll != QLatin1String("Select All") && heard.count(QStringLiteral("Select All")) == 0,
         QStringLiteral("the memo's menu does not read \"Select All\""));
  Xdotool({"key", "Escape"});
  return xdriver::Finish();
}
