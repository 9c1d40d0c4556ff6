// The application object made under a message handler that turns the toolkit's fatal
// "no platform" message into one line and status 1.
#include "openapplication.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A message the toolkit gave while the application object was being made.
struct THeldMessage {
  QtMsgType Type;
  std::string File, Function, Category;
  int Line;
  QString Text;
};

std::mutex HeldLock;
std::vector<THeldMessage> Held;

// Holds the toolkit's messages back until it is known whether a display was opened: if
// not, its warnings and its fatal message give way to one line of ours.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // The only fatal message while the application object is made: no platform plugin,
    // that is no display, could be opened.
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0')
      std::fprintf(stderr, "ordalune: no display could be opened (DISPLAY=%s)\n", display);
    else
      std::fprintf(stderr, "ordalune: no display could be opened (DISPLAY is not set)\n");
    // Half made, the toolkit's objects must not be destroyed by exit handlers.
    std::_Exit(1);
  }
  const auto text_of = [](const char* s) { return std::string(s != nullptr ? s : ""); };
  const std::lock_guard lock(HeldLock);
  Held.push_back({type, text_of(context.file), text_of(context.function), text_of(context.category),
                  context.line, text});
}

} // namespace

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv) {
  const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  // A display is open: the held messages go out as they would have.
  const std::lock_guard lock(HeldLock);
  for (const THeldMessage& m : Held) {
    const QMessageLogContext context(m.File.c_str(), m.Line, m.Function.c_str(),
                                     m.Category.c_str());
    previous(m.Type, context, m.Text);
  }
  Held.clear();
  return app;
}
