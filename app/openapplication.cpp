// The application object made under a message handler that turns the toolkit's fatal
// start-up message into one line naming its cause, and status 1; and a start that looks
// for no session bus that is not there.
#include "openapplication.h"

#include "startupguard.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A message the toolkit gave during the start.
struct THeldMessage {
  QtMsgType Type;
  std::string File, Function, Category;
  int Line;
  QString Text;
};

std::mutex HeldLock;
std::vector<THeldMessage> Held;
QtMessageHandler Previous = nullptr;
bool BusAddressSet = false;

std::u16string_view Utf16(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.constData()), static_cast<size_t>(text.size())};
}

// Why the toolkit gave up: what its platform layer said before the fatal message (which
// plugin was missing or failed) and any error it reported on the way (a display server that
// could not be reached), then the fatal message itself with its list of plugins. A display
// that could not be opened is named as such. Made without allocating: memory may be out.
[[noreturn]] void ReportFatal(const QString& fatal) {
  TStartupLine line;
  bool noDisplay = false;
  for (const THeldMessage& m : Held)
    noDisplay = noDisplay || (m.Category.rfind("qt.qpa", 0) == 0 &&
                              m.Text.startsWith(QLatin1String("could not connect to display")));
  if (noDisplay) {
    const char* display = std::getenv("DISPLAY");
    line.Append("ordalune: no display could be opened (DISPLAY");
    if (display != nullptr && *display != '\0')
      line.Append("=").Append(display).Append(")");
    else
      line.Append(" is not set)");
    EndStart(line);
  }
  line.Append("ordalune: could not start: ");
  for (const THeldMessage& m : Held) {
    if (m.Category.rfind("qt.qpa", 0) == 0 || m.Type == QtCriticalMsg)
      line.AppendOneLine(Utf16(m.Text)).Append("; ");
  }
  line.AppendOneLine(Utf16(fatal));
  EndStart(line);
}

// Until the window's first paint, holds the toolkit's messages back: if the start fails, its
// warnings and its fatal message give way to one line of ours. A thread the toolkit cannot
// start ends the start the same way: its event reader or its bus connection would wait
// for that thread for ever.
void StartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const auto text_of = [](const char* s) { return std::string(s != nullptr ? s : ""); };
  const std::lock_guard lock(HeldLock);
  if (type == QtFatalMsg)
    ReportFatal(text);
  if (text.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
    TStartupLine line;
    line.Append("ordalune: could not start: the toolkit could not start a thread: ")
        .AppendOneLine(Utf16(text));
    EndStart(line);
  }
  try {
    Held.push_back({type, text_of(context.file), text_of(context.function),
                    text_of(context.category), context.line, text});
  } catch (const std::bad_alloc&) {
    // A message lost is better than a start ended by its keeping.
  }
}

// A session bus is known when its address is set or the D-Bus library's own place for it,
// $XDG_RUNTIME_DIR/bus, is a socket of this user.
bool SessionBusKnown() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address != nullptr && *address != '\0')
    return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime == '\0')
    return false;
  struct stat bus {};
  return stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode) &&
         bus.st_uid == getuid();
}

} // namespace

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv) {
  // With no session bus to be found, the D-Bus library launches one of its own when the
  // toolkit's accessibility bridge first asks for it: seconds of waiting, files written
  // into HOME and a bus left running after the game. During the start the toolkit is given
  // an address that refuses at once instead.
  if (!SessionBusKnown()) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/no-session-bus", 1);
    BusAddressSet = true;
  }
  Previous = qInstallMessageHandler(StartupMessage);
  return std::make_unique<QApplication>(argc, argv);
}

void EndStartup() {
  const std::lock_guard lock(HeldLock);
  // The start went through: the held messages go out as they would have.
  for (const THeldMessage& m : Held) {
    const QMessageLogContext context(m.File.c_str(), m.Line, m.Function.c_str(),
                                     m.Category.c_str());
    Previous(m.Type, context, m.Text);
  }
  Held.clear();
  qInstallMessageHandler(Previous);
  // The programs the game starts (the browser) get the environment the game was given.
  if (BusAddressSet)
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}
