// The game window offscreen: layout, board display, play controls, menus and boxes.
#include "check_oracle.h"
#include "layout.h"
#include "ordalune_config.h"
#include "puzzle_rules.h"
#include "window_fixture.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <set>

namespace {

// The box texts are compared whole, so a change of wording or spacing in the program has to be
// made here too.
const QString Solved = QStringLiteral("You have successfully solved this Ordalune puzzle!");
const QString NotSolved =
    QStringLiteral("Sorry. Your numbers are no valid solution of this Ordalune puzzle !");

// All 576 Latin squares of order 4.
std::vector<TGrid> FourByFourSquares() {
  std::vector<std::array<int32_t, 4>> perms;
  // next_permutation() walks upwards and returns false after the last order, so starting from the
  // sorted row yields all 24 permutations.
  std::array<int32_t, 4> p{1, 2, 3, 4};
  do
    perms.push_back(p);
  while (std::next_permutation(p.begin(), p.end()));
  std::vector<TGrid> squares;
  // Fills the grid from `row` down, with the rows above it already settled, and stores a copy of
  // each completed square. It is a std::function so that the lambda can call itself.
  std::function<void(TGrid&, int)> extend = [&](TGrid& g, int row) {
    if (row == 4) {
      squares.push_back(g);
      return;
    }
    for (const auto& perm : perms) {
      // Each candidate is a permutation, so its row is in order by itself; only a number repeated
      // in a column can rule it out.
      bool fits = true;
      for (int r = 0; r < row && fits; ++r)
        for (int c = 0; c < 4; ++c)
          fits = fits && g[r][c] != perm[c];
      if (!fits)
        continue;
      // Nothing is undone after the recursion: the test above reads only rows before `row`, and
      // the next candidate overwrites this one.
      for (int c = 0; c < 4; ++c)
        g[row][c] = perm[c];
      extend(g, row + 1);
    }
  };
  // Starts at zero, and the cells outside the 4 x 4 corner keep that zero in every stored square.
  TGrid g{};
  extend(g, 0);
  return squares;
}

// Counts the clues the grid breaks, judged by the oracle and not by the window. A result of 0
// means that every clue holds; rows and columns are not looked at.
int ViolatedClues(const TGrid& g, const TOperators& ops) {
  int violated = 0;
  for (const TOperator& op : ops)
    violated += OracleClueHolds(op, g[op.Row1][op.Col1], g[op.Row2][op.Col2]) ? 0 : 1;
  return violated;
}

// Compares only the n x n corner in play. Cells beyond it may differ without meaning, such as the
// zeros FourByFourSquares() leaves there.
bool SameInPlay(const TGrid& a, const TGrid& b, int n) {
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      if (a[r][c] != b[r][c])
        return false;
  return true;
}

// Returns all 16 mark labels by number, hidden ones included. The tests rely on the order: label i
// shows clue i of the puzzle's Operators.
QList<QLabel*> Marks(TGameWindow& g) {
  QList<QLabel*> marks;
  for (int i = 0; i < 16; ++i)
    marks.push_back(g.Find<QLabel>(QStringLiteral("OperatorLabel%1").arg(i)));
  return marks;
}

} // namespace

// The tests share no members; those that need a window build their own, so clicks and entries of
// one test do not reach the next.
class TWindowTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void startsWithABlankSixBySixPuzzle();
  void layoutHasEveryControlInPlace();
  void layoutHasTheMenuTree();
  void tabCyclesThroughTheEnabledPlayButtons();
  void eventTable_data();
  void eventTable();
  void doneWithTheSolutionSucceeds();
  void doneWithAnotherFittingGridSucceeds();
  void doneWithFailingGrids_data();
  void doneWithFailingGrids();
  void showRevealsTheSolution();
  void sizeChoiceTakesEffectAtTheNextNew();
  void marksSitBetweenTheirCells();
  void aClickOnAMarkReachesTheCellBeneath();
  void helpEntriesShowTheirTexts();
  void sizeItemsReadTheSameRightToLeft();
  void windowFitsItsScreen_data();
  void windowFitsItsScreen();
  void exitClosesTheWindow();
  void aWindowWithoutServicesPlaysOn();
};

void TWindowTest::startsWithABlankSixBySixPuzzle() {
  TGameWindow g;
  QVERIFY(QTest::qWaitForWindowExposed(&g.W()));
  QCOMPARE(g.W().windowTitle(), QStringLiteral("Ordalune"));
  QCOMPARE(g.W().centralWidget()->size(), QSize(1040, 590));
  // The designed corner, the same point windowFitsItsScreen() starts from. It holds only where the
  // test's screen has room for the window there.
  QCOMPARE(g.W().pos(), QPoint(314, 8));
  const Qt::WindowFlags flags = g.W().windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

  QCOMPARE(g.N(), 6);
  // An empty string means that no rule is broken. Comparing it as text, not as a bool, puts the
  // broken rule into the failure message.
  QCOMPARE(QString::fromStdString(PuzzleRuleBreak(g.Puzzle())), QString());
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      QVERIFY(g.Shape(r, c)->isVisible());
      QVERIFY(g.Text(r, c)->isVisible());
      QCOMPARE(g.Colour(r, c), QColor(Qt::white));
      QCOMPARE(g.Text(r, c)->text(), QString());
    }
  }
  const auto k = static_cast<int>(g.Puzzle().Operators.size());
  // The clue count varies from puzzle to puzzle; at 6 x 6 it is 9 to 12, and the test for a 4 x 4
  // board expects 6 to 8.
  QVERIFY(k >= 9 && k <= 12);
  const QList<QLabel*> marks = Marks(g);
  // Marks are taken from label 0 on without gaps: with 10 clues, labels 0 to 9 show and 10 to 15
  // stay hidden.
  for (int i = 0; i < 16; ++i)
    QCOMPARE(marks[i]->isVisible(), i < k);
  QVERIFY(!g.Find<QLabel>("stOperator")->isVisible());
  QVERIFY(!g.Action("mOptionsSize4")->isChecked());
  QVERIFY(!g.Action("mOptionsSize5")->isChecked());
  QVERIFY(g.Action("mOptionsSize6")->isChecked());
  QVERIFY(g.Button("btDone")->isEnabled());
  QVERIFY(g.Button("btClearAll")->isEnabled());
  QVERIFY(!g.Button("btShow")->isEnabled());
  // Row and column are both -1 while nothing is selected.
  QCOMPARE(g.W().SelectedRow(), -1);
  QCOMPARE(g.W().SelectedCol(), -1);
  QCOMPARE(g.W().NextSize(), 6);
}

// Compares every control with a table of its place, text and font. The table has 14 named
// controls, then two entries for each cell: its shape and its text.
void TWindowTest::layoutHasEveryControlInPlace() {
  TGameWindow g;
  struct TPlace {
    const char* Name;
    QRect Rect;
    QString Text;
    int Px;
    bool Bold;
  };
  // Marks entries whose text is not compared here. In the same way a null name stands for a cell's
  // control and a height of 0 skips the font.
  const QString none = QStringLiteral("(none)");
  std::vector<TPlace> places = {
      {"StaticText1", {317, 6, 406, 30}, "Logic game: Ordalune.", 20, true},
      {"edRules", {8, 51, 1025, 150}, none, 17, false},
      {"edHelp", {400, 224, 633, 176}, none, 17, false},
      {"bt1", {400, 419, 31, 31}, "1", 17, false},
      {"bt2", {448, 419, 31, 31}, "2", 17, false},
      {"bt3", {496, 419, 31, 31}, "3", 17, false},
      {"bt4", {544, 419, 31, 31}, "4", 17, false},
      {"bt5", {592, 419, 31, 31}, "5", 17, false},
      {"bt6", {640, 419, 31, 31}, "6", 17, false},
      {"btClear", {688, 419, 94, 31}, "Clear", 17, false},
      {"btClearAll", {939, 419, 94, 31}, "Clear all", 17, false},
      {"btDone", {939, 512, 94, 31}, "Done", 17, false},
      {"btShow", {939, 553, 94, 31}, "Show", 17, false},
      {"stOperator", {400, 544, 81, 40}, "Font", 33, true},
  };
  // Cells are 60 pixels apart from (8, 224). For row 1, column 2 the shape is at (128, 284) and
  // the text, 40 high, 10 pixels lower at (128, 294).
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      places.push_back({nullptr, {8 + 60 * c, 224 + 60 * r, 60, 60}, none, 0, false});
      places.push_back({nullptr, {8 + 60 * c, 234 + 60 * r, 60, 40}, none, 25, true});
    }
  }
  for (size_t i = 0; i < places.size(); ++i) {
    const TPlace& p = places[i];
    QString name = p.Name ? QString::fromLatin1(p.Name) : QString();
    if (!p.Name) {
      // Turns the index back into a name, counting on the 14 named entries in front. For i = 31,
      // (31 - 14) / 2 is cell 8, which is row 1, column 2, and the odd remainder picks the text:
      // laGrid12. Adding a named control to the table means changing the 14 as well.
      const size_t cell = (i - 14) / 2;
      name = QStringLiteral("%1%2%3")
                 .arg((i - 14) % 2 == 0 ? "shGrid" : "laGrid")
                 .arg(cell / 6)
                 .arg(cell % 6);
    }
    auto* w = g.Find<QWidget>(name);
    QVERIFY2(w, qPrintable(name));
    // The places are relative to the parent, so they mean the same thing only while each control
    // is a direct child of the central widget.
    QCOMPARE(w->parentWidget(), g.W().centralWidget());
    QCOMPARE(w->geometry(), p.Rect);
    if (p.Px) {
      QCOMPARE(w->font().pixelSize(), p.Px);
      QCOMPARE(w->font().bold(), p.Bold);
    }
    if (p.Text != none) {
      // Only labels and buttons have a text in the table, so when the first cast gives null the
      // second one holds.
      const auto* label = qobject_cast<QLabel*>(w);
      const auto* button = qobject_cast<QPushButton*>(w);
      QCOMPARE(label ? label->text() : button->text(), p.Text);
    }
  }
  for (const char* name : {"StaticText1", "stOperator"})
    QCOMPARE(g.Find<QLabel>(name)->alignment(), Qt::AlignHCenter | Qt::AlignTop);
  QCOMPARE(g.Text(3, 4)->alignment(), Qt::AlignHCenter | Qt::AlignTop);

  // Shapes lie beneath every other control.
  const QObjectList children = g.W().centralWidget()->children();
  // Qt draws siblings in the order of children(), the first at the bottom, so the 36 shapes have
  // to come first in the list.
  for (int i = 0; i < 36; ++i)
    QVERIFY(qobject_cast<TShape*>(children[i]));

  const QStringList rules = {
      "Ordalune rules:",
      "",
      "1. In each field of the NxN grid, write numbers from 1 to N.",
      "2. In each row and each column, each number must be written exactly once.",
      "3. A comparison operator between two fields indicates which of these fields' numbers is "
      "the biggest (>) resp. smallest (<).",
      "4. A number between two fields indicates the difference of these fields' numbers."};
  const QStringList help = {
      "Ordalune application help:", "",
      "Click the field, where you want to place a number, then click a number button to write it "
      "into the selected field. Use the \"Clear\" button to clear the selected field.",
      "",
      "When you have written all your numbers, push the \"Done\" button to check the solution."};
  for (const auto& [name, lines] : {std::pair{"edRules", rules}, std::pair{"edHelp", help}}) {
    auto* memo = g.Find<QPlainTextEdit>(name);
    QCOMPARE(memo->toPlainText(), lines.join('\n'));
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(0xFF, 0xFB, 0xF0));
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Typing into a memo changes nothing.
    memo->setFocus();
    QTest::keyClicks(memo, "xyz");
    QCOMPARE(memo->toPlainText(), lines.join('\n'));
  }
  // The controls keep their places when the window is resized.
  g.W().resize(700, 400);
  // The button ends at x = 1033 and y = 584, well outside the smaller window, so a layout that
  // followed the window's size would have moved it.
  QCOMPARE(g.Button("btShow")->geometry(), QRect(939, 553, 94, 31));
}

// Flattens the menus into one list, with brackets around each submenu's entries, so that names,
// texts, order and nesting are compared in one go.
void TWindowTest::layoutHasTheMenuTree() {
  TGameWindow g;
  std::function<QStringList(const QList<QAction*>&)> tree = [&](const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions) {
      // The action that opens a submenu is known by its menu's object name; a plain entry has its
      // own.
      const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
      out << (a->isSeparator() ? name + " -" : name + " " + a->text());
      if (a->menu())
        out << "[" << tree(a->menu()->actions()) << "]";
    }
    return out;
  };
  const QStringList expected = {"mPuzzle Puzzle",
                                "[",
                                "mPuzzleNew New",
                                "mPuzzleExit Exit",
                                "]",
                                "mOptions Options",
                                "[",
                                "mOptionsSize Puzzle size",
                                "[",
                                "mOptionsSize4 4 x 4",
                                "mOptionsSize5 5 x 5",
                                "mOptionsSize6 6 x 6",
                                "]",
                                "]",
                                "mHelp Help",
                                "[",
                                "mHelpCopyright Source and copyright",
                                "mHelpWebsite \"Duzori zid Ozozori\" website",
                                "MenuItem1 -",
                                "mHelpAbout About",
                                "]"};
  QCOMPARE(tree(g.W().menuBar()->actions()), expected);
  for (const char* size : {"mOptionsSize4", "mOptionsSize5", "mOptionsSize6"}) {
    QVERIFY(g.Action(size)->isCheckable());
    // No action group keeps the sizes exclusive, so the rule that one size is checked at a time,
    // tested in sizeChoiceTakesEffectAtTheNextNew(), has to hold without one.
    QVERIFY(!g.Action(size)->actionGroup());
  }
}

// Under -reverse the size entries still read "4 x 4", "5 x 5", "6 x 6": their menu draws as
// it does left to right.
void TWindowTest::sizeItemsReadTheSameRightToLeft() {
  // The direction is set before the window is built, so the menu is made under it. The image is a
  // copy and outlives the window.
  auto drawn = [](Qt::LayoutDirection direction) {
    QApplication::setLayoutDirection(direction);
    TGameWindow g;
    auto* menu = g.Find<QMenu>("mOptionsSize");
    // The menu is drawn without being opened, so it is given its size here first.
    menu->adjustSize();
    return menu->grab().toImage();
  };
  const QImage leftToRight = drawn(Qt::LeftToRight);
  const QImage rightToLeft = drawn(Qt::RightToLeft);
  // The direction belongs to the whole application, and the tests after this one expect left to
  // right.
  QApplication::setLayoutDirection(Qt::LeftToRight);
  // Two null images would compare equal, so an empty picture has to be ruled out first.
  QVERIFY(!leftToRight.isNull());
  QCOMPARE(rightToLeft, leftToRight);
}

void TWindowTest::windowFitsItsScreen_data() {
  QTest::addColumn<QSize>("frame");
  QTest::addColumn<QRect>("area");
  QTest::addColumn<QPoint>("at");
  QTest::newRow("fits: where designed")
      << QSize(1042, 640) << QRect(0, 0, 1600, 1000) << QPoint(314, 8);
  // The limit case: 1600 - 1286 = 314 and 1000 - 992 = 8, so the window touches the right and
  // bottom edges without moving.
  QTest::newRow("fits exactly") << QSize(1286, 992) << QRect(0, 0, 1600, 1000) << QPoint(314, 8);
  // Moved only as far as the right edge demands: 1280 - 1042 = 238.
  QTest::newRow("1280 x 720: moved left just enough")
      << QSize(1042, 640) << QRect(0, 0, 1280, 720) << QPoint(238, 8);
  QTest::newRow("panel at the top: moved down into the area")
      << QSize(1042, 640) << QRect(0, 30, 1600, 970) << QPoint(314, 30);
  // Across, 1366 - 1300 = 66 still fits. Down, 768 - 786 is negative, and the top of the area
  // wins, so the title bar stays in reach.
  QTest::newRow("1366 x 768 at 1.25: taller than the area, at its top")
      << QSize(1300, 786) << QRect(0, 0, 1366, 768) << QPoint(66, 0);
  // Neither direction fits, and the area's own corner (10, 20) is the answer, not (0, 0).
  QTest::newRow("wider and taller than the area: its top-left")
      << QSize(1300, 786) << QRect(10, 20, 1024, 600) << QPoint(10, 20);
  // The designed x of 314 lies left of this area, so its left edge 1600 is taken; the y of 8 fits,
  // as 8 + 640 is less than 720.
  QTest::newRow("a second screen to the right")
      << QSize(1042, 640) << QRect(1600, 0, 1280, 720) << QPoint(1600, 8);
}

// Tests the arithmetic alone, without a window, so screens the test machine does not have can be
// covered.
void TWindowTest::windowFitsItsScreen() {
  QFETCH(QSize, frame);
  QFETCH(QRect, area);
  QFETCH(QPoint, at);
  QCOMPARE(layout::FittedTopLeft(QPoint(314, 8), frame, area), at);
}

void TWindowTest::tabCyclesThroughTheEnabledPlayButtons() {
  TGameWindow g;
  // Focus and key presses follow the active window, so the test waits for this one to become
  // active before it asks for the focus widget.
  QApplication::setActiveWindow(&g.W());
  QVERIFY(QTest::qWaitForWindowActive(&g.W()));
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g.Button("btDone")));
  // Notes the focused control before each Tab. The ring has 9 stops, so 12 steps go round once and
  // show that it closes at btDone.
  auto cycle = [&] {
    g.Button("btDone")->setFocus();
    QStringList seen;
    for (int i = 0; i < 12; ++i) {
      seen << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return seen;
  };
  QCOMPARE(cycle(), QStringList({"btDone", "bt1", "bt2", "bt3", "bt4", "bt5", "bt6", "btClear",
                                 "btClearAll", "btDone", "bt1", "bt2"}));

  // After a failed check Show is enabled but still no tab stop; Done and Clear all are skipped.
  g.Press("btDone");
  QVERIFY(g.Button("btShow")->isEnabled());
  // Done is disabled now and cannot take the focus, so this round starts at bt1. With 7 stops
  // left, 9 steps show the wrap.
  g.Button("bt1")->setFocus();
  QStringList seen;
  for (int i = 0; i < 9; ++i) {
    seen << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QCOMPARE(seen, QStringList({"bt1", "bt2", "bt3", "bt4", "bt5", "bt6", "btClear", "bt1", "bt2"}));
}

// Steps: "click R C", "num D", "clear", "clearall", "done", "show", "new", "size N",
// "about", "credits", "website". Expected texts: "R,C=D;..." or "revealed".
void TWindowTest::eventTable_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<bool>("done");
  QTest::addColumn<bool>("show");
  QTest::addColumn<bool>("clearAll");
  // Selection and red cells are separate columns because they can part: after a failed Done
  // nothing is selected, yet the cell stays red.
  QTest::addColumn<QString>("selection");
  QTest::addColumn<QString>("red");
  QTest::addColumn<QString>("texts");

  // The typed parameters let the rows use plain literals and braced step lists, while each column
  // still gets exactly the type it was declared with.
  auto row = [](const char* name, QStringList steps, bool done, bool show, bool clearAll,
                QString selection, QString red, QString texts) {
    QTest::newRow(name) << steps << done << show << clearAll << selection << red << texts;
  };
  row("start-up", {}, true, false, true, "none", "", "");
  row("a click selects a white cell", {"click 1 1"}, true, false, true, "1,1", "1,1", "");
  row("a second click deselects it", {"click 1 1", "click 1 1"}, true, false, true, "none", "", "");
  row("another click moves the selection", {"click 1 1", "click 4 2"}, true, false, true, "4,2",
      "4,2", "");
  // Neither a number nor Clear has a cell to act on here, so the board stays empty.
  row("a number without a selection", {"num 3", "clear"}, true, false, true, "none", "", "");
  row("a number writes into the red cell", {"click 0 5", "num 3"}, true, false, true, "0,5", "0,5",
      "0,5=3");
  row("a second number replaces it", {"click 0 5", "num 3", "num 6"}, true, false, true, "0,5",
      "0,5", "0,5=6");
  row("Clear empties the cell and keeps it", {"click 0 5", "num 3", "clear"}, true, false, true,
      "0,5", "0,5", "");
  row("a filled cell is selected like an empty one",
      {"click 0 5", "num 3", "click 2 2", "click 0 5", "num 4"}, true, false, true, "0,5", "0,5",
      "0,5=4");
  // The last step shows that the selection is gone as well: with a cell still selected, the 5
  // would appear in the texts.
  row("Clear all empties and whitens the board",
      {"click 1 1", "num 2", "click 3 3", "num 4", "clearall", "num 5"}, true, false, true, "none",
      "", "");
  row("Done, not solved, leaves the red cell red", {"click 1 1", "num 2", "done"}, false, true,
      false, "none", "1,1", "1,1=2");
  // Every step after Done is without effect, Clear all included, so the 2 and the red colour
  // survive.
  row("the board is frozen after Done",
      {"click 1 1", "num 2", "done", "click 2 2", "click 1 1", "num 5", "clear", "clearall"}, false,
      true, false, "none", "1,1", "1,1=2");
  // Show also whitens the cell that Done had left red, and disables itself.
  row("Show reveals the solution", {"click 1 1", "num 2", "done", "show"}, false, false, false,
      "none", "", "revealed");
  row("the board stays frozen after Show", {"done", "show", "click 2 2", "num 1", "show"}, false,
      false, false, "none", "", "revealed");
  row("New after Show", {"done", "show", "new"}, true, false, true, "none", "", "");
  row("New after a failed check", {"click 1 1", "done", "new"}, true, false, true, "none", "", "");
  // The 3 after New is the proof: it is written nowhere, because no cell is selected any more.
  row("New drops the selection", {"click 1 1", "num 2", "new", "num 3"}, true, false, true, "none",
      "", "");
  // The new size waits for the next New, so the board with its selection and its 2 stays as it
  // was.
  row("size and help entries change nothing",
      {"click 1 1", "num 2", "size 4", "about", "credits", "website"}, true, false, true, "1,1",
      "1,1", "1,1=2");
}

// Plays the row's steps on a fresh window and compares only the state at the end; what happens
// between the steps is not looked at.
void TWindowTest::eventTable() {
  QFETCH(QStringList, steps);
  QFETCH(bool, done);
  QFETCH(bool, show);
  QFETCH(bool, clearAll);
  QFETCH(QString, selection);
  QFETCH(QString, red);
  QFETCH(QString, texts);

  // Steps without an argument name one button or one menu entry.
  const QHash<QString, QString> buttons{
      {"clear", "btClear"}, {"clearall", "btClearAll"}, {"done", "btDone"}, {"show", "btShow"}};
  const QHash<QString, QString> entries{{"new", "mPuzzleNew"},
                                        {"about", "mHelpAbout"},
                                        {"credits", "mHelpCopyright"},
                                        {"website", "mHelpWebsite"}};
  TGameWindow g;
  for (const QString& step : steps) {
    // The first word names the step and the others are its arguments. An unknown word fails the
    // test, so a misspelt step cannot pass as one that does nothing.
    const QStringList w = step.split(' ');
    if (w[0] == "click")
      g.ClickCell(w[1].toInt(), w[2].toInt());
    else if (w[0] == "num")
      g.Press("bt" + w[1]);
    else if (w[0] == "size")
      g.Choose("mOptionsSize" + w[1]);
    else if (buttons.contains(w[0]))
      g.Press(buttons[w[0]]);
    else if (entries.contains(w[0]))
      g.Choose(entries[w[0]]);
    else
      QFAIL(qPrintable("unknown step " + step));
  }

  QCOMPARE(g.Button("btDone")->isEnabled(), done);
  QCOMPARE(g.Button("btShow")->isEnabled(), show);
  QCOMPARE(g.Button("btClearAll")->isEnabled(), clearAll);
  // "none" needs both values at -1. A selection that is only half cleared would read like "-1,2"
  // and fail the comparison.
  const QString sel =
      g.W().SelectedRow() == -1 && g.W().SelectedCol() == -1
          ? QStringLiteral("none")
          : QStringLiteral("%1,%2").arg(g.W().SelectedRow()).arg(g.W().SelectedCol());
  QCOMPARE(sel, selection);
  QStringList redCells, written;
  // Cells are gathered row by row, so a table row that expects several of them has to list them in
  // that order, joined by semicolons.
  for (int r = 0; r < g.N(); ++r) {
    for (int c = 0; c < g.N(); ++c) {
      const QColor colour = g.Colour(r, c);
      QVERIFY(colour == Qt::white || colour == Qt::red);
      if (colour == Qt::red)
        redCells << QStringLiteral("%1,%2").arg(r).arg(c);
      // For "revealed" each cell is held against the solution of the puzzle at hand, as its
      // numbers are not known when the table is written.
      if (texts == "revealed")
        QCOMPARE(g.Text(r, c)->text(), QString::number(g.Puzzle().Solution[r][c]));
      else if (!g.Text(r, c)->text().isEmpty())
        written << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(g.Text(r, c)->text());
    }
  }
  QCOMPARE(redCells.join(';'), red);
  if (texts != "revealed")
    QCOMPARE(written.join(';'), texts);
}

void TWindowTest::doneWithTheSolutionSucceeds() {
  TGameWindow g;
  g.Enter(g.Puzzle().Solution);
  QCOMPARE(g.Colour(5, 5), QColor(Qt::red)); // the last cell written is still selected
  g.Press("btDone");
  // Exactly one box: Done must report the result once.
  QCOMPARE(g.Boxes().size(), size_t{1});
  QCOMPARE(g.Boxes()[0].Caption, QStringLiteral("Ordalune"));
  QCOMPARE(g.Boxes()[0].Text, Solved);
  QVERIFY(!g.Button("btDone")->isEnabled());
  QVERIFY(!g.Button("btShow")->isEnabled());
  QVERIFY(!g.Button("btClearAll")->isEnabled());
  QCOMPARE(g.W().SelectedRow(), -1);
  // Done clears the selection but not the colour, on success as after a failed check.
  QCOMPARE(g.Colour(5, 5), QColor(Qt::red));
  QCOMPARE(g.Text(5, 5)->text(), QString::number(g.Puzzle().Solution[5][5]));
}

// Done has to accept any grid that fits the rules, not only the stored solution. The test looks
// for a 4 x 4 puzzle with a second solution, which is quick to find by trying all 576 squares.
void TWindowTest::doneWithAnotherFittingGridSucceeds() {
  TGameWindow g;
  const std::vector<TGrid> squares = FourByFourSquares();
  QCOMPARE(squares.size(), size_t{576});
  for (int attempt = 0; attempt < 100; ++attempt) {
    g.NewPuzzle(4);
    for (const TGrid& square : squares) {
      // Passes over the stored solution itself and every square the oracle rejects, so what is
      // left is a true second solution.
      if (SameInPlay(square, g.Puzzle().Solution, 4) ||
          !OracleCheck(4, square, g.Puzzle().Operators))
        continue;
      g.Enter(square);
      g.Press("btDone");
      QCOMPARE(g.Boxes().back().Text, Solved);
      QVERIFY(!g.Button("btShow")->isEnabled());
      // One such grid is enough. A puzzle with a single solution leads to the next attempt
      // instead.
      return;
    }
  }
  QFAIL("no 4 x 4 puzzle with a second solution in 100 tries");
}

void TWindowTest::doneWithFailingGrids_data() {
  // Each row names a board size and the way its solution is spoiled. "clue" needs size 4, because
  // its grids come from the 4 x 4 squares.
  QTest::addColumn<int>("size");
  QTest::addColumn<QString>("change");
  QTest::newRow("one empty cell") << 6 << "empty";
  QTest::newRow("a 5 on a 4 x 4 board") << 4 << "5";
  QTest::newRow("a 6 on a 5 x 5 board") << 5 << "6";
  QTest::newRow("a repeated number") << 6 << "repeat";
  QTest::newRow("exactly one clue violated") << 4 << "clue";
  QTest::newRow("an empty board") << 6 << "blank";
}

// Spoils the solution in the row's way, enters it and expects the refusal, with Show as the only
// one of the three buttons left enabled.
void TWindowTest::doneWithFailingGrids() {
  QFETCH(int, size);
  QFETCH(QString, change);
  TGameWindow g;
  TGrid entries{};
  // The loop has no end condition of its own: it leaves by the break once a grid is ready, or
  // fails at 200 tries. Only the clue case ever goes round again.
  for (int attempt = 0;; ++attempt) {
    QVERIFY2(attempt < 200, "no puzzle for the case in 200 tries");
    g.NewPuzzle(size);
    // Starting from the solution keeps the spoiling small, so the failure comes from the change
    // and not from an otherwise wrong board.
    entries = g.Puzzle().Solution;
    if (change == "empty") {
      // In a grid of entries, -1 stands for an empty cell.
      entries[3][2] = -1;
    } else if (change == "5" || change == "6") {
      entries[1][1] = change.toInt();
    } else if (change == "repeat") {
      // Two cells of a solved row differ, so copying one over its neighbour surely puts a number
      // in the row twice.
      entries[2][2] = entries[2][3];
    } else if (change == "blank") {
      for (auto& row : entries)
        row.fill(-1);
    } else { // a Latin square that breaks one clue only
      bool found = false;
      for (const TGrid& square : FourByFourSquares()) {
        // Rows and columns are in order in each of these squares, so the one broken clue is all
        // that Done can object to.
        if (ViolatedClues(square, g.Puzzle().Operators) == 1) {
          entries = square;
          found = true;
          break;
        }
      }
      // This puzzle has no square that breaks exactly one clue, so another is drawn.
      if (!found)
        continue;
    }
    break;
  }
  g.Enter(entries);
  g.Press("btDone");
  QCOMPARE(g.Boxes().size(), size_t{1});
  QCOMPARE(g.Boxes()[0].Caption, QStringLiteral("Ordalune"));
  QCOMPARE(g.Boxes()[0].Text, NotSolved);
  QVERIFY(!g.Button("btDone")->isEnabled());
  QVERIFY(g.Button("btShow")->isEnabled());
  QVERIFY(!g.Button("btClearAll")->isEnabled());
}

void TWindowTest::showRevealsTheSolution() {
  TGameWindow g;
  g.NewPuzzle(6);
  // Leaves a red cell with a 3 in the corner that the 4 x 4 board will hide, to see what Show does
  // to cells out of play.
  g.ClickCell(5, 5);
  g.Press("bt3");
  g.NewPuzzle(4); // (5, 5) is hidden now, with its red colour and its 3
  // Selects a cell in play, so that it is red when the check fails and Show has something to
  // whiten.
  g.ClickCell(0, 0);
  g.Press("btDone");
  g.Press("btShow");
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      QCOMPARE(g.Colour(r, c), QColor(Qt::white));
      QCOMPARE(g.Text(r, c)->text(), QString::number(g.Puzzle().Solution[r][c]));
    }
  }
  // Show writes and whitens only the 4 x 4 cells in play; the hidden corner keeps its old number
  // and colour.
  QCOMPARE(g.Text(5, 5)->text(), QStringLiteral("3"));
  QCOMPARE(g.Colour(5, 5), QColor(Qt::red));
  QVERIFY(!g.Shape(5, 5)->isVisible());
  QVERIFY(!g.Button("btShow")->isEnabled());
  QVERIFY(!g.Button("btDone")->isEnabled());
  QVERIFY(!g.Button("btClearAll")->isEnabled());

  // Back at 6 x 6, the formerly hidden cells are white and empty.
  g.NewPuzzle(6);
  // Clearing old contents is the work of the next New, which is why the leftovers never come into
  // view.
  QCOMPARE(g.Text(5, 5)->text(), QString());
  QCOMPARE(g.Colour(5, 5), QColor(Qt::white));
  QVERIFY(g.Shape(5, 5)->isVisible());
}

void TWindowTest::sizeChoiceTakesEffectAtTheNextNew() {
  TGameWindow g;
  // Gives the checks of the sizes 4, 5 and 6 as three digits, so "001" says both that 6 is checked
  // and that the others are not.
  auto checked = [&] {
    QString out;
    for (int s = 4; s <= 6; ++s)
      out += g.Action(QStringLiteral("mOptionsSize%1").arg(s))->isChecked() ? '1' : '0';
    return out;
  };
  g.Choose("mOptionsSize6"); // the size already checked stays checked
  QCOMPARE(checked(), QStringLiteral("001"));
  g.Choose("mOptionsSize4");
  QCOMPARE(checked(), QStringLiteral("100"));
  // The choice alone changes neither the size of the board nor the cells on view.
  QCOMPARE(g.N(), 6);
  QVERIFY(g.Shape(5, 5)->isVisible());

  // The puzzle on the board is still checked at 6 x 6.
  g.Enter(g.Puzzle().Solution);
  g.Press("btDone");
  QCOMPARE(g.Boxes().back().Text, Solved);

  g.Choose("mPuzzleNew");
  QCOMPARE(g.N(), 4);
  QCOMPARE(QString::fromStdString(PuzzleRuleBreak(g.Puzzle())), QString());
  int hidden = 0;
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      const bool inPlay = r < 4 && c < 4;
      QCOMPARE(g.Shape(r, c)->isVisible(), inPlay);
      QCOMPARE(g.Text(r, c)->isVisible(), inPlay);
      // Of the 36 cells, 16 are in play at 4 x 4, which leaves the 20 expected below.
      hidden += inPlay ? 0 : 1;
      if (inPlay) {
        QCOMPARE(g.Colour(r, c), QColor(Qt::white));
        QCOMPARE(g.Text(r, c)->text(), QString());
      }
    }
  }
  QCOMPARE(hidden, 20);
  // Four cells of 60 pixels each way from the board's corner. A mark outside it would sit beside
  // the smaller board.
  const QRect board(8, 224, 240, 240);
  int shown = 0;
  for (QLabel* mark : Marks(g)) {
    if (mark->isVisible()) {
      ++shown;
      QVERIFY(board.contains(MarkBox(mark)));
    }
  }
  QVERIFY(shown >= 6 && shown <= 8);

  // Two choices before one New: the later one counts.
  g.Choose("mOptionsSize4");
  g.Choose("mOptionsSize5");
  QCOMPARE(checked(), QStringLiteral("010"));
  g.Choose("mPuzzleNew");
  QCOMPARE(g.N(), 5);
}

// Compares each mark with the place, text and font worked out from its clue, over many random
// puzzles, then looks for four fixed examples with their pixels written out.
void TWindowTest::marksSitBetweenTheirCells() {
  TGameWindow g;
  std::set<QString> kinds;
  for (int round = 0; round < 30; ++round) {
    // The sizes 4, 5 and 6 take turns, ten rounds each.
    g.NewPuzzle(4 + round % 3);
    const TPuzzle& p = g.Puzzle();
    const QList<QLabel*> marks = Marks(g);
    for (int q = 0; q < 16; ++q) {
      QLabel* mark = marks[q];
      QCOMPARE(MarkBox(mark).size(), QSize(20, 36));
      QCOMPARE(mark->palette().color(QPalette::WindowText), QColor(0, 0, 255));
      QVERIFY(mark->font().bold());
      // Lets a click on the mark pass to the cell beneath, which
      // aClickOnAMarkReachesTheCellBeneath() tries out.
      QVERIFY(mark->testAttribute(Qt::WA_TransparentForMouseEvents));
      QCOMPARE(mark->alignment(), Qt::AlignHCenter | Qt::AlignTop);
      // A label without a clue is hidden and has the 33 pixel font, even when an earlier round
      // used it for a difference at 20.
      if (q >= static_cast<int>(p.Operators.size())) {
        QVERIFY(!mark->isVisible());
        QCOMPARE(mark->font().pixelSize(), 33);
        continue;
      }
      QVERIFY(mark->isVisible());
      const TOperator& op = p.Operators[q];
      const int r = op.Row1, c = op.Col1;
      const int s1 = p.Solution[op.Row1][op.Col1], s2 = p.Solution[op.Row2][op.Col2];
      // Two cells of a clue in the same column lie one above the other, and their mark sits on the
      // edge between them.
      const bool vertical = op.Col1 == op.Col2;
      const bool comparison = op.Symbol == "<" || op.Symbol == ">";
      QPoint at;
      QString caption;
      if (vertical && comparison) {
        at = {29 + 60 * c, 261 + 60 * r};
        // The arrowhead points at the smaller number: down when the upper cell holds the larger
        // one, up otherwise.
        caption = s1 > s2 ? QStringLiteral("\u02C5") : QStringLiteral("\u02C4");
      } else if (vertical) {
        at = {29 + 60 * c, 267 + 60 * r};
        // The first cell of a difference holds the larger number, so s1 - s2 is positive and the
        // caption has no minus sign.
        caption = QString::number(s1 - s2);
      } else if (comparison) {
        // For the cell in row 2, column 1 this gives 58 + 60 = 118 and 226 + 120 = 346, the first
        // of the worked examples below.
        at = {58 + 60 * c, 226 + 60 * r};
        caption = s1 > s2 ? ">" : "<";
      } else {
        at = {58 + 60 * c, 236 + 60 * r};
        caption = QString::number(s1 - s2);
      }
      kinds.insert(QString(vertical ? "vertical " : "horizontal ") +
                   (comparison ? "comparison" : "difference"));
      QCOMPARE(MarkBox(mark).topLeft(), at);
      QCOMPARE(mark->text(), caption);
      QCOMPARE(mark->font().pixelSize(), comparison ? 33 : 20);
      // The glyph, centred on the box, lies whole inside the widget that draws it.
      const QFontMetricsF metrics(mark->font());
      // The tight rectangle is measured from the baseline. Half the free width moves it to the
      // centre and the ascent moves it down from the top edge, as the label's alignment does.
      const QRectF ink = metrics.tightBoundingRect(caption).translated(
          (mark->width() - metrics.horizontalAdvance(caption)) / 2, metrics.ascent());
      QVERIFY2(QRectF(mark->rect()).contains(ink), qPrintable(caption));
    }
  }
  // All four kinds must have turned up; otherwise one of the branches above would have gone
  // untested without notice.
  QCOMPARE(kinds.size(), size_t{4});

  // The worked examples, where a puzzle puts a clue on their pairs.
  struct TExample {
    TOperator Pair; // Symbol: "c" comparison, "d" difference
    QPoint At;
    int Px;
  };
  std::vector<TExample> examples = {
      {{"c", 2, 1, 2, 2}, {118, 346}, 33},
      {{"d", 2, 1, 2, 2}, {118, 356}, 20},
      {{"c", 0, 3, 1, 3}, {209, 261}, 33},
      {{"d", 0, 3, 1, 3}, {209, 267}, 20},
  };
  // Which clues a puzzle has is left to chance, so puzzles are drawn until each example has been
  // met, or 500 have gone by.
  for (int round = 0; round < 500 && !examples.empty(); ++round) {
    g.NewPuzzle(6);
    const TOperators& ops = g.Puzzle().Operators;
    for (size_t q = 0; q < ops.size(); ++q) {
      const TOperator& op = ops[q];
      // Reduces the symbol to its kind, since the examples fix the place of a comparison whichever
      // way it points, and of a difference whatever its amount.
      const std::string kind = op.Symbol == "<" || op.Symbol == ">" ? "c" : "d";
      auto example = std::find_if(examples.begin(), examples.end(), [&](const TExample& e) {
        return e.Pair.Symbol == kind && e.Pair.Row1 == op.Row1 && e.Pair.Col1 == op.Col1 &&
               e.Pair.Row2 == op.Row2 && e.Pair.Col2 == op.Col2;
      });
      if (example == examples.end())
        continue;
      QCOMPARE(MarkBox(Marks(g)[q]).topLeft(), example->At);
      QCOMPARE(Marks(g)[q]->font().pixelSize(), example->Px);
      // Each example is checked once and then dropped; the search ends when the list is empty.
      examples.erase(example);
    }
  }
  QVERIFY2(examples.empty(), "some worked example found no puzzle in 500");
}

void TWindowTest::aClickOnAMarkReachesTheCellBeneath() {
  TGameWindow g;
  for (int attempt = 0; attempt < 50; ++attempt) {
    g.Choose("mPuzzleNew");
    for (const TOperator& op : g.Puzzle().Operators) {
      // A vertical clue's mark lies elsewhere in the cell, so the point below would miss it.
      if (op.Col1 == op.Col2)
        continue;
      // Inside the mark's box and inside the text of its first cell.
      const QPoint point(layout::CellLeft(op.Col1) + 55, layout::CellTop(op.Row1) + 20);
      // childAt() passes over widgets that are transparent to the mouse, so it finds the cell's
      // text although the mark lies on top.
      QWidget* hit = g.W().centralWidget()->childAt(point);
      QCOMPARE(hit, static_cast<QWidget*>(g.Text(op.Row1, op.Col1)));
      // The point is given in the central widget's coordinates, and mouseClick() wants it in those
      // of the widget it hits.
      QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(g.W().centralWidget(), point));
      QCOMPARE(g.W().SelectedRow(), op.Row1);
      QCOMPARE(g.W().SelectedCol(), op.Col1);
      return;
    }
  }
  QFAIL("no horizontal clue in 50 puzzles");
}

void TWindowTest::helpEntriesShowTheirTexts() {
  TGameWindow g;
  // A copy, so that the puzzle can be compared after the entries have been chosen.
  const TPuzzle before = g.Puzzle();
  g.Choose("mHelpAbout");
  g.Choose("mHelpCopyright");
  g.Choose("mHelpWebsite");
  QCOMPARE(g.Boxes().size(), size_t{2});
  QCOMPARE(g.Boxes()[0].Caption, QStringLiteral("About \"Ordalune\""));
  QCOMPARE(g.Boxes()[0].Text,
           QStringLiteral("Logic game: Ordalune.\r\n"
                          "Fill the grid fields with numbers from 1 to N, in a way, that all "
                          "comparison relationships and difference operations are fulfilled.\r\n"
                          "\r\n"
                          "Version 1.0, November 2021, by the Ordalune authors (https://" //
                          ORDALUNE_AUTHORS_HOST "/).\r\n"
                          "See also: Source and copyright."));
  QCOMPARE(g.Boxes()[1].Caption, QStringLiteral("Ordalune"));
  QCOMPARE(g.Boxes()[1].Text,
           QStringLiteral("The Ordalune puzzle was found on the puzzle website https://" //
                          ORDALUNE_PUZZLE_HOST "/. This logic puzzle, also known under another "
                          "name, is a variant of a grid puzzle built on comparison signs; it may "
                          "first have been published in a Japanese puzzle magazine, in its issue "
                          "of June 2001, and may be in the public domain. The Ordalune "
                          "application is freeware and open source, like all the puzzle and other "
                          "applications on the Ordalune authors' website https://" //
                          ORDALUNE_AUTHORS_HOST "/."));
  QCOMPARE(g.Urls().size(), size_t{1});
  QCOMPARE(g.Urls()[0], QUrl(QStringLiteral("https://" ORDALUNE_PUZZLE_HOST "/Raetsel/")));
  QVERIFY(g.Urls()[0].isValid());
  QCOMPARE(g.Puzzle().Solution, before.Solution);
  QCOMPARE(g.Puzzle().Operators == before.Operators, true);
}

void TWindowTest::exitClosesTheWindow() {
  TGameWindow g;
  QVERIFY(g.W().isVisible());
  // Exit hides the window of this test only; the application goes on to the next test.
  g.Choose("mPuzzleExit");
  QVERIFY(!g.W().isVisible());
}

// Given no services, as the benchmarks are, the window leaves out every box and address and
// plays on.
void TWindowTest::aWindowWithoutServicesPlaysOn() {
  // Built without the fixture, as that brings services of its own. The seed makes the puzzle the
  // same in each run, and the window need not be shown for its buttons to work.
  TfOrdalune w(TDesktopServices{}, SeededPuzzleSupply(2021));
  // With no services to call, each entry has to return without a box; one that waited for an
  // answer would hold the test up here.
  for (const char* entry : {"mHelpAbout", "mHelpCopyright", "mHelpWebsite"})
    w.findChild<QAction*>(QLatin1String(entry))->trigger();
  w.findChild<QPushButton*>(QStringLiteral("btDone"))->click(); // an empty board fails
  QVERIFY(w.findChild<QPushButton*>(QStringLiteral("btShow"))->isEnabled());
  QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("btDone"))->isEnabled());
}

// The tests need a full QApplication, since they build widgets, set the focus and measure fonts.
QTEST_MAIN(TWindowTest)
#include "window_test.moc"
