// What a listener hears, from the screen reader itself: drives the real game with real keys
// and clicks while Orca runs, then ends Orca and reads what it spoke from its debug log, per
// action. Usage: xwindow_orca_driver GAME ORCA_PID ORCA_LOG; DISPLAY names the server.
#include "layout.h"
#include "xdriver.h"

#include <QDateTime>
#include <QFile>
#include <QTime>
#include <csignal>
#include <vector>

namespace {

using xdriver::Expect;
using xdriver::Xdotool;

// One of Orca's utterances: what one call of its speech said, every piece of it.
struct TUtterance {
  QTime At;
  QStringList Pieces;
  QString Text() const { return Pieces.join(QLatin1Char(' ')); }
  int Words() const {
    return static_cast<int>(Text().split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
  }
};

// An action and when it was done; what Orca spoke until the next one is its. `Once`, when
// set, is what its one utterance must hold.
struct TAction {
  QString Name;
  QString Once;
  QTime At;
  std::vector<TUtterance> Heard;
  int Words() const {
    int words = 0;
    for (const TUtterance& u : Heard)
      words += u.Words();
    return words;
  }
  QString Said() const {
    QStringList said;
    for (const TUtterance& u : Heard)
      said << QLatin1Char('"') + u.Text() + QLatin1Char('"');
    return said.isEmpty() ? QStringLiteral("nothing") : said.join(QStringLiteral(" + "));
  }
};

// The utterances of Orca's debug log: each call of its speech logs "SPEECH: Last spoke" (but
// the first), then a "SPEECH OUTPUT" line per piece. The echo of a key or a character is
// Orca's own (its format has a space before the voice) and is left out.
std::vector<TUtterance> Utterances(const QString& log) {
  static const QRegularExpression line(QStringLiteral(
      R"(^(\d\d:\d\d:\d\d\.\d{3})\d* - (?:SPEECH: Last spoke|SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\{))"));
  std::vector<TUtterance> utterances;
  bool fresh = true;
  for (const QString& text : log.split(QLatin1Char('\n'))) {
    const QRegularExpressionMatch m = line.match(text);
    if (!m.hasMatch())
      continue;
    if (!text.contains(QLatin1String("SPEECH OUTPUT"))) {
      fresh = true; // a new call of the speech
      continue;
    }
    if (fresh || utterances.empty())
      utterances.push_back({QTime::fromString(m.captured(1), QStringLiteral("HH:mm:ss.zzz")), {}});
    fresh = false;
    utterances.back().Pieces << m.captured(2);
  }
  return utterances;
}

// The words before the first utterance that names a cell, or -1 when none does.
int WordsBeforeTheCell(const TAction& action) {
  static const QRegularExpression cell(QStringLiteral("row \\d, column \\d"));
  int words = 0;
  for (const TUtterance& u : action.Heard) {
    for (const QString& piece : u.Pieces) {
      const qsizetype at = cell.match(piece).capturedStart();
      if (at >= 0)
        return words +
               static_cast<int>(piece.left(at).split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
      words += static_cast<int>(piece.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    }
  }
  return -1;
}

struct TWindow {
  QRect Frame;
  int MenuHeight() const { return Frame.height() - layout::ClientHeight; }
  QPoint Cell(int r, int c) const {
    return {Frame.x() + layout::CellLeft(c) + layout::CellSize / 2,
            Frame.y() + MenuHeight() + layout::CellTop(r) + layout::CellSize / 2};
  }
};

} // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: xwindow_orca_driver GAME ORCA_PID ORCA_LOG\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const qint64 orca = QString::fromLocal8Bit(argv[2]).toLongLong();

  // The English texts as written, whatever the machine's locale.
  QProcess game;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
    env.remove(QLatin1String(name));
  env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
  game.setProcessEnvironment(env);
  const auto frame = xdriver::StartGame(game, argv[1]);
  if (!frame)
    return 1;
  const TWindow w{*frame};

  // Each action, then room for Orca to speak of it.
  std::vector<TAction> actions;
  const auto act = [&](const QString& name, const std::function<void()>& action,
                       const QString& once = {}, int ms = 1200) {
    actions.push_back({name, once, QTime::currentTime(), {}});
    action();
    QThread::msleep(static_cast<unsigned long>(ms));
  };
  const auto key = [](const char* keys) { return [keys] { Xdotool({"key", keys}); }; };
  const auto nothing = [] {};
  act("start", nothing, {}, 4000);
  act("F1", key("F1"), "F6 enters the board; arrows move");
  act("F6", key("F6"));
  // Every cell once, row by row, back and forth: moves onto cells with 0, 1 and 2 clues.
  for (int r = 0; r < 6; ++r) {
    if (r > 0)
      act(QStringLiteral("move to row %1, column %2").arg(r + 1).arg(r % 2 ? 6 : 1), key("Down"));
    for (int i = 1; i < 6; ++i) {
      const int c = r % 2 ? 5 - i : i;
      act(QStringLiteral("move to row %1, column %2").arg(r + 1).arg(c + 1),
          key(r % 2 ? "Left" : "Right"));
    }
  }
  // On row 6, column 1 now, selected. Each action spoken once; what does nothing says why.
  const QString selected = QStringLiteral("row 6, column 1, empty, selected");
  act("Space on the selected cell", key("space"), "unselected"); // Orca's own word
  act("digit with no cell selected", key("3"), "no cell selected");
  act("Delete with no cell selected", key("Delete"), "no cell selected");
  act("Space selects", key("space"), selected);
  act("Enter on the selected cell", key("Return"), "deselected");
  act("Enter selects", key("Return"), selected);
  act("digit 3", key("3"), "row 6, column 1, 3, selected");
  act("BackSpace", key("BackSpace"), selected);
  act("digit 3 again", key("3"), "row 6, column 1, 3, selected");
  act("Delete", key("Delete"), selected);
  for (const char* digit : {"0", "7", "8", "9"})
    act(QStringLiteral("digit %1").arg(QLatin1String(digit)), key(digit), "only 1 to 6");
  const auto click = [&] { xdriver::Click(w.Cell(5, 0)); };
  act("click on the selected cell", click, "deselected");
  act("click selects", click, selected);
  act("Alt+S while Show is disabled", key("alt+s"), "Show only after a failed check");
  act("Tab to Done", key("Tab"));
  act("Done", key("space"), {}, 2000);
  act("verdict box closed", key("Return"), {}, 2000);
  act("digit on the checked board", key("3"), "board locked");
  act("Delete on the checked board", key("Delete"), "board locked");
  act("Show", key("alt+s"), "solution shown, row 1, column 1, ");
  // Help > About: the first menu opened by a click, then the last menu's last entry.
  act("menu", [&] {
    xdriver::Click({w.Frame.x() + 20, w.Frame.y() + w.MenuHeight() / 2});
    QThread::msleep(500);
    Xdotool({"key", "Left"});
    QThread::msleep(300);
    Xdotool({"key", "Up"});
  });
  act("About", key("Return"), {}, 2000);
  act("About closed", key("Return"), {}, 2000);
  act("New", key("ctrl+n"), "new 6", 2000);
  act("Orca ends", nothing, {}, 0); // its own farewell

  // Orca writes its log in blocks: only once it has ended is every line there.
  ::kill(static_cast<pid_t>(orca), SIGTERM);
  const bool ended =
      xdriver::Until([&] { return !QFile::exists(QStringLiteral("/proc/%1").arg(orca)); }, 20000);
  Expect(ended, "Orca ends when asked to");
  game.kill();
  game.waitForFinished(5000);

  QFile file(QString::fromLocal8Bit(argv[3]));
  Expect(file.open(QIODevice::ReadOnly), "Orca's debug log is there");
  const std::vector<TUtterance> utterances = Utterances(QString::fromUtf8(file.readAll()));
  for (size_t i = 0; i < actions.size(); ++i) {
    const QTime end = i + 1 < actions.size() ? actions[i + 1].At : QTime(23, 59, 59, 999);
    for (const TUtterance& u : utterances)
      if (u.At >= actions[i].At && u.At < end)
        actions[i].Heard.push_back(u);
  }
  std::map<QString, const TAction*> by;
  for (const TAction& a : actions) {
    by[a.Name] = &a;
    std::printf("%-32s %2d words: %s\n", qPrintable(a.Name), a.Words(), qPrintable(a.Said()));
  }
  const auto heard = [&](const char* name) -> const TAction& {
    return *by.at(QLatin1String(name));
  };
  for (const TAction& a : actions) {
    if (!a.Once.isEmpty())
      Expect(
          a.Heard.size() == 1 && a.Heard[0].Text().contains(a.Once),
          QStringLiteral("%1: one utterance with \"%2\", heard %3").arg(a.Name, a.Once, a.Said()));
  }
  Expect(heard("start").Said().contains(QLatin1String("F6 enters the board")),
         "the keys are told at start-up");
  // The clues a move speaks name their partner by direction: a move onto a cell with k clues
  // is at most 6 + 4k words, and at most 14 with two or fewer.
  std::map<int, int> most; // clues: the most words of a move onto a cell with that many
  for (const TAction& a : actions) {
    if (!a.Name.startsWith(QLatin1String("move")))
      continue;
    const int clues = static_cast<int>(a.Said().count(QLatin1String(" than ")));
    Expect(a.Said().contains(a.Name.mid(8)), QStringLiteral("%1 names the cell").arg(a.Name));
    Expect(a.Words() <= 6 + 4 * clues && (clues > 2 || a.Words() <= 14),
           QStringLiteral("%1 with %2 clues: %3 words").arg(a.Name).arg(clues).arg(a.Words()));
    most[clues] = std::max(most[clues], a.Words());
  }
  for (const auto& [clues, words] : most)
    std::printf("moves onto cells with %d clues: at most %d words\n", clues, words);
  Expect(most.count(0) && most.count(1), "moves onto cells with no clue and with one were heard");

  Expect(heard("BackSpace").Said() == heard("Delete").Said(),
         QStringLiteral("Delete is heard as BackSpace: %1").arg(heard("Delete").Said()));
  for (const char* closed : {"verdict box closed", "About closed"}) {
    const int before = WordsBeforeTheCell(heard(closed));
    Expect(before >= 0 && before <= 4,
           QStringLiteral("%1: %2 words before the cell").arg(QLatin1String(closed)).arg(before));
  }
  Expect(heard("Done").Said().contains(QLatin1String("no valid solution")), "the verdict is heard");
  Expect(heard("About").Said().contains(QLatin1String("About")), "the About box is heard");
  return xdriver::Finish();
}
