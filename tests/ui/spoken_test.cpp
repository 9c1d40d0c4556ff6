// The words a player who listens hears: clue words (in English and in German as the program
// loads it) against the check, cell names, lines and announcements, from the words unit.
#include "check.h"
#include "playerlanguage.h"
#include "spoken.h"

#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <clocale>
#include <map>

namespace {

// German, chosen and loaded as the program does it for LANG=C.UTF-8 LANGUAGE=de, for the
// object's life.
struct TProgramsGerman {
  // Holds what Install() returned, so that a test can make sure German was really chosen before it
  // compares any German words.
  QString Chosen;
  TProgramsGerman() {
    // Variable and locale are both set before Install() runs, since the choice it returns is
    // expected to follow from them.
    qputenv("LANGUAGE", "de");
    std::setlocale(LC_MESSAGES, "C.UTF-8");
    Chosen = playerlanguage::Install();
  }
  // Takes German away again, so that whatever runs after this object's life hears English. It
  // finds the translators as children of the application object, at any depth.
  ~TProgramsGerman() {
    // findChildren() returns a list of its own, so deleting the translators inside the loop does
    // not disturb the iteration.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
    std::setlocale(LC_MESSAGES, "C");
    qunsetenv("LANGUAGE");
  }
};

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table first, and the
// slot of the same name then runs once per row.
class TWordsTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void clueWords_data();
  void clueWords();
  void differenceWordsAreTheChecks();
  void cellCluesJoinEveryClueOfTheCell();
  void namesLinesAndAnnouncements_data();
  void namesLinesAndAnnouncements();
};

void TWordsTest::clueWords_data() {
  QTest::addColumn<QString>("symbol");
  QTest::addColumn<QList<int>>("cells"); // row 1, column 1, row 2, column 2 (0-based)
  // The numbers in the clue's first and second cell. For a comparison they decide between
  // "greater" and "less".
  QTest::addColumn<int>("s1");
  QTest::addColumn<int>("s2");
  QTest::addColumn<QStringList>("first");  // as heard on the clue's first cell, English, German
  QTest::addColumn<QStringList>("second"); // and on its second
  // The cells (2, 1) and (2, 2) share a row, so their words are "right" and "left"; (1, 2) and (2,
  // 2) share a column, so theirs are "below" and "above".
  const QList<int> across{2, 1, 2, 2}, down{1, 2, 2, 2};
  QTest::newRow("horizontal comparison, left greater")
      << ">" << across << 5 << 2 << QStringList{"greater than right", "größer als das rechte"}
      << QStringList{"less than left", "kleiner als das linke"};
  QTest::newRow("horizontal comparison, left less")
      << "<" << across << 1 << 4 << QStringList{"less than right", "kleiner als das rechte"}
      << QStringList{"greater than left", "größer als das linke"};
  QTest::newRow("vertical comparison, upper greater")
      << ">" << down << 6 << 3 << QStringList{"greater than below", "größer als das untere"}
      << QStringList{"less than above", "kleiner als das obere"};
  QTest::newRow("vertical comparison, upper less")
      << "<" << down << 2 << 3 << QStringList{"less than below", "kleiner als das untere"}
      << QStringList{"greater than above", "größer als das obere"};
  // As the mark shows a comparison: by the numbers, whatever the symbol says.
  QTest::newRow("comparison, symbol against numbers")
      << "<" << across << 5 << 2 << QStringList{"greater than right", "größer als das rechte"}
      << QStringList{"less than left", "kleiner als das linke"};
  // Here the symbol is the amount itself: 4 - 1 = 3, heard as 3 more on the first cell and 3 less
  // on the second.
  QTest::newRow("horizontal difference")
      << "3" << across << 4 << 1 << QStringList{"3 more than right", "um 3 größer als das rechte"}
      << QStringList{"3 less than left", "um 3 kleiner als das linke"};
  QTest::newRow("vertical difference")
      << "2" << down << 5 << 3 << QStringList{"2 more than below", "um 2 größer als das untere"}
      << QStringList{"2 less than above", "um 2 kleiner als das obere"};
  // A difference is told in the check's terms: the first cell holds the larger number.
  QTest::newRow("difference, numbers against the check")
      << "1" << down << 2 << 3 << QStringList{"1 more than below", "um 1 größer als das untere"}
      << QStringList{"1 less than above", "um 1 kleiner als das obere"};
}

// Tests one clue from both its cells, first in English, then in German. The English comparisons
// have to come first, because German stays loaded until the function returns.
void TWordsTest::clueWords() {
  QFETCH(QString, symbol);
  QFETCH(QList<int>, cells);
  QFETCH(int, s1);
  QFETCH(int, s2);
  QFETCH(QStringList, first);
  QFETCH(QStringList, second);
  const TOperator clue{symbol.toStdString(), cells[0], cells[1], cells[2], cells[3]};
  QCOMPARE(spoken::ClueWords(clue, s1, s2, true), first[0]);
  QCOMPARE(spoken::ClueWords(clue, s1, s2, false), second[0]);
  // A failing QCOMPARE returns from the function, and the destructor still runs then, so a failed
  // row does not leave German behind for the next one.
  const TProgramsGerman german;
  // Checked before the words, so that a language that was not loaded shows up as such and not as a
  // wrong translation.
  QCOMPARE(german.Chosen, QStringLiteral("de"));
  QCOMPARE(spoken::ClueWords(clue, s1, s2, true), first[1]);
  QCOMPARE(spoken::ClueWords(clue, s1, s2, false), second[1]);
}

// On every neighbouring pair of a Latin square, each way round: a filling keeps a
// difference clue exactly when it keeps what is heard of it on either cell.
void TWordsTest::differenceWordsAreTheChecks() {
  // Both this square and the flipped one are complete Latin squares, so rows and columns are in
  // order and the result of CheckEntries() can turn only on the clue.
  const TGrid square{{{1, 2, 3, 4}, {3, 4, 1, 2}, {4, 3, 2, 1}, {2, 1, 4, 3}}};
  TGrid flipped{}; // the same square, each number n written 5 - n: every difference reversed
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      flipped[r][c] = 5 - square[r][c];
  // Anchored at both ends, so extra words fail the match. The captures are the amount, the sense
  // and the neighbour's direction.
  const QRegularExpression heard(
      QStringLiteral("^(\\d) (more|less) than (right|below|left|above)$"));
  // Row and column step from the speaking cell to the neighbour it names. The pattern admits just
  // these four words, so at() finds its key after a match.
  const std::map<QString, std::pair<int, int>> step = {
      {"right", {0, 1}}, {"below", {1, 0}}, {"left", {0, -1}}, {"above", {-1, 0}}};
  int kept = 0, broken = 0;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      // Looking only right and down visits each neighbouring pair once: 12 pairs across and 12
      // down.
      for (const auto& [r2, c2] : {std::pair{r, c + 1}, std::pair{r + 1, c}}) {
        if (r2 > 3 || c2 > 3)
          continue;
        // Flipping keeps the size of a difference and turns its sign. The cells (0, 0) and (0, 1)
        // hold 1 and 2, so d is 1; the square gives 1 - 2 = -1 and breaks the clue, the flipped
        // one gives 4 - 3 = 1 and keeps it.
        const int d = std::abs(square[r][c] - square[r2][c2]);
        const TOperator clue{std::to_string(d), r, c, r2, c2};
        // The cast gives both pointers the same type, which the braced list needs; flipped is not
        // const, square is.
        for (const TGrid* grid : {&square, static_cast<const TGrid*>(&flipped)}) {
          const TGrid& g = *grid;
          bool wordsHold = true;
          for (const bool fromFirst : {true, false}) {
            const QString said = spoken::ClueWords(clue, g[r][c], g[r2][c2], fromFirst);
            const QRegularExpressionMatch m = heard.match(said);
            QVERIFY2(m.hasMatch(), qPrintable(said));
            const int mine = fromFirst ? g[r][c] : g[r2][c2];
            const auto [dr, dc] = step.at(m.captured(3));
            // The other number is looked up through the direction heard, not through the clue, so
            // a wrong direction word compares the wrong cells.
            const int other = fromFirst ? g[r + dr][c + dc] : g[r2 + dr][c2 + dc];
            // "1 more" becomes +1 and "1 less" becomes -1, to be held against the speaking cell's
            // number minus its neighbour's.
            const int by = m.captured(1).toInt() * (m.captured(2) == "more" ? 1 : -1);
            wordsHold = wordsHold && mine - other == by;
          }
          const bool checked = CheckEntries(4, g, {clue});
          QCOMPARE(wordsHold, checked);
          (checked ? kept : broken) += 1;
        }
      }
    }
  }
  QCOMPARE(kept, 24); // each of the 24 pairs kept one way round, broken the other
  QCOMPARE(broken, 24);
}

// Tests which clues a cell names and how they are joined. The solution's numbers go with the
// clues: cell (1, 1) holds 3, its right neighbour 2 and the cell above it 1.
void TWordsTest::cellCluesJoinEveryClueOfTheCell() {
  TPuzzle puzzle;
  puzzle.PuzzleSize = 4;
  puzzle.Solution = {{{2, 1, 4, 3}, {4, 3, 2, 1}, {1, 2, 3, 4}, {3, 4, 1, 2}}};
  puzzle.Operators = {{">", 1, 1, 1, 2}, {"2", 0, 1, 1, 1}, {"<", 1, 0, 2, 0}};
  // The parts follow the order of Operators, not the position of the neighbours. The difference
  // keeps the check's terms, first cell larger, although the cells hold 1 and 3.
  QCOMPARE(spoken::CellClues(1, 1, puzzle),
           QStringLiteral("greater than right; 2 less than above"));
  QCOMPARE(spoken::CellClues(0, 1, puzzle), QStringLiteral("2 more than below"));
  // The numbers decide here: (2, 0) holds 1 below a 4, so it is the lesser one, although the
  // symbol is "<".
  QCOMPARE(spoken::CellClues(2, 0, puzzle), QStringLiteral("less than above"));
  QCOMPARE(spoken::CellClues(3, 3, puzzle), QString());
}

// The calls are made while the table is built, with no translator loaded, so the words are
// English. Arguments count rows and columns from 0, the spoken words from 1.
void TWordsTest::namesLinesAndAnnouncements_data() {
  QTest::addColumn<QString>("said");
  QTest::addColumn<QString>("expected");
  using spoken::TCellMark;
  QTest::newRow("empty cell") << spoken::CellName(0, 0, "", TCellMark::None)
                              << "row 1, column 1, empty";
  QTest::newRow("selected cell") << spoken::CellName(1, 2, "5", TCellMark::Selected)
                                 << "row 2, column 3, 5, selected";
  QTest::newRow("focused cell") << spoken::CellName(5, 4, "3", TCellMark::Focused)
                                << "row 6, column 5, 3, focused";
  // The mark belongs to the entry at index 2, the third one, and follows its number without a
  // comma; in a cell's name a comma stands before it.
  QTest::newRow("row") << spoken::LineWords(true, 1, {"5", "", "3", ""}, 2, TCellMark::Selected)
                       << "row 2: 5, empty, 3 selected, empty";
  QTest::newRow("column") << spoken::LineWords(false, 3, {"", "1", "", "2", "", "6"}, 0,
                                               TCellMark::Focused)
                          << "column 4: empty focused, 1, empty, 2, empty, 6";
  QTest::newRow("mark") << spoken::MarkName({"2", 0, 0, 1, 0}, 3, 1)
                        << "row 1, column 1 minus row 2, column 1 is 2";
  QTest::newRow("new") << spoken::NewPuzzle(5, 8) << "new 5 by 5 puzzle, 8 clues";
  QTest::newRow("size") << spoken::NextSize(4) << "next puzzle 4 by 4";
  QTest::newRow("board empty") << spoken::BoardEmpty() << "board empty";
  QTest::newRow("edge") << spoken::EdgeReached() << "edge";
  QTest::newRow("deselected") << spoken::Deselected() << "deselected";
  QTest::newRow("solution shown") << spoken::SolutionShown(
                                         spoken::CellName(0, 0, "4", TCellMark::Focused))
                                  << "solution shown, row 1, column 1, 4, focused";
  QTest::newRow("no cell selected") << spoken::NoCellSelected() << "no cell selected";
  QTest::newRow("digit out of range") << spoken::DigitOutOfRange(5) << "only 1 to 5";
  QTest::newRow("board locked") << spoken::BoardLocked() << "board locked";
  QTest::newRow("show unavailable")
      << spoken::ShowUnavailable() << "Show only after a failed check";
  // Only the first 14 characters, up to and including the space after the full stop, are compared;
  // the rest of the description is left open here.
  QTest::newRow("board") << spoken::BoardDescription(6).left(14) << "6 by 6 cells. ";
}

void TWordsTest::namesLinesAndAnnouncements() {
  QFETCH(QString, said);
  QFETCH(QString, expected);
  QCOMPARE(said, expected);
}

// A core application is enough, as no widget is made. It has to exist, because the German helper
// looks for translators among its children.
QTEST_GUILESS_MAIN(TWordsTest)
#include "spoken_test.moc"
