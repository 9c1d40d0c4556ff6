// Keyboard play, offscreen: each key against the same move made with the mouse on a twin
// window of the same seed; after every key both windows must be in the same state.
#include "board.h"
#include "window_fixture.h"

#include <QApplication>
#include <QTest>
#include <sstream>

namespace {

// What the player sees of the play: colour and text of each cell in play, the selection,
// the three state buttons, the boxes shown and whether the window is open.
std::string State(TGameWindow& g) {
  std::ostringstream out;
  for (int r = 0; r < g.N(); ++r) {
    for (int c = 0; c < g.N(); ++c) {
      const QColor colour = g.Colour(r, c);
      out << (colour == Qt::white ? 'W' : colour == Qt::red ? 'R' : '?');
      const QString text = g.Text(r, c)->text();
      out << (text.isEmpty() ? "." : text.toStdString()) << ' ';
    }
    out << '/';
  }
  out << " sel " << g.W().SelectedRow() << ',' << g.W().SelectedCol();
  out << " done " << g.Button("btDone")->isEnabled() << " show " << g.Button("btShow")->isEnabled()
      << " all " << g.Button("btClearAll")->isEnabled() << " boxes " << g.Boxes().size() << " open "
      << g.W().isVisible();
  return out.str();
}

struct TKey {
  Qt::Key Key;
  Qt::KeyboardModifiers Mods;
};

std::optional<TKey> KeyOf(const QString& token) {
  static const std::map<QString, TKey> keys = {
      {"F6", {Qt::Key_F6, {}}},
      {"Left", {Qt::Key_Left, {}}},
      {"Right", {Qt::Key_Right, {}}},
      {"Up", {Qt::Key_Up, {}}},
      {"Down", {Qt::Key_Down, {}}},
      {"Space", {Qt::Key_Space, {}}},
      {"Enter", {Qt::Key_Return, {}}},
      {"Delete", {Qt::Key_Delete, {}}},
      {"Backspace", {Qt::Key_Backspace, {}}},
      {"Tab", {Qt::Key_Tab, {}}},
      {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
      {"Alt+S", {Qt::Key_S, Qt::AltModifier}},
      {"Ctrl+N", {Qt::Key_N, Qt::ControlModifier}},
      {"Ctrl+Q", {Qt::Key_Q, Qt::ControlModifier}},
      {"R", {Qt::Key_R, {}}},
      {"C", {Qt::Key_C, {}}},
      {"KP5", {Qt::Key_5, Qt::KeypadModifier}},
  };
  if (token.size() == 1 && token[0].isDigit())
    return TKey{static_cast<Qt::Key>(Qt::Key_0 + token.toInt()), {}};
  const auto found = keys.find(token);
  return found == keys.end() ? std::nullopt : std::optional(found->second);
}

// A mouse move or menu choice, done the same way on either window: "c12" clicks cell
// (1, 2), "bt3" or "btDone" presses a button, "new4" starts a 4 x 4 puzzle, "New" and "Exit"
// choose the Puzzle menu's entries, "-" is nothing.
bool Mouse(TGameWindow& g, const QString& token) {
  if (token == "-")
    return true;
  if (token == "New" || token == "Exit") {
    g.Choose("mPuzzle" + token);
    return true;
  }
  if (token.size() == 3 && token[0] == 'c') {
    g.ClickCell(token[1].digitValue(), token[2].digitValue());
    return true;
  }
  if (token.startsWith("new")) {
    g.NewPuzzle(token.mid(3).toInt());
    return true;
  }
  if (!g.Button(token))
    return false;
  g.Press(token);
  return true;
}

} // namespace

class TKeyboardTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void keysPlayAsTheMouseDoes_data();
  void keysPlayAsTheMouseDoes();
  void showIsPressedByItsKeyOnly();
  void theFocusedCellIsMarked();
};

// Each step: a key (or a move made on both windows alike, or "focus=bt3", the focus put on
// a control of the keys' window), then what the mouse does instead on the twin, and
// optionally the control that has the focus on the keys' window afterwards.
void TKeyboardTest::keysPlayAsTheMouseDoes_data() {
  QTest::addColumn<QStringList>("steps");
  const auto steps = [](const char* text) { return QString::fromLatin1(text).split(' '); };
  QTest::newRow("into the board and across it, stopping at the edges")
      << steps("F6:c00 Up:- Left:- Right:c01 Down:c11 Right:c12 Right:c13 Right:c14 Right:c15 "
               "Right:- Down:c25 Down:c35 Down:c45 Down:c55 Down:- Left:c54 Up:c44");
  QTest::newRow("digits 1 to 6 write, others do not")
      << steps("F6:c00 1:bt1 2:bt2 3:bt3 4:bt4 5:bt5 6:bt6 0:- 7:- 9:- KP5:bt5 Right:c01 "
               "Enter:c01 3:bt3");
  QTest::newRow("4 x 4: its edges, and 5 and 6 are no numbers of it")
      << steps("new4:new4 F6:c00 Right:c01 Right:c02 Right:c03 Right:- Down:c13 Down:c23 "
               "Down:c33 Down:- 4:bt4 5:- 6:- Left:c32 1:bt1");
  QTest::newRow("Delete and Backspace clear the cell")
      << steps("F6:c00 3:bt3 Delete:btClear Right:c01 2:bt2 Backspace:btClear 5:bt5");
  QTest::newRow("no cell selected: nothing is written")
      << steps("F6:c00 Space:c00 3:bt3 Delete:btClear Right:c01 Space:c01 6:bt6 Right:c02 1:bt1");
  QTest::newRow("the frozen board takes moves but no writes")
      << steps("F6:c00 2:bt2 Right:c01 Tab:- Space:btDone:laGrid01 Right:-:laGrid02 5:bt5 "
               "Delete:btClear Space:c02 Alt+S:btShow:laGrid00 Down:-:laGrid10 3:bt3");
  QTest::newRow("Tab and Shift+Tab leave the board after a failed Done")
      << steps("F6:c00 2:bt2 Tab:-:btDone Space:btDone:laGrid00 Tab:-:bt1 F6:-:laGrid00 "
               "Backtab:-:btClear F6:-:laGrid00 Down:-:laGrid10 Tab:-:bt1");
  QTest::newRow("after a failed Done by the mouse, the focus is on the board to leave")
      << steps("c23:c23 4:bt4 btDone:btDone:laGrid23 Backtab:-:btClear Tab:-:bt1");
  QTest::newRow("digits, Delete and Backspace on a button act on the selected cell")
      << steps("c22:c22 focus=bt1:-:bt1 4:bt4:bt1 5:bt5 Delete:btClear 3:bt3 Backspace:btClear "
               "6:bt6:bt1 c31:c31 1:bt1:bt1 Tab:-:bt2 2:bt2:bt2");
  QTest::newRow("click a cell and type: the focus stays on Done")
      << steps("c05:c05:btDone 3:bt3:btDone c05:c05 2:- Delete:- c14:c14 5:bt5:btDone");
  QTest::newRow("no cell selected: digits and Delete on a button write nothing")
      << steps("focus=btClear:- 1:- 6:- c00:c00 3:bt3 c00:c00 4:- Delete:- Backspace:-");
  QTest::newRow("digits from a memo act on the selected cell too")
      << steps("c12:c12 focus=edHelp:-:edHelp 5:bt5 Backspace:btClear 2:bt2:edHelp");
  QTest::newRow("4 x 4: from a button, 5 and 6 are no numbers of it")
      << steps("new4:new4 c11:c11 focus=bt6:- 5:- 6:- 4:bt4 Delete:btClear 1:bt1");
  QTest::newRow("a frozen board takes no digits from a button")
      << steps("c00:c00 2:bt2 btDone:btDone focus=bt3:-:bt3 3:bt3 Delete:btClear Backspace:-");
  QTest::newRow("Ctrl+N presses New, in play and frozen, at the size chosen")
      << steps("c00:c00 2:bt2 Ctrl+N:New 1:bt1 c11:c11 1:bt1 btDone:btDone Ctrl+N:New "
               "new5:new5 c44:c44 Ctrl+N:New 5:bt5");
  QTest::newRow("R and C read a line and change nothing")
      << steps("F6:c00 3:bt3 R:-:laGrid00 C:-:laGrid00 Down:c10 R:- C:-");
  QTest::newRow("Ctrl+Q presses Exit") << steps("c00:c00 2:bt2 Ctrl+Q:Exit");
  QTest::newRow("out of the board by Shift+Tab, Clear all, and back in")
      << steps("F6:c00 4:bt4 Right:c01 Backtab:- Space:btClearAll F6:c01 2:bt2 Tab:- F6:-");
  QTest::newRow("a click while the board has the focus takes the focus along")
      << steps("F6:c00 c33:c33 Right:c34 c34:c34 Right:c35 3:bt3");
  QTest::newRow("a new smaller board keeps the focus inside it")
      << steps("F6:c00 Down:c10 Down:c20 Down:c30 Down:c40 Down:c50 Right:c51 new4:new4 "
               "Space:c31 2:bt2 Right:c32");
}

void TKeyboardTest::keysPlayAsTheMouseDoes() {
  QFETCH(QStringList, steps);
  TGameWindow mouse;
  TGameWindow keys;
  QApplication::setActiveWindow(&keys.W());
  QVERIFY(QTest::qWaitForWindowActive(&keys.W()));
  QCOMPARE(State(keys), State(mouse));
  for (const QString& step : steps) {
    const QStringList parts = step.split(':');
    QVERIFY2(parts.size() == 2 || parts.size() == 3, qPrintable(step));
    if (parts[0].startsWith("focus=")) {
      QWidget* control = keys.Find<QWidget>(parts[0].mid(6));
      QVERIFY2(control, qPrintable(step));
      control->setFocus(Qt::OtherFocusReason);
    } else if (const std::optional<TKey> key = KeyOf(parts[0])) {
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &keys.W();
      QTest::keyClick(target, key->Key, key->Mods);
    } else {
      QVERIFY2(Mouse(keys, parts[0]), qPrintable(step));
    }
    QWidget* const mouseFocus = mouse.W().focusWidget();
    QVERIFY2(Mouse(mouse, parts[1]), qPrintable(step));
    QVERIFY2(State(keys) == State(mouse),
             qPrintable(step + ": keys " + QString::fromStdString(State(keys)) + " mouse " +
                        QString::fromStdString(State(mouse))));
    if (parts.size() == 3) {
      const QWidget* focus = QApplication::focusWidget();
      QVERIFY2(focus && focus->objectName() == parts[2],
               qPrintable(step + ": the focus is on " + (focus ? focus->objectName() : "nothing")));
    }
    // In play, the cell with the focus is the selected one.
    const auto* board = keys.W().findChild<TBoard*>();
    if (keys.Button("btDone")->isEnabled() && keys.W().SelectedRow() != -1 &&
        board->FocusRow() != -1) {
      QCOMPARE(board->FocusRow(), keys.W().SelectedRow());
      QCOMPARE(board->FocusCol(), keys.W().SelectedCol());
    }
    // A click on a cell does not move the keyboard focus.
    if (parts[1].startsWith('c'))
      QCOMPARE(mouse.W().focusWidget(), mouseFocus);
  }
}

// Show is reached by its key once enabled, and it never enters the tab cycle.
void TKeyboardTest::showIsPressedByItsKeyOnly() {
  TGameWindow g;
  QApplication::setActiveWindow(&g.W());
  QVERIFY(QTest::qWaitForWindowActive(&g.W()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
  QCOMPARE(g.Text(0, 0)->text(), QString());                   // disabled: nothing happens
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Done has the first focus
  QVERIFY(g.Button("btShow")->isEnabled());
  for (int i = 0; i < 12; ++i) {
    QVERIFY(QApplication::focusWidget() != g.Button("btShow"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
  QVERIFY(!g.Button("btShow")->isEnabled());
  QCOMPARE(g.Text(0, 0)->text(), QString::number(g.Puzzle().Solution[0][0]));
}

// Dark pixels of the board inside cell (row, col), away from its outline and its text.
int MarkPixels(TGameWindow& g, int row, int col) {
  const QImage board = g.W().centralWidget()->grab(QRect(8, 224, 360, 360)).toImage();
  int dark = 0;
  for (int y = 3; y < 57; ++y) {
    for (int x = 3; x < 57; ++x) {
      if (x > 10 && x < 50 && y > 8 && y < 52)
        continue; // the text band and the clue marks' reach
      const QColor p = board.pixelColor(60 * col + x, 60 * row + y);
      dark += p.red() < 80 && p.green() < 80 && p.blue() < 80 ? 1 : 0;
    }
  }
  return dark;
}

// The cell with the keyboard focus is marked, on white and on red alike; no other is.
void TKeyboardTest::theFocusedCellIsMarked() {
  TGameWindow g;
  QApplication::setActiveWindow(&g.W());
  QVERIFY(QTest::qWaitForWindowActive(&g.W()));
  const int before = MarkPixels(g, 2, 3);
  const int firstBefore = MarkPixels(g, 0, 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
  for (int i = 0; i < 3; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QCOMPARE(g.Colour(2, 3), QColor(Qt::red));
  QVERIFY2(MarkPixels(g, 2, 3) > before + 40, "no focus mark on the red cell");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // deselected: white
  QCOMPARE(g.Colour(2, 3), QColor(Qt::white));
  QVERIFY2(MarkPixels(g, 2, 3) > before + 40, "no focus mark on the white cell");
  QCOMPARE(MarkPixels(g, 0, 0), firstBefore);                // the cell left behind is unmarked
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // out of the board
  QCOMPARE(MarkPixels(g, 2, 3), before);
}

QTEST_MAIN(TKeyboardTest)
#include "keyboard_test.moc"
