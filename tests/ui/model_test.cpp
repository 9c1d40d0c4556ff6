// The window against the reference model: random event sequences from fixed seeds,
// compared after every event; a divergence is shrunk to its shortest steps.
#include "check_oracle.h"
#include "play_model.h"
#include "texts.h"
#include "window_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

namespace {

// Plays random games on a real window and on TPlayModel side by side and stops at the first
// difference. TEventSource draws events from the model's state, and Run hands them to
// THarness::Apply, which performs them on both sides and returns an empty string or the difference
// in words. A failing run goes to Shrink, which replays shorter event lists on fresh windows
// through Run, and Report prints what is left. This rests on repeatability: the seed fixes the
// puzzles and the draw, and an event carries its click offset and kind of box, so a replay draws
// no random numbers.
struct TEvent {
  enum TKind : uint8_t { Cell, Button, New, Size, Copyright, Website, About, Exit };
  TKind Kind = Cell;
  int8_t A = 0;  // row, button, or size
  int8_t B = 0;  // column
  // Offsets must stay below 128 to fit; a cell is 60 wide and high, so its offsets run from 0 to
  // 59.
  int8_t Dx = 0; // the point clicked, from the cell's or button's top-left corner
  int8_t Dy = 0;
  bool RealBox = false; // the box is a real modal one, closed by a click on OK

  std::string Describe() const {
    std::ostringstream s;
    switch (Kind) {
    case Cell:
      // The int casts matter: a stream prints an int8_t as a character, not as a number.
      s << "click cell (" << int(A) << "," << int(B) << ") at +" << int(Dx) << ",+" << int(Dy)
        << (Dy >= 10 && Dy < 50 ? "" : " (above or below its text)");
      break;
    case Button:
      s << "press " << ButtonName(static_cast<TButton>(A));
      break;
    case New:
      s << "Puzzle > New";
      break;
    case Size:
      s << "Options > Puzzle size > " << int(A) << " x " << int(A);
      break;
    case Copyright:
      s << "Help > Source and copyright";
      break;
    case Website:
      s << "Help > website";
      break;
    case About:
      s << "Help > About";
      break;
    case Exit:
      s << "Puzzle > Exit";
      break;
    }
    if (RealBox)
      s << ", in a real box closed by OK";
    return s.str();
  }
};

// Filled in by THarness::Step. Shrink passes a separate TStats, so its replays do not swell the
// totals of a test.
struct TStats {
  int64_t Events = 0;
  int64_t Solved = 0;
  int64_t SolvedOtherwise = 0; // by a grid other than the generated solution
  int64_t NotSolved = 0;
  int64_t Shows = 0;
  int64_t News = 0;
  int64_t RealBoxes = 0;
};

QString Hex(const QColor& c) {
  return c.name(QColor::HexRgb);
}

// Converts a pixel size to points at 120 dots per inch, rounded to the nearest: 18 pixels give
// (1296 + 60) / 120 = 11. A font set in points has a pixel size of -1 and is taken as it is.
int Points(const QFont& f) {
  return f.pixelSize() > 0 ? (f.pixelSize() * 72 + 60) / 120 : f.pointSize();
}

// A fault planted in the model after an event, to see that the test finds and shrinks it.
using TPlanted = std::function<void(const TPlayModel& before, TPlayModel& after, const TEvent&)>;

// One window and its model, driven by the same events.
class THarness {
public:
  // Looks the controls up once by name and keeps the pointers, so the comparison after each event
  // needs no search. The model starts without a puzzle; Start must run before the first Apply.
  explicit THarness(uint32_t seed, TPlanted planted = {})
      : Game(seed), Planted(std::move(planted)) {
    Client = Game.W().centralWidget();
    for (int r = 0; r < 6; ++r) {
      for (int c = 0; c < 6; ++c) {
        Shapes[r][c] = Game.Shape(r, c);
        Texts[r][c] = Game.Text(r, c);
      }
    }
    DoneButton = Game.Button("btDone");
    ShowButton = Game.Button("btShow");
    ClearAllButton = Game.Button("btClearAll");
    for (int s = 4; s <= 6; ++s)
      SizeActions[s - 4] = Game.Action(QStringLiteral("mOptionsSize%1").arg(s));
    for (int q = 0; q < 16; ++q)
      Marks[q] = Game.Find<QLabel>(QStringLiteral("OperatorLabel%1").arg(q));
    // The callback holds this harness's address, so a harness must stay where it was built.
    Game.WhileBoxOpen([this] { BoxOpen(); });
    // The model takes its wording from the same functions as the game: the test checks which text
    // appears and when, not how it is phrased.
    Model.CreditsText = texts::Credits();
    Model.AboutText = texts::About();
    Model.WebsiteUrl = texts::WebsiteUrl();
  }

  // Empty when start-up shows what the model expects.
  std::string Start() {
    // The model makes no puzzle of its own. It adopts the window's and answers with a fault if it
    // does not accept it.
    const std::string fault = Model.Start(Game.Puzzle());
    if (!fault.empty())
      return "the first puzzle: " + fault;
    return Compare();
  }

  // With a planted fault there are two comparisons. Step compares before the fault of this event
  // is planted, the second one after it, so the divergence is charged to the event that caused it.
  // The copy is needed because the fault may restore what the event has changed.
  std::string Apply(const TEvent& e, TStats& stats) {
    if (!Planted)
      return Step(e, stats);
    const TPlayModel before = Model;
    const std::string message = Step(e, stats);
    Planted(before, Model, e);
    return message.empty() ? Compare() : message;
  }

  // Lets the event source and the notes read the model, never the window, so the draw depends on
  // expected state alone.
  const TPlayModel& State() const { return Model; }

private:
  // Performs the event on the window first and then on the model, and returns the first difference
  // found, or an empty string.
  std::string Step(const TEvent& e, TStats& stats) {
    // Must be set before the click or menu choice, because BoxOpen runs inside it.
    RealBox = e.RealBox;
    ++stats.Events;
    switch (e.Kind) {
    case TEvent::Cell: {
      // The board starts at (8, 224) with cells 60 apart: row 2, column 3 with offset (30, 20) is
      // the point (218, 364).
      const QPoint at(8 + 60 * e.B + e.Dx, 224 + 60 * e.A + e.Dy);
      ClickAt(at);
      // The model gets the point and not the cell, so it decides for itself what lies there and
      // whether the click counts.
      Model.ClickAt(at.x(), at.y());
      break;
    }
    case TEvent::Button: {
      const TButton b = static_cast<TButton>(e.A);
      const QPoint at = ButtonRect(b).topLeft() + QPoint(e.Dx, e.Dy);
      // Read before the click, which can change both. A press on a disabled button must not be
      // counted.
      const bool doneBefore = Model.DoneEnabled, showBefore = Model.ShowEnabled;
      ClickAt(at);
      Model.ClickAt(at.x(), at.y());
      if (b == TButton::Done && doneBefore) {
        // After an accepted Done, an enabled Show means that the grid was wrong.
        ++(Model.ShowEnabled ? stats.NotSolved : stats.Solved);
        if (!Model.ShowEnabled && !ShowsTheSolution())
          ++stats.SolvedOtherwise;
      }
      if (b == TButton::Show && showBefore)
        ++stats.Shows;
      break;
    }
    case TEvent::New: {
      Game.Choose(QStringLiteral("mPuzzleNew"));
      ++stats.News;
      // The window has to make its puzzle first, since the model is given that one to follow.
      const std::string fault = Model.New(Game.Puzzle());
      if (!fault.empty())
        return "the new puzzle: " + fault;
      return Compare();
    }
    case TEvent::Size:
      Game.Choose(QStringLiteral("mOptionsSize%1").arg(e.A));
      Model.ChooseSize(e.A);
      break;
    case TEvent::Copyright:
      Game.Choose(QStringLiteral("mHelpCopyright"));
      Model.Copyright();
      break;
    case TEvent::Website:
      Game.Choose(QStringLiteral("mHelpWebsite"));
      Model.Website();
      break;
    case TEvent::About:
      Game.Choose(QStringLiteral("mHelpAbout"));
      Model.About();
      break;
    case TEvent::Exit:
      Game.Choose(QStringLiteral("mPuzzleExit"));
      Model.Exit();
      break;
    }
    // BoxOpen has no access to the statistics, so it leaves its count here to be collected and
    // reset.
    stats.RealBoxes += RealBoxesShown;
    RealBoxesShown = 0;
    return Compare();
  }

  // Compares texts, so an empty cell counts as different from its number.
  bool ShowsTheSolution() const {
    for (int r = 0; r < Model.PuzzleSize; ++r)
      for (int c = 0; c < Model.PuzzleSize; ++c)
        if (Model.Cells[r][c].Text != QString::number(Model.Current.Solution[r][c]))
          return false;
    return true;
  }

private:
  // A real press and release at a point of the client area, delivered to the window
  // as the platform would, so that it reaches whatever lies there.
  void ClickAt(QPoint clientPoint) {
    const QPoint inWindow = Client->mapTo(&Game.W(), clientPoint);
    QTest::mouseClick(Game.W().windowHandle(), Qt::LeftButton, {}, inWindow);
  }

  // Called while a box is open. An ordinary box is only recorded; a real one is built from the
  // recorded caption and text and run modally, to see that the window behind it takes no clicks.
  void BoxOpen() {
    if (RealBox) {
      // While the modal box is open, clicks on the board and on Clear all must not get through.
      QMessageBox box(QMessageBox::Information, Game.Boxes().back().Caption,
                      Game.Boxes().back().Text, QMessageBox::Ok, &Game.W());
      // Queued before exec, which blocks, so it runs inside the box's own event loop. With the box
      // as context it is dropped if the box goes first.
      QTimer::singleShot(0, &box, [this, &box] {
        // The middle of cell (0, 0): 8 + 30 and 224 + 30.
        ClickAt(QPoint(38, 254));
        ClickAt(ButtonRect(TButton::ClearAll).center());
        // Taken after the two clicks, so that one which got through shows up as a changed
        // selection or button.
        Snapshot();
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
      });
      box.exec();
      ++RealBoxesShown;
    } else {
      Snapshot();
    }
  }

  // Records the buttons and the selection as they are while the box is open; by the time Compare
  // runs, the event may have changed them. One entry is added for each box, which keeps BoxesSeen
  // in step with Game.Boxes().
  void Snapshot() {
    TModelBox seen{Game.Boxes().back().Caption, Game.Boxes().back().Text,
                   DoneButton->isEnabled(),     ShowButton->isEnabled(),
                   ClearAllButton->isEnabled(), Game.W().SelectedRow(),
                   Game.W().SelectedCol()};
    BoxesSeen.push_back(seen);
  }

  template <class T>
  static std::string Differs(const std::string& what, const T& window, const T& model) {
    std::ostringstream s;
    s << what << ": window " << window << ", model " << model;
    return s.str();
  }
  // A separate overload because a standard stream cannot print a QString.
  static std::string Differs(const std::string& what, const QString& window, const QString& model) {
    return what + ": window \"" + window.toStdString() + "\", model \"" + model.toStdString() +
           "\"";
  }

  // Returns at the first difference, so the order decides what gets reported: plain state first,
  // then cells, boxes, web addresses and marks.
  std::string Compare() {
    const TPlayModel& m = Model;
    if (Game.W().isVisible() != m.Open)
      return Differs("window open", Game.W().isVisible(), m.Open);
    // Once both sides agree that the window is closed, nothing further is compared.
    if (!m.Open)
      return {};
    if (Game.Puzzle().PuzzleSize != m.PuzzleSize)
      return Differs("PuzzleSize", Game.Puzzle().PuzzleSize, m.PuzzleSize);
    if (Game.W().NextSize() != m.NextSize)
      return Differs("NextSize", Game.W().NextSize(), m.NextSize);
    for (int s = 0; s < 3; ++s)
      if (SizeActions[s]->isChecked() != m.SizeChecked[s])
        return Differs("check mark of " + std::to_string(s + 4) + " x " + std::to_string(s + 4),
                       SizeActions[s]->isChecked(), m.SizeChecked[s]);
    if (DoneButton->isEnabled() != m.DoneEnabled)
      return Differs("Done enabled", DoneButton->isEnabled(), m.DoneEnabled);
    if (ShowButton->isEnabled() != m.ShowEnabled)
      return Differs("Show enabled", ShowButton->isEnabled(), m.ShowEnabled);
    if (ClearAllButton->isEnabled() != m.ClearAllEnabled)
      return Differs("Clear all enabled", ClearAllButton->isEnabled(), m.ClearAllEnabled);
    if (Game.W().SelectedRow() != m.SelRow || Game.W().SelectedCol() != m.SelCol)
      return "selection: window (" + std::to_string(Game.W().SelectedRow()) + "," +
             std::to_string(Game.W().SelectedCol()) + "), model (" + std::to_string(m.SelRow) +
             "," + std::to_string(m.SelCol) + ")";
    // Goes over the full 6 x 6 even for a smaller puzzle, because the cells left out must be
    // hidden and must match in colour and text too.
    for (int r = 0; r < 6; ++r) {
      for (int c = 0; c < 6; ++c) {
        const TModelCell& cell = m.Cells[r][c];
        const std::string at = "cell (" + std::to_string(r) + "," + std::to_string(c) + ") ";
        if (Shapes[r][c]->BrushColor() != cell.Colour)
          return Differs(at + "colour", Hex(Shapes[r][c]->BrushColor()), Hex(cell.Colour));
        if (Texts[r][c]->text() != cell.Text)
          return Differs(at + "text", Texts[r][c]->text(), cell.Text);
        if (Shapes[r][c]->isVisible() != cell.Visible)
          return Differs(at + "shape visible", Shapes[r][c]->isVisible(), cell.Visible);
        if (Texts[r][c]->isVisible() != cell.Visible)
          return Differs(at + "text visible", Texts[r][c]->isVisible(), cell.Visible);
      }
    }
    // The counts must agree before the loop below uses the same index on both sides.
    if (Game.Boxes().size() != m.Boxes.size())
      return Differs("boxes shown", Game.Boxes().size(), m.Boxes.size());
    // Starts after the boxes already compared, so a long game does not go through its old ones
    // after each event.
    for (size_t i = Checked; i < m.Boxes.size(); ++i) {
      const TModelBox& want = m.Boxes[i];
      const TModelBox& seen = BoxesSeen[i];
      const std::string box = "box " + std::to_string(i + 1) + " ";
      if (seen.Caption != want.Caption)
        return Differs(box + "caption", seen.Caption, want.Caption);
      if (seen.Text != want.Text)
        return Differs(box + "text", seen.Text, want.Text);
      const std::string open = box + "open, ";
      if (seen.DoneEnabled != want.DoneEnabled)
        return Differs(open + "Done enabled", seen.DoneEnabled, want.DoneEnabled);
      if (seen.ShowEnabled != want.ShowEnabled)
        return Differs(open + "Show enabled", seen.ShowEnabled, want.ShowEnabled);
      if (seen.ClearAllEnabled != want.ClearAllEnabled)
        return Differs(open + "Clear all enabled", seen.ClearAllEnabled, want.ClearAllEnabled);
      if (seen.SelRow != want.SelRow || seen.SelCol != want.SelCol)
        return Differs(open + "selected row", seen.SelRow, want.SelRow) + "; column " +
               std::to_string(seen.SelCol) + " and " + std::to_string(want.SelCol);
    }
    Checked = m.Boxes.size();
    if (Game.Urls().size() != m.Urls.size())
      return Differs("web addresses opened", Game.Urls().size(), m.Urls.size());
    if (!m.Urls.empty() && Game.Urls().back() != QUrl(m.Urls.back()))
      return Differs("web address", Game.Urls().back().toString(), m.Urls.back());
    return CompareMarks();
  }

  // A hidden mark must still have the right font size and fixed look; its caption and place are
  // compared only while it is shown.
  std::string CompareMarks() {
    for (int q = 0; q < 16; ++q) {
      const QLabel* label = Marks[q];
      const TModelMark& mark = Model.Marks[q];
      const std::string at = "mark " + std::to_string(q) + " ";
      if (label->isVisible() != mark.Visible)
        return Differs(at + "visible", label->isVisible(), mark.Visible);
      if (Points(label->font()) != mark.Points)
        return Differs(at + "points", Points(label->font()), mark.Points);
      const QRect box = MarkBox(label);
      if (box.size() != QSize(20, 36) || !label->font().bold() ||
          label->palette().color(QPalette::WindowText) != QColor(0, 0, 0xFF))
        return at + "lost its fixed look (20 x 36, bold, blue)";
      if (!mark.Visible)
        continue;
      if (label->text() != mark.Caption)
        return Differs(at + "caption", label->text(), mark.Caption);
      if (box.topLeft() != QPoint(mark.Left, mark.Top))
        return at + "at (" + std::to_string(box.x()) + "," + std::to_string(box.y()) +
               "), model (" + std::to_string(mark.Left) + "," + std::to_string(mark.Top) + ")";
    }
    return {};
  }

  TGameWindow Game;
  TPlanted Planted;
  TPlayModel Model;
  // The pointers from here to Marks refer to widgets and actions of Game's window and are not
  // owned here.
  QWidget* Client = nullptr;
  std::array<std::array<TShape*, 6>, 6> Shapes{};
  std::array<std::array<TStaticText*, 6>, 6> Texts{};
  QPushButton* DoneButton = nullptr;
  QPushButton* ShowButton = nullptr;
  QPushButton* ClearAllButton = nullptr;
  std::array<QAction*, 3> SizeActions{};
  std::array<QLabel*, 16> Marks{};
  std::vector<TModelBox> BoxesSeen;
  // How many boxes Compare has already found equal.
  size_t Checked = 0;
  bool RealBox = false;
  int RealBoxesShown = 0;
};

// Grids that the search below looks for besides the solution.
enum class TGridKind {
  Other,     // keeps the rules and every clue, and differs from the solution
  Distances, // keeps every difference only as a distance, one at least the wrong way round
  BreaksOne, // keeps the rules and every clue but one, which it breaks
};

// A bounded search; the solution itself when nothing turns up.
TGrid SearchGrid(const TPuzzle& p, TGridKind kind, std::mt19937& rng) {
  const int n = p.PuzzleSize;
  // Drawn for each kind though used by BreaksOne alone. The puzzle needs at least one clue: with
  // none, size() - 1 would wrap round to a huge number.
  const size_t broken = std::uniform_int_distribution<size_t>(0, p.Operators.size() - 1)(rng);
  TGrid g{};
  // Stays the solution unless fill reaches a wanted grid, which gives callers a usable grid in any
  // case.
  TGrid found = p.Solution;
  int nodes = 0;
  auto difference = [](const TOperator& o) { return !IsComparison(o); };
  // With distance set, a difference clue ignores which number is the greater: 4 then 2 and 2 then
  // 4 both give 2. Comparisons go to the oracle either way.
  auto keeps = [&](const TOperator& o, bool distance) {
    const int a = g[o.Row1][o.Col1], b = g[o.Row2][o.Col2];
    if (distance && difference(o))
      return std::abs(a - b) == OracleDifferenceValue(o.Symbol);
    return OracleClueHolds(o, a, b);
  };
  // Judges the number just placed against the cells filled before it, to its left and above, which
  // is enough because the grid is filled in row order.
  auto fits = [&](int r, int c) {
    for (int k = 0; k < c; ++k)
      if (g[r][k] == g[r][c])
        return false;
    for (int k = 0; k < r; ++k)
      if (g[k][c] == g[r][c])
        return false;
    for (size_t q = 0; q < p.Operators.size(); ++q) {
      const TOperator& o = p.Operators[q];
      if (o.Row2 != r || o.Col2 != c)
        continue; // the second cell comes last in row order
      // The clue chosen to be broken rejects the number when it holds; the others reject it when
      // they do not. A BreaksOne grid therefore fails exactly that one clue.
      if (kind == TGridKind::BreaksOne && q == broken ? keeps(o, false)
                                                      : !keeps(o, kind == TGridKind::Distances))
        return false;
    }
    return true;
  };
  // A full grid has passed fits in each cell, but it may still be the solution itself, or for
  // Distances have its differences all the right way round.
  auto wanted = [&] {
    if (kind != TGridKind::Distances)
      return g != p.Solution;
    for (const TOperator& o : p.Operators)
      if (difference(o) && !keeps(o, false))
        return true;
    return false;
  };
  // Returning true means stop, not success. When more than 20000 nodes have been tried it also
  // returns true, with found untouched, so the whole recursion unwinds at once.
  std::function<bool(int)> fill = [&](int cell) {
    if (++nodes > 20000)
      return true;
    if (cell == n * n) {
      if (!wanted())
        return false;
      found = g;
      return true;
    }
    const int r = cell / n, c = cell % n;
    std::array<int, 6> values{1, 2, 3, 4, 5, 6};
    // Shuffles the first n values only: for a 4 x 4 the tries are 1 to 4 in random order, and 5
    // and 6 are never reached.
    std::shuffle(values.begin(), values.begin() + n, rng);
    for (int i = 0; i < n; ++i) {
      g[r][c] = values[i];
      if (fits(r, c) && fill(cell + 1))
        return true;
    }
    g[r][c] = 0;
    return false;
  };
  fill(0);
  return found;
}

// Random events, biased towards states worth reaching: now and then it enters a whole
// grid (the solution, another fitting grid, a near miss) and presses Done.
class TEventSource {
public:
  explicit TEventSource(uint32_t seed) : Rng(seed) {}

  // Follows the current plan, starts one, or falls back to a random event. A planned cell takes
  // two calls: for a 3 in (0, 1) the first clicks the cell, and the next finds it selected and
  // presses number button 2, counted from 0.
  TEvent Next(const TPlayModel& m) {
    if (!Plan.empty() && (!m.DoneEnabled || m.Current.Solution != PlanFor))
      Plan.clear(); // the board froze, or another puzzle came
    // Three times in a hundred a random event slips in between. It may undo part of the grid, so a
    // plan aims at its target but does not guarantee it.
    if (PlanAt < Plan.size() && !Chance(3)) {
      const TTarget& t = Plan[PlanAt];
      // A cell already selected is not clicked again, as that would deselect it. The plan moves on
      // with the press, so a selection lost in between is simply made anew.
      if (m.SelRow == t.R && m.SelCol == t.C) {
        ++PlanAt;
        return Press(t.Digit == 0 ? TButton::Clear : static_cast<TButton>(t.Digit - 1));
      }
      return ClickText(t.R, t.C);
    }
    if (PlanAt == Plan.size() && !Plan.empty()) {
      Plan.clear();
      if (DoneAfterPlan)
        return Press(TButton::Done);
    }
    // The recursion is one deep: the new plan has n x n entries and matches the current puzzle, so
    // the inner call neither drops it nor starts another.
    if (m.DoneEnabled && Plan.empty() && Chance(8)) {
      MakePlan(m.Current);
      return Next(m);
    }
    return Random(m);
  }

private:
  struct TTarget {
    int R, C, Digit; // 0 clears the cell
  };

  // Gives 0 to n - 1; n must be at least 1.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Rng); }
  bool Chance(int percent) { return Below(100) < percent; }

  TEvent Press(TButton b) {
    TEvent e;
    e.Kind = TEvent::Button;
    e.A = static_cast<int8_t>(b);
    // The margin of 5 on each side needs a button more than 10 wide and high; a width of 40 gives
    // offsets 5 to 34.
    const QRect rect = ButtonRect(b); // inside the bevel, away from the edge
    e.Dx = static_cast<int8_t>(5 + Below(rect.width() - 10));
    e.Dy = static_cast<int8_t>(5 + Below(rect.height() - 10));
    // Real boxes are kept rare; of the buttons, only Done asks for one.
    e.RealBox = b == TButton::Done && Chance(2);
    return e;
  }

  TEvent ClickText(int r, int c) {
    TEvent e;
    e.Kind = TEvent::Cell;
    e.A = static_cast<int8_t>(r);
    e.B = static_cast<int8_t>(c);
    e.Dx = static_cast<int8_t>(Below(60));
    // 10 to 49, the band that Describe counts as the cell's text; Random makes the clicks outside
    // it.
    e.Dy = static_cast<int8_t>(10 + Below(40));
    return e;
  }

  TEvent Menu(TEvent::TKind kind, int a = 0) {
    TEvent e;
    e.Kind = kind;
    e.A = static_cast<int8_t>(a);
    e.RealBox = (kind == TEvent::Copyright || kind == TEvent::About) && Chance(5);
    return e;
  }

  // Chooses the grid to enter: 25 in 100 the solution, 15 another fitting grid, 10 with a
  // difference reversed, 10 with one clue broken, 8 renamed, 20 with one cell redrawn and 12 pure
  // noise. The three searched kinds turn into the solution when their search finds nothing.
  void MakePlan(const TPuzzle& p) {
    const int n = p.PuzzleSize;
    TGrid target = p.Solution;
    const int kind = Below(100);
    if (kind < 25) {
      // the solution as it is
    } else if (kind < 40) {
      target = SearchGrid(p, TGridKind::Other, Rng);
    } else if (kind < 50) {
      target = SearchGrid(p, TGridKind::Distances, Rng);
    } else if (kind < 60) {
      target = SearchGrid(p, TGridKind::BreaksOne, Rng);
    } else if (kind < 68) { // the numbers renamed: still a Latin square, the clues mostly broken
      std::array<int, 7> rename{0, 1, 2, 3, 4, 5, 6};
      // Index 0 stays out of the shuffle, and so do the numbers above n, so a 4 x 4 keeps to 1 to
      // 4.
      std::shuffle(rename.begin() + 1, rename.begin() + n + 1, Rng);
      for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
          target[r][c] = rename[target[r][c]];
    } else if (kind < 88) { // one cell wrong or empty
      // 0 to 6: 0 empties the cell, and on a smaller board 5 or 6 presses a number that the puzzle
      // does not have.
      target[Below(n)][Below(n)] = Below(7);
    } else {
      for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
          target[r][c] = 1 + Below(6);
    }
    Plan.clear();
    PlanAt = 0;
    // The solution identifies the puzzle, so that Next can tell when another has taken its place.
    PlanFor = p.Solution;
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c)
        Plan.push_back({r, c, target[r][c]});
    // Mostly row by row, sometimes in random order, so that the last cell filled is not always the
    // bottom right one.
    if (Chance(30))
      std::shuffle(Plan.begin(), Plan.end(), Rng);
    DoneAfterPlan = Chance(80);
  }

  TEvent Random(const TPlayModel& m) {
    // A frozen board has less to try, so Show and New become likelier: New has 4 of 88 in play,
    // about 5 in 100, and 15 of 111 when frozen, about 14 in 100.
    const bool inPlay = m.DoneEnabled;
    // cells, numbers, Clear, Clear all, Done, Show, New, sizes, Help
    const int weights[] = {40, 22, 5, 3, 5, inPlay ? 3 : 15, inPlay ? 4 : 15, 4, 2};
    std::discrete_distribution<int> pick(std::begin(weights), std::end(weights));
    switch (pick(Rng)) {
    case 0: {
      const int n = Chance(85) ? m.PuzzleSize : 6; // now and then a hidden cell
      TEvent e = ClickText(Below(n), Below(n));
      // Moves the click into the 10 pixels above or below the text band.
      if (Chance(10))
        e.Dy = static_cast<int8_t>(Chance(50) ? Below(10) : 50 + Below(10));
      return e;
    }
    case 1:
      // The first six buttons are the numbers, on a smaller board too, where 5 and 6 are not in
      // the puzzle.
      return Press(static_cast<TButton>(Below(6)));
    case 2:
      return Press(TButton::Clear);
    case 3:
      return Press(TButton::ClearAll);
    case 4:
      return Press(TButton::Done);
    case 5:
      return Press(TButton::Show);
    case 6:
      return Menu(TEvent::New);
    case 7:
      return Menu(TEvent::Size, 4 + Below(3));
    default: {
      const TEvent::TKind help[] = {TEvent::Copyright, TEvent::Website, TEvent::About};
      return Menu(help[Below(3)]);
    }
    }
  }

  std::mt19937 Rng;
  std::vector<TTarget> Plan;
  size_t PlanAt = 0;
  TGrid PlanFor{};
  bool DoneAfterPlan = false;
};

// What the model says of the control before the event: hidden cells, disabled buttons.
std::string Note(const TEvent& e, const TPlayModel& m) {
  if (e.Kind == TEvent::Cell && !m.Cells[e.A][e.B].Visible)
    return " [hidden]";
  if (e.Kind == TEvent::Button) {
    const TButton b = static_cast<TButton>(e.A);
    if ((b == TButton::Done && !m.DoneEnabled) || (b == TButton::Show && !m.ShowEnabled) ||
        (b == TButton::ClearAll && !m.ClearAllEnabled))
      return " [disabled]";
  }
  return {};
}

// Events and Notes run in parallel, one note for each event, and must be cut to the same length.
struct TRun {
  std::vector<TEvent> Events;
  std::vector<std::string> Notes;
  // Empty when the whole run agreed, 0 when start-up already differed; after a failing event it
  // equals the number of events kept.
  std::optional<size_t> FailedAfter; // events applied when the window left the model
  std::string Message;
  // How the steps were shrunk.
  size_t Unshrunk = 0;
  size_t Replays = 0;
  bool CutShort = false;
};

// Fresh window and model for the seed; the events replayed, or drawn from the seed.
TRun Run(uint32_t seed, std::optional<std::vector<TEvent>> replay, size_t count, TStats& stats,
         const TPlanted& planted = {}) {
  TRun run;
  // Built anew for each run, so nothing carries over from one replay to the next.
  THarness h(seed, planted);
  run.Message = h.Start();
  if (!run.Message.empty()) {
    run.FailedAfter = 0;
    return run;
  }
  TEventSource source(seed);
  const size_t total = replay ? replay->size() : count;
  for (size_t i = 0; i < total; ++i) {
    TEvent e = replay ? (*replay)[i] : source.Next(h.State());
    // With seeds 4, 8 and so on, the last event drawn is replaced by Exit. A replay is left alone,
    // since its list already holds the Exit if there was one.
    if (!replay && i + 1 == total && seed % 4 == 0)
      e = TEvent{TEvent::Exit}; // some games end with the window closed
    run.Events.push_back(e);
    // Taken before the event is applied, because the event may enable or hide the very control it
    // speaks of.
    run.Notes.push_back(Note(e, h.State()));
    run.Message = h.Apply(e, stats);
    if (!run.Message.empty()) {
      run.FailedAfter = i + 1;
      return run;
    }
  }
  return run;
}

// Delta debugging on the event list: drop chunks as long as a fresh replay still
// leaves the model, down to single events; then pairs of like events, since two clicks
// on one cell undo each other and neither can go alone. A minute at most; then the best so far.
TRun Shrink(uint32_t seed, TRun failing, const TPlanted& planted = {}) {
  TStats unused;
  // The run passed in must have failed: FailedAfter is read without a check.
  failing.Events.resize(*failing.FailedAfter);
  failing.Notes.resize(*failing.FailedAfter);
  TRun best = failing;
  size_t replays = 0;
  bool cutShort = false;
  QElapsedTimer clock;
  clock.start();
  // Any divergence counts, even with another message than the first. The replay's own events, up
  // to where it failed, become the new best, so one success can remove more than the chunk left
  // out.
  auto fails = [&](const std::vector<TEvent>& events) {
    // Past the limit each attempt fails without a replay, so the loops below run out quickly with
    // the best list kept.
    if (clock.elapsed() > 60'000) {
      cutShort = true;
      return false;
    }
    ++replays;
    TRun r = Run(seed, events, 0, unused, planted);
    if (!r.FailedAfter)
      return false;
    r.Events.resize(*r.FailedAfter);
    r.Notes.resize(*r.FailedAfter);
    best = r;
    return true;
  };
  // Leaves out the events from "from" up to but not including "to", and one more if given. An end
  // beyond the list does no harm, and an empty "also" equals no index.
  auto without = [&](size_t from, size_t to, std::optional<size_t> also = std::nullopt) {
    std::vector<TEvent> rest;
    for (size_t i = 0; i < best.Events.size(); ++i)
      if ((i < from || i >= to) && i != also)
        rest.push_back(best.Events[i]);
    return rest;
  };
  for (bool smaller = true; smaller;) {
    smaller = false;
    size_t parts = 2;
    while (best.Events.size() > 1) {
      // Rounded up, so the chunks cover the whole list: 10 events in 2 parts give chunks of 5,
      // then if nothing can go 4 parts of 3, 8 of 2 and 10 of 1, where the loop stops.
      const size_t chunk = (best.Events.size() + parts - 1) / parts;
      bool cut = false;
      for (size_t start = 0; start < best.Events.size() && !cut; start += chunk)
        cut = fails(without(start, start + chunk));
      if (cut) {
        // One part fewer for the shorter list keeps the chunks at about the same size for the next
        // pass.
        parts = std::max<size_t>(parts - 1, 2);
      } else if (chunk == 1) {
        break;
      } else {
        parts = std::min(parts * 2, best.Events.size());
      }
    }
    // A copy, because a successful attempt replaces best. The loops end at that moment, so i and j
    // never index a list that has changed.
    const std::vector<TEvent> events = best.Events;
    for (size_t i = 0; i < events.size() && !smaller; ++i)
      for (size_t j = i + 1; j < events.size() && !smaller; ++j)
        if (events[i].Kind == events[j].Kind && events[i].A == events[j].A &&
            events[i].B == events[j].B)
          smaller = fails(without(i, i + 1, j));
  }
  // Set at the end because best may be the result of a later replay, which knows nothing of the
  // shrinking.
  best.Unshrunk = failing.Events.size();
  best.Replays = replays;
  best.CutShort = cutShort;
  return best;
}

// Expects a run that has been through Shrink; its event list ends at the failing step, so the
// message follows the last one.
std::string Report(uint32_t seed, const TRun& run) {
  std::ostringstream s;
  s << "seed " << seed << ": the window leaves the model ";
  if (run.Events.empty())
    s << "at start-up";
  else
    s << "after " << run.Events.size() << " step(s)";
  s << " (shrunk from " << run.Unshrunk << " in " << run.Replays << " replays"
    << (run.CutShort ? ", stopped by its time limit" : "") << "):\n";
  for (size_t i = 0; i < run.Events.size(); ++i)
    s << "  " << i + 1 << ". " << run.Events[i].Describe() << run.Notes[i] << "\n";
  s << "  then " << run.Message;
  return s.str();
}

} // namespace

// One object serves all rows, so Failed and Events carry over from one block of seeds to the next.
class TModelTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void initTestCase();
  void windowFollowsTheModel_data();
  void windowFollowsTheModel();
  void aDivergenceShrinksToItsShortestSteps();
  void cleanupTestCase();

private:
  bool Failed = false; // one shrunk divergence is enough to read
  int64_t Events = 0;
};

// Every window shown offscreen logs the same line; it says nothing about the game.
QtMessageHandler TestlibHandler = nullptr;
// Passes everything else on to the handler that was in place before, so that warnings still reach
// the test's log.
void DropOffscreenNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!text.contains(QLatin1String("does not support propagateSizeHints")))
    TestlibHandler(type, context, text);
}

void TModelTest::initTestCase() {
  TestlibHandler = qInstallMessageHandler(DropOffscreenNotice);
}

void TModelTest::windowFollowsTheModel_data() {
  QTest::addColumn<uint32_t>("firstSeed");
  QTest::addColumn<int>("seeds");
  QTest::addColumn<int>("events");
  // 8 blocks of 25 seeds of 500 events; ORDALUNE_MODEL_SEEDS sets the seeds per block,
  // fewer for slow builds (valgrind), more for a longer soak.
  const int perBlock = qEnvironmentVariableIsSet("ORDALUNE_MODEL_SEEDS")
                           ? std::max(1, qEnvironmentVariableIntValue("ORDALUNE_MODEL_SEEDS"))
                           : 25;
  for (int block = 0; block < 8; ++block) {
    // With 25 seeds a block, block 2 starts at 51 and its row is "seeds 51-75"; blocks do not
    // overlap. A setting that is not a number reads as 0 and is raised to 1.
    const uint32_t first = static_cast<uint32_t>(1 + perBlock * block);
    QTest::addRow("seeds %u-%u", first, first + static_cast<uint32_t>(perBlock) - 1)
        << first << perBlock << 500;
  }
}

void TModelTest::windowFollowsTheModel() {
  QFETCH(uint32_t, firstSeed);
  QFETCH(int, seeds);
  QFETCH(int, events);
  QElapsedTimer clock;
  clock.start();
  if (Failed)
    QSKIP("an earlier seed has shown a divergence");
  TStats stats;
  for (uint32_t seed = firstSeed; seed < firstSeed + static_cast<uint32_t>(seeds); ++seed) {
    TRun run = Run(seed, std::nullopt, static_cast<size_t>(events), stats);
    // Stored before QFAIL, which returns from the function; later rows then skip instead of
    // spending their time on another shrink.
    Failed = run.FailedAfter.has_value();
    if (Failed)
      QFAIL(Report(seed, Shrink(seed, run)).c_str());
  }
  // Reached only by a row without a divergence, so the final total leaves out the events of a
  // failed one.
  Events += stats.Events;
  qInfo("%lld events (%lld solved, %lld of them not by the generated solution, %lld not solved, "
        "%lld Show, %lld New, %lld real boxes) in %lld ms",
        static_cast<long long>(stats.Events), static_cast<long long>(stats.Solved),
        static_cast<long long>(stats.SolvedOtherwise), static_cast<long long>(stats.NotSolved),
        static_cast<long long>(stats.Shows), static_cast<long long>(stats.News),
        static_cast<long long>(stats.RealBoxes), static_cast<long long>(clock.elapsed()));
}

void TModelTest::aDivergenceShrinksToItsShortestSteps() {
  // A model that forgets that Show whitens the cells: only a selected cell, Done and
  // Show bring it out.
  const TPlanted planted = [](const TPlayModel& before, TPlayModel& after, const TEvent& e) {
    // Puts the colours from before the event back into the model, and only if Show was enabled, as
    // a press on a disabled Show changes nothing to forget.
    if (e.Kind == TEvent::Button && e.A == static_cast<int>(TButton::Show) && before.ShowEnabled)
      for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
          after.Cells[r][c].Colour = before.Cells[r][c].Colour;
  };
  TStats stats;
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    // Longer than the ordinary games, to give the draw time to press Show while a cell is red.
    const TRun run = Run(seed, std::nullopt, 2000, stats, planted);
    QVERIFY2(run.FailedAfter.has_value(), "the planted fault went unseen");
    const TRun shortest = Shrink(seed, run, planted);
    // None of the three can go: the click turns a cell red, Done on the unfinished grid enables
    // Show, and Show whitens the cell in the window while the faulty model keeps it red.
    QVERIFY2(shortest.Events.size() == 3, Report(seed, shortest).c_str());
    QCOMPARE(shortest.Events[0].Kind, TEvent::Cell);
    QCOMPARE(shortest.Events[1].A, static_cast<int8_t>(TButton::Done));
    QCOMPARE(shortest.Events[2].A, static_cast<int8_t>(TButton::Show));
    QVERIFY2(shortest.Message.find("colour: window \"#ffffff\", model \"#ff0000\"") !=
                 std::string::npos,
             shortest.Message.c_str());
  }
}

void TModelTest::cleanupTestCase() {
  qInfo("%lld random events compared in all", static_cast<long long>(Events));
}

QTEST_MAIN(TModelTest)
#include "model_test.moc"
