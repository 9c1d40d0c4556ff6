// The reference model of the play states, written from the game's rules and layout
// alone: a table of events and what each does to what the player sees.
#include "play_model.h"

#include "check_oracle.h"
#include "puzzle_rules.h"

#include <QRect>

namespace {

const QColor White(0xFF, 0xFF, 0xFF);
// Red is more than paint: SelectCell reads it back to tell that the clicked cell is the selected
// one.
const QColor Red(0xFF, 0x00, 0x00);
const QString Caption = QStringLiteral("Ordalune");
const QString SolvedText = QStringLiteral("You have successfully solved this Ordalune puzzle!");
const QString NotSolvedText =
    QStringLiteral("Sorry. Your numbers are no valid solution of this Ordalune puzzle !");

struct TButtonPlace {
  const char* Name;
  QRect Rect;
};

// The rows must stand in the order of TButton, since ButtonRect and ButtonName index by the
// enumerator and ClickAt casts an index back to one.
const TButtonPlace Buttons[] = {
    {"1", {400, 419, 31, 31}},     {"2", {448, 419, 31, 31}},         {"3", {496, 419, 31, 31}},
    {"4", {544, 419, 31, 31}},     {"5", {592, 419, 31, 31}},         {"6", {640, 419, 31, 31}},
    {"Clear", {688, 419, 94, 31}}, {"Clear all", {939, 419, 94, 31}}, {"Done", {939, 512, 94, 31}},
    {"Show", {939, 553, 94, 31}},
};

int CellLeft(int c) {
  return 8 + 60 * c;
}
int CellTop(int r) {
  return 224 + 60 * r;
}

} // namespace

QRect ButtonRect(TButton button) {
  return Buttons[static_cast<int>(button)].Rect;
}

const char* ButtonName(TButton button) {
  return Buttons[static_cast<int>(button)].Name;
}

// The size is set before New, which judges the puzzle against NextSize, so a first puzzle of any
// other size comes back as a fault.
std::string TPlayModel::Start(const TPuzzle& first) {
  NextSize = 6;
  SelRow = -1;
  SelCol = -1;
  return New(first);
}

// The size is compared first because PuzzleRuleBreak accepts any size from 4 to 6 and can't know
// which one was chosen.
std::string TPlayModel::PuzzleFault(const TPuzzle& p, int expectedSize) {
  if (p.PuzzleSize != expectedSize)
    return "size " + std::to_string(p.PuzzleSize) + " where " + std::to_string(expectedSize) +
           " was chosen";
  return PuzzleRuleBreak(p);
}

// A fault doesn't stop the set-up: the puzzle is taken over and the board reset all the same, and
// the fault is returned at the end.
std::string TPlayModel::New(const TPuzzle& generated) {
  std::string fault = PuzzleFault(generated, NextSize);
  // This must run before Current is overwritten. PuzzleSize is still 0 at the first puzzle, when
  // there is nothing to compare with.
  if (fault.empty() && PuzzleSize != 0 && generated.PuzzleSize == Current.PuzzleSize &&
      generated.Solution == Current.Solution && generated.Operators == Current.Operators)
    fault = "the same puzzle again";
  PuzzleSize = NextSize;
  Current = generated;
  const int n = PuzzleSize;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c)
      Cells[r][c].Visible = r < n && c < n;
  // Only the n x n part is reset; cells hidden by a smaller size keep their old text and colour
  // until a larger board takes them in again.
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      Cells[r][c].Colour = White;
      Cells[r][c].Text.clear();
    }
  }
  SelRow = -1;
  SelCol = -1;

  // Unused marks are only hidden: they keep the caption and place of their last clue, but return
  // to the template's point size.
  for (TModelMark& m : Marks)
    m = TModelMark{false, m.Caption, m.Left, m.Top, TemplatePoints};
  for (size_t q = 0; q < Current.Operators.size() && q < Marks.size(); ++q) {
    const TOperator& o = Current.Operators[q];
    const int first = Current.Solution[o.Row1][o.Col1];
    const int second = Current.Solution[o.Row2][o.Col2];
    const bool comparison = o.Symbol == ">" || o.Symbol == "<";
    TModelMark& m = Marks[q];
    m.Visible = true;
    m.Points = comparison ? TemplatePoints : TemplatePoints - 8;
    if (o.Row1 == o.Row2) { // side by side: on the border between the two columns
      // For a ">" between columns 0 and 1 of row 0, Left is 8 + 50 = 58, ten pixels before the
      // border at 68, and Top is 224 + 2 = 226.
      m.Left = CellLeft(o.Col1) + 50;
      m.Top = CellTop(o.Row1) + (comparison ? 2 : 12);
      m.Caption =
          comparison ? QString(first > second ? ">" : "<") : QString::fromStdString(o.Symbol);
    } else { // one above the other: pointing at the smaller number
      m.Left = CellLeft(o.Col1) + 21;
      m.Top = CellTop(o.Row1) + 60 - (comparison ? 23 : 17);
      // The arrowhead follows from the solution's numbers: 5 above 3 gives U+02C5, pointing down
      // to the 3.
      m.Caption = comparison ? QString(first > second ? QChar(0x02C5) : QChar(0x02C4))
                             : QString::fromStdString(o.Symbol);
    }
  }
  DoneEnabled = true;
  ClearAllEnabled = true;
  ShowEnabled = false;
  return fault;
}

// The board in play stays as it is; the choice takes effect at the next New.
void TPlayModel::ChooseSize(int size) {
  for (int s = 4; s <= 6; ++s)
    SizeChecked[s - 4] = s == size;
  NextSize = size;
}

void TPlayModel::ClickAt(int x, int y) {
  // The cell texts take the middle 40 pixels of each visible cell; the marks above
  // them let clicks through; the shapes take none.
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      // For row 0 and column 0 this takes x from 8 to 67 and y from 234 to 273; a click at y = 230
      // hits nothing.
      if (Cells[r][c].Visible && QRect(CellLeft(c), CellTop(r) + 10, 60, 40).contains(x, y)) {
        SelectCell(r, c);
        return;
      }
    }
  }
  for (int b = 0; b < 10; ++b) {
    if (Buttons[b].Rect.contains(x, y)) {
      Press(static_cast<TButton>(b));
      return;
    }
  }
}

// The digits and Clear need no enabled test here because WriteCell has its own guard.
void TPlayModel::Press(TButton button) {
  switch (button) {
  case TButton::Clear:
    WriteCell(QString());
    break;
  case TButton::ClearAll:
    if (ClearAllEnabled)
      ClearAll();
    break;
  case TButton::Done:
    if (DoneEnabled)
      Done();
    break;
  case TButton::Show:
    if (ShowEnabled)
      Show();
    break;
  default:
    // N1 has the value 0, hence the + 1. Digits above the board's size are written too, and fail
    // in Done.
    WriteCell(QString::number(static_cast<int>(button) + 1));
    break;
  }
}

// While Done is enabled, at most one visible cell is red, and SelRow and SelCol name it. A second
// click on that cell drops the selection.
void TPlayModel::SelectCell(int r, int c) {
  if (!DoneEnabled)
    return;
  if (Cells[r][c].Colour == Red) {
    Cells[r][c].Colour = White;
    SelRow = -1;
    SelCol = -1;
    return;
  }
  if (SelRow != -1 && SelCol != -1)
    Cells[SelRow][SelCol].Colour = White;
  Cells[r][c].Colour = Red;
  SelRow = r;
  SelCol = c;
}

// The selection survives the write, so another digit replaces the first without a new click.
void TPlayModel::WriteCell(const QString& text) {
  if (DoneEnabled && SelRow != -1 && SelCol != -1)
    Cells[SelRow][SelCol].Text = text;
}

void TPlayModel::ClearAll() {
  for (int r = 0; r < PuzzleSize; ++r) {
    for (int c = 0; c < PuzzleSize; ++c) {
      Cells[r][c].Colour = White;
      Cells[r][c].Text.clear();
    }
  }
  SelRow = -1;
  SelCol = -1;
}

bool TPlayModel::Solves(int n, const std::array<std::array<QString, 6>, 6>& texts,
                        const TOperators& clues) {
  TGrid entries{}; // a text that is no number stands as 0, which no rule allows
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      entries[r][c] = texts[r][c].toInt();
  return OracleCheck(n, entries, clues);
}

// Once pressed, the board is locked whatever the verdict, because SelectCell and WriteCell both
// test DoneEnabled; New opens it again.
void TPlayModel::Done() {
  SelRow = -1;
  SelCol = -1; // a red cell stays red
  std::array<std::array<QString, 6>, 6> texts;
  for (int r = 0; r < PuzzleSize; ++r)
    for (int c = 0; c < PuzzleSize; ++c)
      texts[r][c] = Cells[r][c].Text;
  const bool solved = Solves(PuzzleSize, texts, Current.Operators);
  // The box is recorded before the buttons change, so its snapshot has Done and Clear all still
  // enabled but the selection already gone.
  Box(Caption, solved ? SolvedText : NotSolvedText);
  if (!solved)
    ShowEnabled = true;
  DoneEnabled = false;
  ClearAllEnabled = false;
}

// Whitening every cell also removes the red that Done left behind. Done stays disabled, so the
// solution shown can't be edited.
void TPlayModel::Show() {
  for (int r = 0; r < PuzzleSize; ++r) {
    for (int c = 0; c < PuzzleSize; ++c) {
      Cells[r][c].Colour = White;
      Cells[r][c].Text = QString::number(Current.Solution[r][c]);
    }
  }
  ShowEnabled = false;
}

// The flags and selection are copied as they stand at the call, so callers must order their state
// changes around it.
void TPlayModel::Box(const QString& caption, const QString& text) {
  Boxes.push_back({caption, text, DoneEnabled, ShowEnabled, ClearAllEnabled, SelRow, SelCol});
}

void TPlayModel::Copyright() {
  Box(Caption, CreditsText);
}

void TPlayModel::Website() {
  Urls.push_back(WebsiteUrl);
}

void TPlayModel::About() {
  Box(QStringLiteral("About \"Ordalune\""), AboutText);
}

void TPlayModel::Exit() {
  Open = false;
}
