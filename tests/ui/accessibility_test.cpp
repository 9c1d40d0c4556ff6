// The game window as assistive tools see it: the accessible tree from the window down.
#include "atspi_listener.h"
#include "board.h"
#include "spoken.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

struct TNode {
  QAccessibleInterface* Iface;
  bool Shown; // neither it nor a node above it is invisible
};

// Every node reachable from the window, parents before children; also checks that each
// child names its parent and is found at its index, as tools that walk upwards rely on.
std::vector<TNode> Tree(TGameWindow& g) {
  std::vector<TNode> nodes;
  std::function<void(QAccessibleInterface*, bool)> walk = [&](QAccessibleInterface* node,
                                                              bool shown) {
    shown = shown && !node->state().invisible;
    nodes.push_back({node, shown});
    for (int i = 0; i < node->childCount(); ++i) {
      QAccessibleInterface* child = node->child(i);
      if (!child)
        continue;
      if (child->parent() == nullptr || child->parent()->object() != node->object() ||
          node->indexOfChild(child) != i)
        qFatal("tree link broken below %s", qPrintable(node->object()->objectName()));
      walk(child, shown);
    }
  };
  walk(QAccessible::queryAccessibleInterface(&g.W()), true);
  return nodes;
}

// The node of a widget, found by walking the tree (not asked of the widget directly).
QAccessibleInterface* Node(TGameWindow& g, const QObject* object) {
  for (const TNode& node : Tree(g))
    if (node.Iface->object() == object)
      return node.Iface;
  return nullptr;
}

QAccessibleInterface* CellNode(TGameWindow& g, int r, int c) {
  return Node(g, g.Text(r, c));
}

QString Name(QAccessibleInterface* node) {
  return node ? node->text(QAccessible::Name) : QStringLiteral("<not in the tree>");
}

void Press(QAccessibleInterface* node) {
  node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

QLabel* Mark(TGameWindow& g, int q) {
  return g.Find<QLabel>(QStringLiteral("OperatorLabel%1").arg(q));
}

// The events a screen reader hears, while a test listens.
struct TEvent {
  QAccessible::Event Type;
  QObject* Object;
  bool Selection; // a change of the selected state
};
std::vector<TEvent>& Heard() {
  static std::vector<TEvent> heard;
  return heard;
}
void Listen(QAccessibleEvent* event) {
  const bool selection = event->type() == QAccessible::StateChanged &&
                         static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().selected;
  Heard().push_back({event->type(), event->object(), selection});
}
bool HeardOf(const QObject* object, QAccessible::Event type) {
  return std::any_of(Heard().begin(), Heard().end(), [&](const TEvent& e) {
    return e.Object == object && e.Type == type &&
           (type != QAccessible::StateChanged || e.Selection);
  });
}

// A listener on a real accessibility bus and a window there, shown and active.
struct TOnTheBus {
  TAtspiListener Bus;
  TGameWindow G;
};

// Sets `on` once the bridge passes the window's events on to the listener; leaves it empty
// where the test has been skipped (no bus: the test accessibility_bus runs it with one) or
// has failed.
void ReadyOnTheBus(std::unique_ptr<TOnTheBus>& on) {
  if (!qEnvironmentVariableIsSet("ORDALUNE_ACCESSIBILITY_BUS"))
    QSKIP("no accessibility bus: the test accessibility_bus runs this with one");
  auto ready = std::make_unique<TOnTheBus>();
  TAtspiListener& bus = ready->Bus;
  TGameWindow& g = ready->G;
  QVERIFY2(bus.Connected(), "no connection to the accessibility bus");
  QVERIFY(QTest::qWaitForWindowExposed(&g.W()));
  g.W().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&g.W()));
  QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no accessibility bridge came up", 10000);
  // The bridge passes events on once it has learnt of a listener.
  QTRY_VERIFY_WITH_TIMEOUT(
      [&] {
        bus.Events.clear();
        g.Button("bt1")->setFocus();
        g.Button("btDone")->setFocus();
        QTest::qWait(50);
        return !bus.Events.empty();
      }(),
      10000);
  on = std::move(ready);
}

// What a screen reader speaks of the events heard, in order: a focus arriving on an object
// that is focused (its name, then its description), and a notification that reports itself
// showing (its name). These are the events Orca presents by itself: its default script's
// handlers of "object:state-changed:focused" and, for the role notification,
// "object:state-changed:showing". A notification made anew for a later announcement is gone
// from the bus; it is still counted, as "(gone)".
QStringList Spoken(TAtspiListener& bus) {
  QStringList spoken;
  const QString accessible = QStringLiteral("org.a11y.atspi.Accessible");
  for (const TBusEvent& e : bus.Events) {
    if (e.Member != "StateChanged" || e.Value != 1)
      continue;
    const TBusObject object{e.Service, e.Path};
    if (e.Detail == "focused") {
      const QList<QVariant> state = bus.Call(object, accessible, QStringLiteral("GetState"));
      uint32_t low = 0;
      if (!state.isEmpty()) {
        const auto words = state[0].value<QDBusArgument>();
        words.beginArray();
        words >> low;
        words.endArray();
      }
      const uint32_t focused = 1u << 12; // ATSPI_STATE_FOCUSED
      if (low & focused) {
        const QString description = bus.Text(object, "Description");
        spoken << bus.Text(object, "Name") + (description.isEmpty() ? "" : " / " + description);
      }
    } else if (e.Detail == "showing") {
      const QList<QVariant> role = bus.Call(object, accessible, QStringLiteral("GetRoleName"));
      if (role.isEmpty())
        spoken << QStringLiteral("(gone)");
      else if (role[0].toString() == "notification")
        spoken << bus.Text(object, "Name");
    }
  }
  return spoken;
}

} // namespace

class TAccessibilityTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void cellsTellPlaceNumberAndSelection();
  void markNames_data();
  void markNames();
  void marksTellWhatTheyRelate();
  void hiddenCellsAndMarksAreNotInPlay();
  void memosAndTitleAreNamed();
  void pressSelectsAsAClickDoes();
  void pressDoesNothingOnAFrozenBoard();
  void everyShownControlHasAName();
  void changesAreAnnounced();
  void boardIsATableOfTheCellsInPlay();
  void theBusHearsKeyboardPlay();
  void showTellsItsShortcut();
  void descriptionsNameTheKeys();
  void keysAreToldAtStartThenByF1();
  void silentActionsSayWhy_data();
  void silentActionsSayWhy();
  void showKeyInBothStates();
  void showIsToldWithTheFirstCell();
  void deselectionIsSaidOnce_data();
  void deselectionIsSaidOnce();
  void deleteAndBackSpaceSpeakAlike();
  void theBusSpeaksEveryActionOnce();
};

void TAccessibilityTest::cellsTellPlaceNumberAndSelection() {
  TGameWindow g;
  int cells = 0;
  for (const TNode& node : Tree(g)) {
    if (node.Shown && node.Iface->role() == QAccessible::Cell)
      ++cells;
  }
  QCOMPARE(cells, 36);
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      QAccessibleInterface* cell = CellNode(g, r, c);
      QCOMPARE(Name(cell), QStringLiteral("row %1, column %2, empty").arg(r + 1).arg(c + 1));
      QVERIFY(cell->state().selectable);
      QVERIFY(!cell->state().selected);
      QCOMPARE(cell->actionInterface()->actionNames(),
               QStringList{QAccessibleActionInterface::pressAction()});
    }
  }

  g.ClickCell(1, 2);
  QAccessibleInterface* cell = CellNode(g, 1, 2);
  QCOMPARE(Name(cell), QStringLiteral("row 2, column 3, empty, selected"));
  QVERIFY(cell->state().selected);
  g.Press("bt5");
  QCOMPARE(Name(cell), QStringLiteral("row 2, column 3, 5, selected"));
  QCOMPARE(cell->text(QAccessible::Value), QStringLiteral("5"));
  g.ClickCell(5, 0);
  QCOMPARE(Name(cell), QStringLiteral("row 2, column 3, 5"));
  QVERIFY(!cell->state().selected);
  QCOMPARE(Name(CellNode(g, 5, 0)), QStringLiteral("row 6, column 1, empty, selected"));

  // Done leaves the cell red but no longer selected, and so it is spoken.
  g.Press("btDone");
  QCOMPARE(g.Colour(5, 0), QColor(Qt::red));
  QCOMPARE(Name(CellNode(g, 5, 0)), QStringLiteral("row 6, column 1, empty"));
  QVERIFY(!CellNode(g, 5, 0)->state().selected);

  // The revealed solution is spoken as the cells show it, none of them selected.
  g.Press("btShow");
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      QCOMPARE(Name(CellNode(g, r, c)), QStringLiteral("row %1, column %2, %3")
                                            .arg(r + 1)
                                            .arg(c + 1)
                                            .arg(g.Puzzle().Solution[r][c]));
    }
  }
}

void TAccessibilityTest::markNames_data() {
  QTest::addColumn<QString>("symbol");
  QTest::addColumn<QList<int>>("cells"); // row 1, column 1, row 2, column 2 (0-based)
  QTest::addColumn<int>("s1");
  QTest::addColumn<int>("s2");
  QTest::addColumn<QString>("name");
  QTest::newRow("horizontal, greater") << ">" << QList<int>{1, 2, 1, 3} << 5 << 2
                                       << "row 2, column 3 is greater than row 2, column 4";
  QTest::newRow("horizontal, less")
      << "<" << QList<int>{0, 0, 0, 1} << 1 << 4 << "row 1, column 1 is less than row 1, column 2";
  QTest::newRow("vertical, greater") << ">" << QList<int>{4, 5, 5, 5} << 6 << 3
                                     << "row 5, column 6 is greater than row 6, column 6";
  QTest::newRow("vertical, less") << "<" << QList<int>{0, 3, 1, 3} << 1 << 4
                                  << "row 1, column 4 is less than row 2, column 4";
  // As the mark shows it: the glyph follows the numbers, whatever the symbol says.
  QTest::newRow("symbol against numbers") << "<" << QList<int>{2, 1, 2, 2} << 5 << 2
                                          << "row 3, column 2 is greater than row 3, column 3";
  QTest::newRow("vertical difference")
      << "3" << QList<int>{0, 0, 1, 0} << 4 << 1 << "row 1, column 1 minus row 2, column 1 is 3";
  QTest::newRow("horizontal difference")
      << "1" << QList<int>{3, 4, 3, 5} << 3 << 2 << "row 4, column 5 minus row 4, column 6 is 1";
}

void TAccessibilityTest::markNames() {
  QFETCH(QString, symbol);
  QFETCH(QList<int>, cells);
  QFETCH(int, s1);
  QFETCH(int, s2);
  QFETCH(QString, name);
  const TOperator clue{symbol.toStdString(), cells[0], cells[1], cells[2], cells[3]};
  QCOMPARE(spoken::MarkName(clue, s1, s2), name);
}

// On real puzzles, each shown mark's name agrees with the glyph or number it shows.
void TAccessibilityTest::marksTellWhatTheyRelate() {
  TGameWindow g;
  std::set<QString> kinds;
  for (int round = 0; round < 30; ++round) {
    g.NewPuzzle(4 + round % 3);
    const TOperators& clues = g.Puzzle().Operators;
    for (size_t q = 0; q < clues.size(); ++q) {
      const TOperator& clue = clues[q];
      QLabel* mark = Mark(g, static_cast<int>(q));
      QAccessibleInterface* node = Node(g, mark);
      QVERIFY(node && !node->state().invisible);
      const QString first =
          QStringLiteral("row %1, column %2").arg(clue.Row1 + 1).arg(clue.Col1 + 1);
      const QString second =
          QStringLiteral("row %1, column %2").arg(clue.Row2 + 1).arg(clue.Col2 + 1);
      const QString shown = mark->text();
      const bool vertical = clue.Col1 == clue.Col2;
      QString expected;
      if (shown == ">" || shown == "\u02C5") // points at the second cell: the first is greater
        expected = first + " is greater than " + second;
      else if (shown == "<" || shown == "\u02C4")
        expected = first + " is less than " + second;
      else
        expected = first + " minus " + second + " is " + shown;
      const bool comparison = expected.contains(" than ");
      QCOMPARE(Name(node), expected);
      QCOMPARE(comparison, clue.Symbol == "<" || clue.Symbol == ">");
      kinds.insert(QString(vertical ? "vertical " : "horizontal ") +
                   (comparison ? "comparison" : "difference"));
    }
  }
  QCOMPARE(kinds.size(), size_t{4});
}

void TAccessibilityTest::hiddenCellsAndMarksAreNotInPlay() {
  TGameWindow g;
  g.NewPuzzle(4);
  const auto clues = static_cast<int>(g.Puzzle().Operators.size());
  std::set<const QObject*> shown;
  for (const TNode& node : Tree(g))
    if (node.Shown)
      shown.insert(node.Iface->object());
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      const bool inPlay = r < 4 && c < 4;
      // A cell outside the square is not in the tree at all; asked for directly, it is
      // still invisible and offers nothing.
      QCOMPARE(CellNode(g, r, c) != nullptr, inPlay);
      QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(g.Text(r, c));
      QCOMPARE(shown.count(g.Text(r, c)) == 1, inPlay);
      QCOMPARE(cell->state().invisible, !inPlay);
      QCOMPARE(cell->actionInterface()->actionNames().isEmpty(), !inPlay);
    }
  }
  for (int q = 0; q < 16; ++q) {
    QAccessibleInterface* mark = Node(g, Mark(g, q));
    QCOMPARE(shown.count(Mark(g, q)) == 1, q < clues);
    QCOMPARE(mark != nullptr, q < clues); // a hidden mark is not in the tree
    if (q >= clues)                       // no left-over clue of an earlier puzzle
      QVERIFY2(!Name(QAccessible::queryAccessibleInterface(Mark(g, q))).contains("row"),
               qPrintable(Name(mark)));
  }
  // Nor is the never shown style template.
  QVERIFY(!Node(g, g.Find<QLabel>("stOperator")));
  // A hidden cell cannot be pressed into a selection.
  Press(QAccessible::queryAccessibleInterface(g.Text(5, 5)));
  QCOMPARE(g.W().SelectedRow(), -1);
  QCOMPARE(g.Colour(5, 5), QColor(Qt::white));
}

void TAccessibilityTest::memosAndTitleAreNamed() {
  TGameWindow g;
  struct TCase {
    const char* Object;
    QString Name;
  };
  const TCase cases[] = {
      {"edRules", "Rules"}, {"edHelp", "Help"}, {"StaticText1", "Logic game: Ordalune."}};
  for (const TCase& c : cases) {
    QAccessibleInterface* node = Node(g, g.Find<QWidget>(QLatin1String(c.Object)));
    QVERIFY2(node, c.Object);
    QCOMPARE(Name(node), c.Name);
  }
  // The memos' texts stay what they were, and readable as their value.
  QCOMPARE(Node(g, g.Find<QPlainTextEdit>("edRules"))->text(QAccessible::Value),
           g.Find<QPlainTextEdit>("edRules")->toPlainText());
}

void TAccessibilityTest::pressSelectsAsAClickDoes() {
  TGameWindow g;
  QAccessibleInterface* a = CellNode(g, 2, 3);
  QAccessibleInterface* b = CellNode(g, 0, 5);
  Press(a);
  QCOMPARE(g.W().SelectedRow(), 2);
  QCOMPARE(g.W().SelectedCol(), 3);
  QCOMPARE(g.Colour(2, 3), QColor(Qt::red));
  Press(b);
  QCOMPARE(g.Colour(2, 3), QColor(Qt::white));
  QCOMPARE(g.Colour(0, 5), QColor(Qt::red));
  QCOMPARE(g.W().SelectedRow(), 0);
  QCOMPARE(g.W().SelectedCol(), 5);
  g.Press("bt4");
  QCOMPARE(g.Text(0, 5)->text(), QStringLiteral("4"));
  Press(b); // pressed again: deselected, as a second click does
  QCOMPARE(g.Colour(0, 5), QColor(Qt::white));
  QCOMPARE(g.W().SelectedRow(), -1);
  QCOMPARE(g.W().SelectedCol(), -1);
}

void TAccessibilityTest::pressDoesNothingOnAFrozenBoard() {
  for (const bool reveal : {false, true}) {
    TGameWindow g;
    Press(CellNode(g, 1, 1));
    QCOMPARE(g.Colour(1, 1), QColor(Qt::red)); // live until the board freezes
    g.Press("btDone");                         // an empty board fails the check
    QVERIFY(!g.Button("btDone")->isEnabled());
    if (reveal)
      g.Press("btShow");
    const QColor before = g.Colour(1, 1);
    Press(CellNode(g, 3, 4));
    Press(CellNode(g, 1, 1));
    QCOMPARE(g.Colour(3, 4), QColor(Qt::white));
    QCOMPARE(g.Colour(1, 1), before);
    QCOMPARE(g.W().SelectedRow(), -1);
    QCOMPARE(g.W().SelectedCol(), -1);
  }
}

// A control the player meets: a shown node that is a leaf of the tree or offers an action,
// leaving out Qt's own inner parts (the memos' viewports, named "qt_...").
void TAccessibilityTest::everyShownControlHasAName() {
  TGameWindow g;
  g.ClickCell(0, 0);
  g.Press("bt3");
  int controls = 0;
  for (const TNode& node : Tree(g)) {
    QObject* object = node.Iface->object();
    QVERIFY2(!qobject_cast<TShape*>(object), qPrintable(object->objectName()));
    if (!node.Shown || object->objectName().startsWith("qt_"))
      continue;
    const bool acts =
        node.Iface->actionInterface() && !node.Iface->actionInterface()->actionNames().isEmpty();
    if (node.Iface->childCount() > 0 && !acts)
      continue; // a container: the window's client area, the menu bar
    ++controls;
    QVERIFY2(!Name(node.Iface).isEmpty(),
             qPrintable(QStringLiteral("%1 (%2)").arg(object->metaObject()->className(),
                                                      object->objectName())));
  }
  // 36 cells, the shown marks, 10 buttons, 2 memos, the title and the 3 menus of the bar.
  QCOMPARE(controls, 36 + static_cast<int>(g.Puzzle().Operators.size()) + 10 + 2 + 1 + 3);
}

// Qt passes events on only while an assistive tool listens through the platform's bridge;
// the test "accessibility_bus" runs this with one.
void TAccessibilityTest::changesAreAnnounced() {
  TGameWindow g;
  if (qEnvironmentVariableIsSet("ORDALUNE_ACCESSIBILITY_BUS"))
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no accessibility bridge came up", 10000);
  if (!QAccessible::isActive())
    QSKIP("no accessibility bridge: events are not passed on");
  const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(Listen);
  Heard().clear();
  g.ClickCell(3, 1);
  const bool selected = HeardOf(g.Text(3, 1), QAccessible::StateChanged);
  const bool named = HeardOf(g.Text(3, 1), QAccessible::NameChanged);
  Heard().clear();
  g.Press("bt2");
  const bool written = HeardOf(g.Text(3, 1), QAccessible::NameChanged);
  Heard().clear();
  g.ClickCell(0, 0); // the selection moves: both cells change
  const bool moved = HeardOf(g.Text(3, 1), QAccessible::StateChanged) &&
                     HeardOf(g.Text(0, 0), QAccessible::StateChanged);
  QAccessible::installUpdateHandler(previous);
  QVERIFY(selected);
  QVERIFY(named);
  QVERIFY(written);
  QVERIFY(moved);
}

// The board is one panel of N x N cells that answers as a table does, each cell knowing its
// row, column and clues. Not a table by its role: screen readers read a table's whole row on
// every move to another row. Its description tells its size and its keys.
void TAccessibilityTest::boardIsATableOfTheCellsInPlay() {
  TGameWindow g;
  for (const int n : {6, 4, 5}) {
    g.NewPuzzle(n);
    QAccessibleInterface* board = Node(g, g.W().findChild<TBoard*>());
    QVERIFY(board);
    QCOMPARE(board->role(), QAccessible::Grouping);
    QCOMPARE(Name(board), QStringLiteral("Board"));
    QVERIFY2(
        board->text(QAccessible::Description).startsWith(QStringLiteral("%1 by %1 cells.").arg(n)),
        qPrintable(board->text(QAccessible::Description)));
    QAccessibleTableInterface* table = board->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), n);
    QCOMPARE(table->columnCount(), n);
    QCOMPARE(board->childCount(), n * n);
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) {
        QAccessibleInterface* cell = table->cellAt(r, c);
        QCOMPARE(cell->object(), static_cast<QObject*>(g.Text(r, c)));
        QCOMPARE(cell->tableCellInterface()->rowIndex(), r);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), c);
        QCOMPARE(cell->parent()->object(), board->object());
        QCOMPARE(cell->text(QAccessible::Description), spoken::CellClues(r, c, g.Puzzle()));
      }
    }
    QVERIFY(!table->cellAt(n, 0) && !table->cellAt(0, n));
    // Every clue is told from both of its cells, each time naming the other by its direction.
    int told = 0;
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c)
        told += static_cast<int>(
            table->cellAt(r, c)->text(QAccessible::Description).count(QStringLiteral(" than ")));
    QCOMPARE(told, 2 * static_cast<int>(g.Puzzle().Operators.size()));
  }
}

// Over a real accessibility bus, as a screen reader hears it: the focus on each cell the
// keys reach, with its place, number and clues; a change of the focused cell when a digit
// is written; the table's size; and Press selecting once.
void TAccessibilityTest::theBusHearsKeyboardPlay() {
  std::unique_ptr<TOnTheBus> on;
  ReadyOnTheBus(on);
  if (!on)
    return;
  TAtspiListener& bus = on->Bus;
  TGameWindow& g = on->G;

  const auto focusedOn = [&](TBusObject* where) {
    for (auto e = bus.Events.rbegin(); e != bus.Events.rend(); ++e) {
      if (e->Kind == "Focus" ||
          (e->Member == "StateChanged" && e->Detail == "focused" && e->Value == 1)) {
        *where = {e->Service, e->Path};
        return true;
      }
    }
    return false;
  };
  struct TStep {
    Qt::Key Key;
    int Row, Col;
  };
  TBusObject cell;
  bool clued = false;
  for (const TStep& step : {TStep{Qt::Key_F6, 0, 0}, TStep{Qt::Key_Right, 0, 1},
                            TStep{Qt::Key_Down, 1, 1}, TStep{Qt::Key_Left, 1, 0}}) {
    bus.Events.clear();
    QTest::keyClick(QApplication::focusWidget(), step.Key);
    QTRY_VERIFY_WITH_TIMEOUT(focusedOn(&cell), 5000);
    QCOMPARE(
        bus.Text(cell, "Name"),
        QStringLiteral("row %1, column %2, empty, selected").arg(step.Row + 1).arg(step.Col + 1));
    QCOMPARE(bus.Text(cell, "Description"), spoken::CellClues(step.Row, step.Col, g.Puzzle()));
    clued = clued || !bus.Text(cell, "Description").isEmpty();
  }
  QVERIFY2(clued, "the cells visited carry no clue in this puzzle: choose others");

  // A digit written into the focused cell changes its spoken content there.
  bus.Events.clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
  const auto changed = [&](const char* detail, const QString& text) {
    return std::any_of(bus.Events.begin(), bus.Events.end(), [&](const TBusEvent& e) {
      return e.Member == "TextChanged" && e.Detail == detail && e.Data == text &&
             TBusObject{e.Service, e.Path} == cell;
    });
  };
  QTRY_VERIFY_WITH_TIMEOUT(changed("insert", "4"), 5000);
  QVERIFY(changed("delete", "empty"));
  // ... and the focus arrives on it afresh, the keyboard focus staying where it is.
  const TBusObject before = cell;
  QTRY_VERIFY_WITH_TIMEOUT(focusedOn(&cell) && !(cell == before), 5000);
  QCOMPARE(bus.Text(cell, "Name"), QStringLiteral("row 2, column 1, 4, selected"));
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g.Text(1, 0)));

  // The table, the cell's parent, reports N x N.
  const TBusObject table = TAtspiListener::Reference(
      bus.Property(cell, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Parent")));
  QCOMPARE(
      bus.Property(table, QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("NRows")).toInt(),
      6);
  QCOMPARE(bus.Property(table, QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("NColumns"))
               .toInt(),
           6);

  // Press on another cell selects it once, and the selected state reaches the bus.
  const QList<QVariant> at = bus.Call(table, QStringLiteral("org.a11y.atspi.Table"),
                                      QStringLiteral("GetAccessibleAt"), {3, 4});
  QVERIFY(!at.isEmpty());
  const TBusObject other = TAtspiListener::Reference(at[0]);
  bus.Events.clear();
  bus.Call(other, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {0});
  QTRY_COMPARE_WITH_TIMEOUT(g.W().SelectedRow(), 3, 5000);
  QCOMPARE(g.W().SelectedCol(), 4);
  QCOMPARE(g.Colour(3, 4), QColor(Qt::red));
  QCOMPARE(g.Colour(1, 0), QColor(Qt::white));
  QTRY_VERIFY_WITH_TIMEOUT(
      std::any_of(
          bus.Events.begin(), bus.Events.end(),
          [&](const TBusEvent& e) {
            return e.Detail == "selected" && e.Value == 1 && TBusObject{e.Service, e.Path} == other;
          }),
      5000);
  QCOMPARE(bus.Text(other, "Name"), QStringLiteral("row 4, column 5, empty, selected"));
}

// Show tells assistive tools the key that presses it, and the key does.
void TAccessibilityTest::showTellsItsShortcut() {
  TGameWindow g;
  QAccessibleInterface* show = Node(g, g.Button("btShow"));
  QVERIFY(show);
  QCOMPARE(show->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
           QStringList{QKeySequence(Qt::ALT | Qt::Key_S).toString()});
  g.Press("btDone");
  QApplication::setActiveWindow(&g.W());
  QVERIFY(QTest::qWaitForWindowActive(&g.W()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
  QVERIFY(!g.Button("btShow")->isEnabled()); // clicked at once, not after a shown press
  QCOMPARE(g.Text(0, 0)->text(), QString::number(g.Puzzle().Solution[0][0]));
}

// The window and the board tell how to play by keys: in, move, write, clear, read a line,
// show; the window also New.
void TAccessibilityTest::descriptionsNameTheKeys() {
  TGameWindow g;
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&g.W());
  QAccessibleInterface* board = Node(g, g.W().findChild<TBoard*>());
  QVERIFY(board);
  const QStringList keys = {"F6",           "arrows", "digits", "Delete", "R reads the row",
                            "C the column", "Alt+S"};
  for (QAccessibleInterface* node : {window, board}) {
    const QString description = node->text(QAccessible::Description);
    for (const QString& key : keys)
      QVERIFY2(description.contains(key), qPrintable(key + " not in: " + description));
  }
  QVERIFY(window->text(QAccessible::Description).contains("Ctrl+N"));
}

namespace {

// The window shown and active, so that its keys reach it, and the announcer silent.
QWidget* ActiveWithAnnouncer(TGameWindow& g) {
  QApplication::setActiveWindow(&g.W());
  [&] { QVERIFY(QTest::qWaitForWindowActive(&g.W())); }();
  auto* announcer = g.W().findChild<QWidget*>(QStringLiteral("Announcer"));
  announcer->setAccessibleName(QString());
  return announcer;
}

void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
  QTest::keyClick(QApplication::focusWidget(), key, mods);
}

} // namespace

// The keys are the window's description until the window is first left: a window active
// again is named alone. F1 tells them at any time.
void TAccessibilityTest::keysAreToldAtStartThenByF1() {
  TGameWindow g;
  QWidget* announcer = ActiveWithAnnouncer(g);
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&g.W());
  QCOMPARE(window->text(QAccessible::Description), spoken::WindowDescription());
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  if (!QTest::qWaitFor([&] { return !g.W().isActiveWindow(); }, 3000))
    QSKIP("no other window can be made active here (no window manager)");
  QCOMPARE(window->text(QAccessible::Description), QString());
  other.hide();
  ActiveWithAnnouncer(g);
  QCOMPARE(window->text(QAccessible::Description), QString());
  QVERIFY(Node(g, g.W().findChild<TBoard*>())->text(QAccessible::Description).contains("F6"));
  Key(Qt::Key_F1);
  QCOMPARE(announcer->accessibleName(), spoken::WindowDescription());
}

void TAccessibilityTest::silentActionsSayWhy_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<int>("stage"); // 0 in play, 1 checked and failed, 2 solution shown
  QTest::addColumn<bool>("selected");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("said");
  const int alt = Qt::AltModifier;
  QTest::newRow("digit, none selected")
      << 6 << 0 << false << int(Qt::Key_3) << 0 << "no cell selected";
  QTest::newRow("Delete, none selected")
      << 6 << 0 << false << int(Qt::Key_Delete) << 0 << "no cell selected";
  QTest::newRow("BackSpace, none selected")
      << 6 << 0 << false << int(Qt::Key_Backspace) << 0 << "no cell selected";
  for (const int digit : {0, 7, 8, 9})
    QTest::addRow("%d on a 6 x 6", digit)
        << 6 << 0 << true << int(Qt::Key_0 + digit) << 0 << "only 1 to 6";
  QTest::newRow("5 on a 4 x 4") << 4 << 0 << true << int(Qt::Key_5) << 0 << "only 1 to 4";
  QTest::newRow("7, none selected") << 6 << 0 << false << int(Qt::Key_7) << 0 << "only 1 to 6";
  QTest::newRow("digit on a checked board")
      << 6 << 1 << false << int(Qt::Key_3) << 0 << "board locked";
  QTest::newRow("Delete on a checked board")
      << 6 << 1 << false << int(Qt::Key_Delete) << 0 << "board locked";
  QTest::newRow("digit on a shown board")
      << 6 << 2 << false << int(Qt::Key_2) << 0 << "board locked";
  QTest::newRow("Alt+S in play") << 6 << 0 << true << int(Qt::Key_S) << alt
                                 << "Show only after a failed check";
  QTest::newRow("Alt+S once shown")
      << 6 << 2 << false << int(Qt::Key_S) << alt << "Show only after a failed check";
}

// What does nothing says why, and changes nothing.
void TAccessibilityTest::silentActionsSayWhy() {
  QFETCH(int, size);
  QFETCH(int, stage);
  QFETCH(bool, selected);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, said);
  TGameWindow g;
  if (size != 6)
    g.NewPuzzle(size);
  if (selected)
    g.ClickCell(1, 1);
  if (stage >= 1)
    g.Press("btDone");
  if (stage >= 2)
    g.Press("btShow");
  QWidget* announcer = ActiveWithAnnouncer(g);
  QStringList before;
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c)
      before << g.Text(r, c)->text();
  Key(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(announcer->accessibleName(), said);
  QStringList after;
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c)
      after << g.Text(r, c)->text();
  QCOMPARE(after, before);
}

// Show's key and its cue never are enabled together, which would make Alt+S ambiguous and
// fire neither: disabled, it says why; enabled, it shows; then disabled again.
void TAccessibilityTest::showKeyInBothStates() {
  TGameWindow g;
  QWidget* announcer = ActiveWithAnnouncer(g);
  Key(Qt::Key_S, Qt::AltModifier);
  QCOMPARE(announcer->accessibleName(), spoken::ShowUnavailable());
  QCOMPARE(g.Text(0, 0)->text(), QString());
  g.Press("btDone");
  QVERIFY(g.Button("btShow")->isEnabled());
  announcer = ActiveWithAnnouncer(g);
  Key(Qt::Key_S, Qt::AltModifier);
  QCOMPARE(g.Text(0, 0)->text(), QString::number(g.Puzzle().Solution[0][0]));
  QVERIFY(!g.Button("btShow")->isEnabled());
  QCOMPARE(announcer->accessibleName(), QString());
  Key(Qt::Key_S, Qt::AltModifier);
  QCOMPARE(announcer->accessibleName(), spoken::ShowUnavailable());
}

// Show tells itself in the first cell's name while the focus is there, in one utterance;
// once the focus moves on, every cell is named as before.
void TAccessibilityTest::showIsToldWithTheFirstCell() {
  TGameWindow g;
  g.Press("btDone");
  ActiveWithAnnouncer(g);
  Key(Qt::Key_S, Qt::AltModifier);
  QVERIFY(g.Text(0, 0)->hasFocus());
  const QString solution = QString::number(g.Puzzle().Solution[0][0]);
  QCOMPARE(Name(CellNode(g, 0, 0)),
           QStringLiteral("solution shown, row 1, column 1, %1, focused").arg(solution));
  Key(Qt::Key_Down);
  QVERIFY(g.Text(1, 0)->hasFocus());
  QCOMPARE(Name(CellNode(g, 0, 0)), QStringLiteral("row 1, column 1, %1").arg(solution));
  Key(Qt::Key_Up);
  QCOMPARE(Name(CellNode(g, 0, 0)), QStringLiteral("row 1, column 1, %1, focused").arg(solution));
}

void TAccessibilityTest::deselectionIsSaidOnce_data() {
  QTest::addColumn<int>("how"); // 0 a click, 1 Enter, 2 Space
  QTest::addColumn<QString>("said");
  QTest::newRow("click") << 0 << "deselected";
  QTest::newRow("Enter") << 1 << "deselected";
  // Orca says its own "unselected" after Space, on the state's change.
  QTest::newRow("Space") << 2 << "";
}

void TAccessibilityTest::deselectionIsSaidOnce() {
  QFETCH(int, how);
  QFETCH(QString, said);
  TGameWindow g;
  QWidget* announcer = ActiveWithAnnouncer(g);
  Key(Qt::Key_F6); // into the board, the first cell selected
  QVERIFY(g.Text(0, 0)->IsSelected());
  announcer->setAccessibleName(QString());
  if (how == 0)
    g.ClickCell(0, 0);
  else
    Key(how == 1 ? Qt::Key_Return : Qt::Key_Space);
  QVERIFY(!g.Text(0, 0)->IsSelected());
  QCOMPARE(announcer->accessibleName(), said);
  // Selected again by a click, the cell is said: a screen reader takes a clicked cell for
  // its focus without a word.
  if (how == 0) {
    g.ClickCell(0, 0);
    QCOMPARE(announcer->accessibleName(), QStringLiteral("row 1, column 1, empty, selected"));
  }
}

// BackSpace is Delete: the focused cell is told afresh, with no change of text that a screen
// reader would echo as the removed digit.
void TAccessibilityTest::deleteAndBackSpaceSpeakAlike() {
  TGameWindow g;
  ActiveWithAnnouncer(g);
  if (qEnvironmentVariableIsSet("ORDALUNE_ACCESSIBILITY_BUS"))
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no accessibility bridge came up", 10000);
  if (!QAccessible::isActive())
    QSKIP("no accessibility bridge: events are not passed on");
  Key(Qt::Key_F6);
  const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(Listen);
  std::vector<std::vector<QAccessible::Event>> heard;
  for (const Qt::Key clear : {Qt::Key_Delete, Qt::Key_Backspace}) {
    Key(Qt::Key_4);
    Heard().clear();
    Key(clear);
    std::vector<QAccessible::Event> types;
    for (const TEvent& e : Heard())
      if (e.Object == g.Text(0, 0))
        types.push_back(e.Type);
    heard.push_back(types);
  }
  QAccessible::installUpdateHandler(previous);
  QCOMPARE(g.Text(0, 0)->text(), QString());
  QVERIFY(heard[0] == heard[1]);
  QVERIFY(std::count(heard[0].begin(), heard[0].end(), QAccessible::Focus) == 1);
  QVERIFY(std::count(heard[0].begin(), heard[0].end(), QAccessible::TextUpdated) == 0);
}

// Over a real accessibility bus: each action, whatever pressed it, gives one event that a
// screen reader speaks, in the words of its effect.
void TAccessibilityTest::theBusSpeaksEveryActionOnce() {
  std::unique_ptr<TOnTheBus> on;
  ReadyOnTheBus(on);
  if (!on)
    return;
  TAtspiListener& bus = on->Bus;
  TGameWindow& g = on->G;
  const TPuzzle& puzzle = g.Puzzle();
  const auto key = [&](Qt::Key k, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(QApplication::focusWidget(), k, mods);
  };
  // The action, then what is spoken of it: once, and nothing else. What earlier steps made
  // heard has arrived before.
  const auto speaks = [&](const char* what, const std::function<void()>& action,
                          const std::function<QString()>& expected) {
    QTest::qWait(300);
    bus.Events.clear();
    action();
    const QString words = expected();
    QTRY_VERIFY2_WITH_TIMEOUT(
        Spoken(bus).contains(words),
        qPrintable(QStringLiteral("%1: heard %2, not %3")
                       .arg(QLatin1String(what), Spoken(bus).join(" | "), words)),
        5000);
    QTest::qWait(300); // room for a second utterance to arrive
    // A screen reader drops a notification that comes behind a flood of events it keeps
    // (Orca: more than 50 waiting); of ours it keeps the cells' changes of text and clues.
    const auto kept = std::count_if(bus.Events.begin(), bus.Events.end(), [](const TBusEvent& e) {
      return e.Member == "TextChanged" || e.Detail == "accessible-description";
    });
    QVERIFY2(kept <= 50,
             qPrintable(QStringLiteral("%1: a flood of %2 events").arg(what).arg(kept)));
    const QStringList spoken = Spoken(bus);
    QVERIFY2(
        spoken == QStringList{words},
        qPrintable(QStringLiteral("%1: heard %2").arg(QLatin1String(what), spoken.join(" | "))));
  };
  const auto says = [](const QString& words) { return [words] { return words; }; };
  // A button pressed by Space once it has the focus, so that only the press is heard.
  const auto press = [&](const char* name) {
    g.Button(name)->setFocus();
    return [&, name] { key(Qt::Key_Space); };
  };
#define SPEAKS(what, action, expected)                                                             \
  do {                                                                                             \
    speaks(what, action, expected);                                                                \
    if (QTest::currentTestFailed())                                                                \
      return;                                                                                      \
  } while (false)

  g.ClickCell(2, 2); // the focus stays on Done
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g.Button("btDone")));
  SPEAKS("number button", press("bt3"), says("row 3, column 3, 3, selected"));
  SPEAKS(
      "the focused number button clicked", [&] { g.Press("bt3"); },
      says("row 3, column 3, 3, selected"));
  SPEAKS(
      "digit on a button", [&] { key(Qt::Key_5); }, says("row 3, column 3, 5, selected"));
  SPEAKS("Clear", press("btClear"), says("row 3, column 3, empty, selected"));
  SPEAKS(
      "deselection by a click", [&] { g.ClickCell(2, 2); }, says("deselected"));
  g.ClickCell(1, 1);
  key(Qt::Key_2);
  SPEAKS("Clear all", press("btClearAll"), says("board empty"));
  SPEAKS(
      "size", [&] { g.Choose("mOptionsSize5"); }, says("next puzzle 5 by 5"));
  SPEAKS(
      "New by Ctrl+N", [&] { key(Qt::Key_N, Qt::ControlModifier); },
      [&] { return QStringLiteral("new 5 by 5 puzzle, %1 clues").arg(puzzle.Operators.size()); });

  // In the board.
  const auto cell = [&](int r, int c, const QString& content, const char* mark) {
    return [&, r, c, content, mark] {
      const QString clue = spoken::CellClues(r, c, puzzle);
      return QStringLiteral("row %1, column %2, %3, %4").arg(r + 1).arg(c + 1).arg(content, mark) +
             (clue.isEmpty() ? QString() : " / " + clue);
    };
  };
  SPEAKS(
      "F6", [&] { key(Qt::Key_F6); }, cell(0, 0, "empty", "selected"));
  SPEAKS(
      "edge", [&] { key(Qt::Key_Up); }, says("edge"));
  SPEAKS(
      "move", [&] { key(Qt::Key_Right); }, cell(0, 1, "empty", "selected"));
  SPEAKS(
      "digit", [&] { key(Qt::Key_4); }, cell(0, 1, "4", "selected"));
  SPEAKS(
      "row", [&] { key(Qt::Key_R); }, says("row 1: empty, 4 selected, empty, empty, empty"));
  SPEAKS(
      "column", [&] { key(Qt::Key_C); }, says("column 2: 4 selected, empty, empty, empty, empty"));
  // Deselected by Space, the cell tells its state alone, which a screen reader speaks itself
  // (Orca: "unselected"): nothing of the game's comes besides.
  QTest::qWait(300);
  bus.Events.clear();
  key(Qt::Key_Space);
  QTRY_VERIFY_WITH_TIMEOUT(std::any_of(bus.Events.begin(), bus.Events.end(),
                                       [](const TBusEvent& e) {
                                         return e.Member == "StateChanged" &&
                                                e.Detail == "selected" && e.Value == 0;
                                       }),
                           5000);
  QTest::qWait(300);
  QCOMPARE(Spoken(bus), QStringList());
  SPEAKS(
      "selection by Space", [&] { key(Qt::Key_Space); }, cell(0, 1, "4", "selected"));
  SPEAKS(
      "deselection by Enter", [&] { key(Qt::Key_Return); }, says("deselected"));
  SPEAKS(
      "selection by Enter", [&] { key(Qt::Key_Return); }, cell(0, 1, "4", "selected"));
  SPEAKS(
      "BackSpace", [&] { key(Qt::Key_Backspace); }, cell(0, 1, "empty", "selected"));
  key(Qt::Key_4);
  SPEAKS(
      "Delete", [&] { key(Qt::Key_Delete); }, cell(0, 1, "empty", "selected"));

  // A failed check: the focus comes to the board, on the cell that was selected, named as
  // the focused one; Show puts it on the first cell, which tells its solution.
  key(Qt::Key_Tab);
  SPEAKS(
      "Done", [&] { key(Qt::Key_Space); }, cell(0, 1, "empty", "focused"));
  SPEAKS(
      "Show", [&] { key(Qt::Key_S, Qt::AltModifier); },
      [&] {
        return "solution shown, " + cell(0, 0, QString::number(puzzle.Solution[0][0]), "focused")();
      });
  SPEAKS(
      "move on the finished board", [&] { key(Qt::Key_Down); },
      cell(1, 0, QString::number(puzzle.Solution[1][0]), "focused"));
  // New on a board full of numbers, at another size.
  g.Choose("mOptionsSize6");
  SPEAKS(
      "New after Show", [&] { key(Qt::Key_N, Qt::ControlModifier); },
      [&] { return QStringLiteral("new 6 by 6 puzzle, %1 clues").arg(puzzle.Operators.size()); });
#undef SPEAKS
}

QTEST_MAIN(TAccessibilityTest)
#include "accessibility_test.moc"
