// The game's one window: the board, the play controls, the menus and the boxes.
#include "ordalune_u1.h"

#include "accessibility.h"
#include "announcer.h"
#include "board.h"
#include "check.h"
#include "clientarea.h"
#include "frameplacement.h"
#include "layout.h"
#include "memo.h"
#include "menustyle.h"
#include "pushbutton.h"
#include "shape.h"
#include "spoken.h"
#include "statictext.h"
#include "texts.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

const QColor White(0xFF, 0xFF, 0xFF);
const QColor Red(0xFF, 0x00, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);
const QColor Cream(0xFF, 0xFB, 0xF0);
const QColor Black(0x00, 0x00, 0x00);
// The boxes' caption, the game's name.
QString Caption() {
  return QCoreApplication::translate("TfOrdalune", "Ordalune");
}

QFont PixelFont(const QFont& base, int px, bool bold) {
  QFont font = base;
  font.setPixelSize(px);
  font.setBold(bold);
  return font;
}

// Sets a label's font size in points at the layout's resolution.
void SetPoints(QLabel* label, int32_t points) {
  QFont font = label->font();
  font.setPixelSize(layout::PixelsFromPoints(points));
  label->setFont(font);
}

QString GridName(const char* prefix, int row, int col) {
  return QStringLiteral("%1%2%3").arg(QLatin1String(prefix)).arg(row).arg(col);
}

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, const QRect& place,
                         const QString& text) {
  auto* memo = new TMemo(text, parent);
  memo->setObjectName(QLatin1String(name));
  memo->setGeometry(place);
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setFocusPolicy(Qt::ClickFocus); // selectable, but not a tab stop
  QPalette palette = memo->palette();
  palette.setColor(QPalette::Base, Cream);
  palette.setColor(QPalette::Text, Black); // dark on the cream, whatever the platform's scheme
  memo->setPalette(palette);
  return memo;
}

QLabel* MakeMark(QWidget* parent, size_t index) {
  auto* mark = new QLabel(parent);
  mark->setObjectName(QStringLiteral("OperatorLabel%1").arg(index));
  // Wider than the designed box on both sides, so that no glyph is cut at its edges.
  mark->resize(layout::MarkWidth + 2 * layout::MarkSlack, layout::MarkHeight);
  mark->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont font = mark->font();
  font.setBold(true);
  mark->setFont(font);
  QPalette palette = mark->palette();
  palette.setColor(QPalette::WindowText, Blue);
  mark->setPalette(palette);
  // A click on a mark goes to the cell text beneath it.
  mark->setAttribute(Qt::WA_TransparentForMouseEvents);
  mark->hide();
  return mark;
}

} // namespace

TfOrdalune::TfOrdalune(TDesktopServices services, TPuzzleSupply puzzles, QWidget* parent)
    : QMainWindow(parent), Services(std::move(services)), Puzzles(std::move(puzzles)) {
  setWindowTitle(Caption());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  accessibility::Install();
  setAccessibleDescription(spoken::WindowDescription());
  BuildMenu();
  auto* client = new TClientArea(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  client->setFont(PixelFont(font(), layout::WindowFontPx, false));
  setCentralWidget(client);
  BuildBoard(client);
  BuildControls(client);
  BuildKeys();
  resize(layout::ClientWidth, layout::ClientHeight + menuBar()->sizeHint().height());
  PlaceOnScreen();
  FormCreate();
}

void TfOrdalune::PlaceOnScreen() {
  const QPoint designed(layout::WindowLeft, layout::WindowTop);
  const QRect area = TFramePlacement::Area(designed);
  // The frame's size as far as it is known before the window is shown.
  const QSize frame = frameGeometry().size().expandedTo(size());
  move(area.isEmpty() ? designed : layout::FittedTopLeft(designed, frame, area));
  new TFramePlacement(this, designed); // once the window manager's frame is known
}

void TfOrdalune::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("mMenu"));
  auto item = [this](QMenu* menu, const char* name, const QString& text, auto handler) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, handler);
    return action;
  };

  mPuzzle = bar->addMenu(tr("Puzzle"));
  mPuzzle->setObjectName(QStringLiteral("mPuzzle"));
  mPuzzleNew = item(mPuzzle, "mPuzzleNew", tr("New"), &TfOrdalune::mPuzzleNewClick);
  mPuzzleExit = item(mPuzzle, "mPuzzleExit", tr("Exit"), &TfOrdalune::mPuzzleExitClick);
  // The desktop's usual keys, the same on every platform theme; the menu shows them.
  mPuzzleNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  mPuzzleExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

  mOptions = bar->addMenu(tr("Options"));
  mOptions->setObjectName(QStringLiteral("mOptions"));
  mOptionsSize = mOptions->addMenu(tr("Puzzle size"));
  mOptionsSize->setObjectName(QStringLiteral("mOptionsSize"));
  // "4 x 4" is no right-to-left text: the bidirectional rules would read it "x 4 4".
  mOptionsSize->setLayoutDirection(Qt::LeftToRight);
  mOptionsSize->setStyle(new TMenuStyle(mOptionsSize));
  static const char* const sizeNames[] = {"mOptionsSize4", "mOptionsSize5", "mOptionsSize6"};
  for (int32_t size = 4; size <= 6; ++size) {
    QAction* action = item(mOptionsSize, sizeNames[size - 4], QStringLiteral("%1 x %1").arg(size),
                           [this, size] { ChooseSize(size); });
    action->setCheckable(true); // checked from code only; no group
    action->setChecked(size == 6);
    mOptionsSizes[static_cast<size_t>(size - 4)] = action;
  }

  mHelp = bar->addMenu(tr("Help"));
  mHelp->setObjectName(QStringLiteral("mHelp"));
  mHelpCopyright =
      item(mHelp, "mHelpCopyright", tr("Source and copyright"), &TfOrdalune::mHelpCopyrightClick);
  mHelpWebsite = item(mHelp, "mHelpWebsite", tr("\"Duzori zid Ozozori\" website"),
                      &TfOrdalune::mHelpWebsiteClick);
  mHelp->addSeparator()->setObjectName(QStringLiteral("MenuItem1"));
  mHelpAbout = item(mHelp, "mHelpAbout", tr("About"), &TfOrdalune::mHelpAboutClick);
}

// The 36 cell shapes, the 36 cell texts above them, and the board that holds the texts.
void TfOrdalune::BuildBoard(QWidget* client) {
  // Shapes first, so that every other control lies above them.
  for (int r = 0; r < MaxPuzzleSize; ++r) {
    for (int c = 0; c < MaxPuzzleSize; ++c) {
      auto* shape = new TShape(client);
      shape->setObjectName(GridName("shGrid", r, c));
      shape->setGeometry(layout::CellLeft(c), layout::CellTop(r), layout::CellSize,
                         layout::CellSize);
      CellShapes[r][c] = shape;
    }
  }
  const QFont cellFont = PixelFont(client->font(), layout::CellFontPx, true);
  for (int r = 0; r < MaxPuzzleSize; ++r) {
    for (int c = 0; c < MaxPuzzleSize; ++c) {
      auto* text = new TStaticText(QStringLiteral("1"), client);
      text->setObjectName(GridName("laGrid", r, c));
      text->setGeometry(layout::CellLeft(c), layout::CellTop(r) + layout::CellTextOffset,
                        layout::CellSize, layout::CellTextHeight);
      text->setFont(cellFont);
      text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      QPalette palette = text->palette(); // dark on the white and red cells in any scheme
      palette.setColor(QPalette::WindowText, Black);
      text->setPalette(palette);
      CellLabels[r][c] = text;
    }
  }
  Board = new TBoard(CellLabels,
                     QRect(layout::CellLeft(0), layout::CellTop(0),
                           MaxPuzzleSize * layout::CellSize, MaxPuzzleSize * layout::CellSize),
                     client);
  for (int r = 0; r < MaxPuzzleSize; ++r) {
    for (int c = 0; c < MaxPuzzleSize; ++c) {
      TStaticText* text = CellLabels[r][c];
      text->SetCellPlace(Board, r, c);
      connect(text, &TStaticText::clicked, this, [this, r, c] {
        if (SelectCell(r, c))
          Announcer->Say(spoken::Deselected());
        // While the board has the keyboard focus, the focus stays on the selected cell.
        if (Board->FocusRow() != -1 && SelRow != -1)
          Board->FocusCell(SelRow, SelCol);
        // A screen reader takes the clicked cell for its focus without a word (Orca), so the
        // selection is said.
        if (SelRow == r && SelCol == c)
          Announcer->SayName(CellLabels[r][c]);
      });
    }
  }
  Board->setAccessibleName(spoken::BoardName());
  Announcer = new TAnnouncer(client);
  connect(Board, &TBoard::moveRequested, this, &TfOrdalune::MoveInBoard);
  connect(Board, &TBoard::edgeReached, this, [this] { Announcer->Say(spoken::EdgeReached()); });
  connect(Board, &TBoard::pressRequested, this, [this](int32_t row, int32_t col, bool space) {
    const bool deselected = SelectCell(row, col);
    // Selected, the cell is spoken afresh. A screen reader tells a deselection by Space
    // itself (Orca: "unselected"); by Enter it is said here, as a click's.
    if (SelRow == row && SelCol == col)
      Announcer->FocusAfresh(CellLabels[row][col]);
    else if (deselected && !space)
      Announcer->Say(spoken::Deselected());
  });
  connect(Board, &TBoard::lineRequested, this, &TfOrdalune::SayLine);
  connect(Board, &TBoard::leaveRequested, this, &TfOrdalune::LeaveBoard);
  // A lead told with the focus (Show's) ends when the focus leaves the cell.
  connect(Board, &TBoard::focusChanged, this, [](TStaticText* cell) {
    if (!cell->hasFocus())
      cell->SetNameLead(QString());
  });
  connect(Board, &TBoard::focusChanged, Announcer, &TAnnouncer::CellFocusChanged);
}

// The title, the two memos, the buttons, and the clue marks with their hidden template.
void TfOrdalune::BuildControls(QWidget* client) {
  StaticText1 = new QLabel(tr("Logic game: Ordalune."), client);
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  StaticText1->setGeometry(layout::TitlePlace);
  StaticText1->setFont(PixelFont(client->font(), layout::TitleFontPx, true));
  StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  edRules = MakeMemo(client, "edRules", layout::RulesPlace, texts::Rules());
  edHelp = MakeMemo(client, "edHelp", layout::HelpPlace, texts::Help());
  edRules->setAccessibleName(tr("Rules"));
  edHelp->setAccessibleName(tr("Help"));

  // The buttons in the order of their places.
  QPushButton** const buttons[] = {&btNumbers[0], &btNumbers[1], &btNumbers[2], &btNumbers[3],
                                   &btNumbers[4], &btNumbers[5], &btClear,      &btClearAll,
                                   &btDone,       &btShow};
  static_assert(std::size(buttons) == std::size(layout::ButtonPlaces));
  for (size_t i = 0; i < std::size(buttons); ++i) {
    const layout::TButtonPlace& place = layout::ButtonPlaces[i];
    // The digits are the same in every language.
    const bool digit = place.Text[0] >= '0' && place.Text[0] <= '9' && place.Text[1] == '\0';
    auto* button =
        new TPushButton(digit ? QString::fromLatin1(place.Text) : tr(place.Text), client);
    button->setObjectName(QLatin1String(place.Name));
    button->setGeometry(place.Place);
    *buttons[i] = button;
  }
  for (size_t i = 0; i < btNumbers.size(); ++i) {
    const QString digit = QString::number(i + 1);
    connect(btNumbers[i], &QPushButton::clicked, this, [this, digit] { WriteCell(digit); });
  }
  connect(btClear, &QPushButton::clicked, this, [this] { WriteCell(QString()); });
  connect(btClearAll, &QPushButton::clicked, this, &TfOrdalune::btClearAllClick);
  connect(btDone, &QPushButton::clicked, this, &TfOrdalune::btDoneClick);
  connect(btShow, &QPushButton::clicked, this, &TfOrdalune::btShowClick);

  // The style template of the clue marks; never shown.
  stOperator = new QLabel(QStringLiteral("Font"), client);
  stOperator->setObjectName(QStringLiteral("stOperator"));
  stOperator->setGeometry(layout::TemplatePlace);
  stOperator->setFont(PixelFont(client->font(), layout::TemplateFontPx, true));
  stOperator->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  stOperator->hide();

  // The clue marks, above every cell; hidden until a puzzle places them.
  for (size_t i = 0; i < OperatorLabels.size(); ++i)
    OperatorLabels[i] = MakeMark(client, i);
}

// The tab cycle of the play controls, and the keys outside it.
void TfOrdalune::BuildKeys() {
  btShow->setFocusPolicy(Qt::ClickFocus);
  TabCycle = {btDone,       btNumbers[0], btNumbers[1], btNumbers[2], btNumbers[3],
              btNumbers[4], btNumbers[5], btClear,      btClearAll};
  for (size_t i = 1; i < TabCycle.size(); ++i)
    setTabOrder(TabCycle[i - 1], TabCycle[i]);
  // F6 into the board and out again; Alt+S presses Show and is told as its shortcut.
  auto* boardKey = new QShortcut(QKeySequence(Qt::Key_F6), this);
  connect(boardKey, &QShortcut::activated, this, [this] {
    if (Board->FocusRow() != -1)
      LeaveBoard(true);
    else
      EnterBoard();
  });
  btShow->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
  // While Show is disabled its key says why. Only one of the two is enabled at a time: two
  // enabled shortcuts on one key are ambiguous, and Qt fires neither.
  auto* showRefused = new QShortcut(btShow->shortcut(), this);
  showRefused->setEnabled(!btShow->isEnabled());
  connect(static_cast<TPushButton*>(btShow), &TPushButton::enabledChanged, showRefused,
          [showRefused](bool enabled) { showRefused->setEnabled(!enabled); });
  connect(showRefused, &QShortcut::activated, this,
          [this] { Announcer->Say(spoken::ShowUnavailable()); });
  // The keys of keyboard play again, whenever asked.
  auto* keysKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(keysKey, &QShortcut::activated, this,
          [this] { Announcer->Say(spoken::WindowDescription()); });
  // Wherever the focus is, the digits and Delete act on the selected cell, as the number
  // buttons and Clear do; so a click on a cell, then a digit, writes it. A digit that is no
  // number of the board says so.
  for (int32_t digit = 0; digit <= 9; ++digit) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_0 + digit), this);
    connect(key, &QShortcut::activated, this, [this, digit] {
      if (digit >= 1 && digit <= Game.PuzzleSize)
        WriteCell(QString::number(digit));
      else
        Announcer->Say(spoken::DigitOutOfRange(Game.PuzzleSize));
    });
  }
  for (const Qt::Key clear : {Qt::Key_Delete, Qt::Key_Backspace}) {
    auto* key = new QShortcut(QKeySequence(clear), this);
    connect(key, &QShortcut::activated, this, [this] { WriteCell(QString()); });
  }
}

void TfOrdalune::FormCreate() {
  // The random generator was seeded when the first puzzle was started.
  NextPuzzleSize = 6;
  SelRow = -1;
  SelCol = -1;
  mPuzzleNew->trigger();
}

int32_t TfOrdalune::TemplatePoints() const {
  return layout::PointsFromPixels(stOperator->font().pixelSize());
}

void TfOrdalune::mPuzzleNewClick() {
  Game.PuzzleSize = NextPuzzleSize;
  const int32_t n = Game.PuzzleSize;
  ShowCellsInPlay(n);
  HideMarks();
  // The one GeneratePuzzle would make now, whether it was made ahead or not.
  const TPuzzle& made = Puzzles.Next(n);
  Game.Solution = made.Solution;
  Game.Operators = made.Operators;
  ClearBoard();
  ShowMarks();
  TellBoard();
  btDone->setEnabled(true);
  btClearAll->setEnabled(true);
  btShow->setEnabled(false);
  Announcer->Say(spoken::NewPuzzle(n, static_cast<int32_t>(Game.Operators.size())));
}

// The N x N cells shown, the others hidden; a focused cell that leaves the square hands the
// focus to the nearest one in it.
void TfOrdalune::ShowCellsInPlay(int32_t n) {
  const int32_t focusRow = Board->FocusRow(), focusCol = Board->FocusCol();
  Board->SetSize(n);
  if (focusRow >= n || focusCol >= n)
    Board->FocusCell(std::min(focusRow, n - 1), std::min(focusCol, n - 1));
  for (int32_t r = 0; r < MaxPuzzleSize; ++r) {
    for (int32_t c = 0; c < MaxPuzzleSize; ++c) {
      const bool inPlay = r < n && c < n;
      CellShapes[r][c]->setVisible(inPlay);
      CellLabels[r][c]->setVisible(inPlay);
    }
  }
}

// Every mark hidden and back at the template's size, whatever the last puzzle made of it.
void TfOrdalune::HideMarks() {
  for (QLabel* mark : OperatorLabels) {
    mark->hide();
    SetPoints(mark, TemplatePoints());
  }
}

// One mark a clue, placed, captioned, named for assistive tools and shown.
void TfOrdalune::ShowMarks() {
  for (size_t q = 0; q < Game.Operators.size(); ++q) {
    const TOperator& op = Game.Operators[q];
    QLabel* mark = OperatorLabels[q];
    const int32_t s1 = Game.Solution[op.Row1][op.Col1];
    const int32_t s2 = Game.Solution[op.Row2][op.Col2];
    const bool comparison = IsComparison(op);
    const auto kind = comparison ? layout::TMarkKind::Comparison : layout::TMarkKind::Difference;
    if (!comparison)
      SetPoints(mark, TemplatePoints() - layout::DifferencePointsLess);
    mark->setText(layout::MarkText(kind, op.Col1, op.Col2, s1, s2));
    // Wider than its box on both sides, so that no glyph is cut at its edges.
    mark->setGeometry(layout::MarkBox(kind, op.Row1, op.Col1, op.Row2, op.Col2)
                          .adjusted(-layout::MarkSlack, 0, layout::MarkSlack, 0));
    Announcer->SetName(mark, spoken::MarkName(op, s1, s2));
    mark->show();
  }
}

// What assistive tools are told of the new board: each cell's clues, no clue of an earlier
// puzzle, the board's size, and a new set of children.
void TfOrdalune::TellBoard() {
  const int32_t n = Game.PuzzleSize;
  for (int32_t r = 0; r < n; ++r)
    for (int32_t c = 0; c < n; ++c)
      Announcer->SetDescription(CellLabels[r][c], spoken::CellClues(r, c, Game));
  for (size_t q = Game.Operators.size(); q < OperatorLabels.size(); ++q)
    Announcer->SetName(OperatorLabels[q], QString());
  Announcer->SetDescription(Board, spoken::BoardDescription(n));
  // The shown marks and the cells in play.
  Announcer->ChildrenChanged(centralWidget());
  Announcer->ChildrenChanged(Board);
}

void TfOrdalune::mPuzzleExitClick() {
  close();
}

void TfOrdalune::ChooseSize(int32_t size) {
  for (int32_t s = 4; s <= 6; ++s)
    mOptionsSizes[static_cast<size_t>(s - 4)]->setChecked(s == size);
  NextPuzzleSize = size;
  Announcer->Say(spoken::NextSize(size));
}

void TfOrdalune::mHelpCopyrightClick() {
  Services.ShowInformation(this, Caption(), texts::Credits());
}

void TfOrdalune::mHelpWebsiteClick() {
  Services.OpenUrl(QUrl(texts::WebsiteUrl()));
}

void TfOrdalune::mHelpAboutClick() {
  Services.ShowInformation(this, tr("About \"Ordalune\""), texts::About());
}

bool TfOrdalune::SelectCell(int32_t row, int32_t col) {
  if (!btDone->isEnabled())
    return false;
  TShape* shape = CellShapes[row][col];
  if (shape->BrushColor() == Red) {
    shape->SetBrushColor(White);
    SetSelection(-1, -1);
    return true;
  }
  if (SelRow != -1 && SelCol != -1)
    CellShapes[SelRow][SelCol]->SetBrushColor(White);
  shape->SetBrushColor(Red);
  SetSelection(row, col);
  return false;
}

// SelRow and SelCol, and the selection that assistive tools are told of with them.
void TfOrdalune::SetSelection(int32_t row, int32_t col) {
  if (SelRow == row && SelCol == col)
    return;
  if (SelRow != -1 && SelCol != -1) {
    CellLabels[SelRow][SelCol]->SetSelected(false);
    Announcer->CellSelected(CellLabels[SelRow][SelCol]);
  }
  SelRow = row;
  SelCol = col;
  if (row != -1 && col != -1) {
    CellLabels[row][col]->SetSelected(true);
    Announcer->CellSelected(CellLabels[row][col]);
  }
}

// What does nothing says why.
void TfOrdalune::WriteCell(const QString& text) {
  if (!btDone->isEnabled())
    Announcer->Say(spoken::BoardLocked());
  else if (SelRow == -1 || SelCol == -1)
    Announcer->Say(spoken::NoCellSelected());
  else
    SetCellText(SelRow, SelCol, text, true);
}

void TfOrdalune::SetCellText(int32_t row, int32_t col, const QString& text, bool speak) {
  TStaticText* cell = CellLabels[row][col];
  const QString before = cell->text();
  cell->setText(text);
  Announcer->CellWritten(cell, before, text, speak);
}

// As a click on the cell the focus lands on; the board moves only the focus while frozen.
void TfOrdalune::EnterBoard() {
  const bool selected = SelRow != -1 && SelCol != -1;
  const int32_t row = selected ? SelRow : Board->LastRow();
  const int32_t col = selected ? SelCol : Board->LastCol();
  if (!selected)
    SelectCell(row, col);
  Board->FocusCell(row, col);
}

void TfOrdalune::MoveInBoard(int32_t row, int32_t col) {
  SelectCell(row, col);
  Board->FocusCell(row, col);
}

// To the first (or last) control of the tab cycle that can take the focus.
void TfOrdalune::LeaveBoard(bool forward) {
  for (size_t i = 0; i < TabCycle.size(); ++i) {
    QWidget* next = TabCycle[forward ? i : TabCycle.size() - 1 - i];
    if (next->isEnabled() && next->isVisible()) {
      next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

void TfOrdalune::FocusBoardCell(int32_t row, int32_t col) {
  if (CellLabels[row][col]->hasFocus())
    Announcer->FocusAfresh(CellLabels[row][col]);
  else
    Board->FocusCell(row, col);
}

// The focused cell's row or column, cell by cell, the focused one marked.
void TfOrdalune::SayLine(bool wholeRow, int32_t row, int32_t col) {
  QStringList texts;
  for (int32_t i = 0; i < Game.PuzzleSize; ++i)
    texts << (wholeRow ? CellLabels[row][i] : CellLabels[i][col])->text();
  const bool selected = SelRow == row && SelCol == col;
  Announcer->Say(
      spoken::LineWords(wholeRow, wholeRow ? row : col, texts, wholeRow ? col : row,
                        selected ? spoken::TCellMark::Selected : spoken::TCellMark::Focused));
}

void TfOrdalune::btClearAllClick() {
  ClearBoard();
  Announcer->Say(spoken::BoardEmpty());
}

void TfOrdalune::ClearBoard() {
  const int32_t n = Game.PuzzleSize;
  for (int32_t r = 0; r < n; ++r) {
    for (int32_t c = 0; c < n; ++c) {
      CellShapes[r][c]->SetBrushColor(White);
      CellLabels[r][c]->SetNameLead(QString()); // Show's, should the focus not have moved
      SetCellText(r, c, QString(), false);
    }
  }
  SetSelection(-1, -1);
}

void TfOrdalune::btDoneClick() {
  // Where the player goes next, once the verdict is read: the board, to read it.
  const bool selected = SelRow != -1 && SelCol != -1;
  const int32_t nextRow = selected ? SelRow : Board->LastRow();
  const int32_t nextCol = selected ? SelCol : Board->LastCol();
  SetSelection(-1, -1); // the cell stays red, but is no longer selected
  const int32_t n = Game.PuzzleSize;
  TGrid entries{};
  for (int32_t r = 0; r < n; ++r) {
    for (int32_t c = 0; c < n; ++c) {
      const QString text = CellLabels[r][c]->text();
      entries[r][c] = text.isEmpty() ? -1 : text.toInt();
    }
  }
  if (CheckEntries(n, entries, Game.Operators)) {
    Services.ShowInformation(this, Caption(),
                             tr("You have successfully solved this Ordalune puzzle!"));
  } else {
    Services.ShowInformation(
        this, Caption(), tr("Sorry. Your numbers are no valid solution of this Ordalune puzzle !"));
    btShow->setEnabled(true);
  }
  btDone->setEnabled(false);
  btClearAll->setEnabled(false);
  FocusBoardCell(nextRow, nextCol);
}

void TfOrdalune::btShowClick() {
  const int32_t n = Game.PuzzleSize;
  for (int32_t r = 0; r < n; ++r) {
    for (int32_t c = 0; c < n; ++c) {
      CellShapes[r][c]->SetBrushColor(White);
      SetCellText(r, c, QString::fromStdString(RevealText(Game, r, c)), false);
    }
  }
  btShow->setEnabled(false);
  // The solution is read cell by cell from the first, which is spoken, and tells in the
  // same words that the solution is shown: a notification and a focus change, each said
  // at once, would cut each other off.
  TStaticText* first = CellLabels[0][0];
  first->SetNameLead(spoken::SolutionShown(QStringLiteral("%1")));
  if (!first->hasFocus())
    Announcer->NameChanged(first); // no tool keeps its name without the lead
  FocusBoardCell(0, 0);
}

// The keys are told with the window at start-up; once it has been left, F1 tells them, and
// the window, active again, is not read out with them.
void TfOrdalune::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && Announcer)
    Announcer->SetDescription(this, QString());
}
