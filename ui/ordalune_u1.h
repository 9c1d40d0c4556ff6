// The game's one window: the board, the play controls, the menus and the boxes.
#pragma once

#include "desktopservices.h"
#include "layout.h"
#include "puzzle.h"
#include "puzzlesupply.h"

#include <QMainWindow>
#include <array>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class TAnnouncer;
class TBoard;
class TShape;
class TStaticText;

class TfOrdalune : public QMainWindow {
  Q_OBJECT
public:
  // Takes its puzzles from a supply started earlier, whose first 6 x 6 may be under way.
  TfOrdalune(TDesktopServices services, TPuzzleSupply puzzles, QWidget* parent = nullptr);

  // Read-only views of the game state, for tests and tools.
  const TPuzzle& Puzzle() const { return Game; }
  int32_t NextSize() const { return NextPuzzleSize; }
  int32_t SelectedRow() const { return SelRow; }
  int32_t SelectedCol() const { return SelCol; }
  const TPuzzleSupply& PuzzlesAhead() const { return Puzzles; }

protected:
  void changeEvent(QEvent* event) override;

private:
  void BuildBoard(QWidget* client);
  void BuildControls(QWidget* client);
  void BuildKeys();
  void BuildMenu();
  void FormCreate();

  void mPuzzleNewClick();
  void mPuzzleExitClick();
  void ChooseSize(int32_t size); // the three Options > Puzzle size entries
  void mHelpCopyrightClick();
  void mHelpWebsiteClick();
  void mHelpAboutClick();

  // The 36 cell texts; true when the click deselected the cell, which the caller tells.
  bool SelectCell(int32_t row, int32_t col);
  void SetSelection(int32_t row, int32_t col);
  void WriteCell(const QString& text); // the number buttons and Clear
  void btClearAllClick();
  void btDoneClick();
  void btShowClick();

  void ClearBoard(); // in-play cells white and empty, no selection
  // The steps of New that show the new puzzle.
  void ShowCellsInPlay(int32_t n);
  void HideMarks();
  void ShowMarks();
  void TellBoard();
  // `speak`: the change is spoken; else the caller speaks the whole action once.
  void SetCellText(int32_t row, int32_t col, const QString& text, bool speak);

  // Keyboard play: into the board, moves within it, and back into the tab cycle.
  void EnterBoard();
  void MoveInBoard(int32_t row, int32_t col);
  void LeaveBoard(bool forward);
  void FocusBoardCell(int32_t row, int32_t col); // spoken afresh if it has the focus already
  void SayLine(bool wholeRow, int32_t row, int32_t col);
  void PlaceOnScreen(); // where designed, or moved just enough to fit the screen
  int32_t TemplatePoints() const;

  TDesktopServices Services;

  // Game state.
  int32_t NextPuzzleSize = 0;
  int32_t SelRow = 0;
  int32_t SelCol = 0;
  TPuzzle Game;
  TPuzzleSupply Puzzles; // the random generator and the puzzles made ahead

  // Controls; the window owns them all through Qt's parent links.
  QMenu* mPuzzle = nullptr;
  QAction* mPuzzleNew = nullptr;
  QAction* mPuzzleExit = nullptr;
  QMenu* mOptions = nullptr;
  QMenu* mOptionsSize = nullptr;
  std::array<QAction*, 3> mOptionsSizes{}; // "4 x 4", "5 x 5", "6 x 6"
  QMenu* mHelp = nullptr;
  QAction* mHelpCopyright = nullptr;
  QAction* mHelpWebsite = nullptr;
  QAction* mHelpAbout = nullptr;

  QLabel* StaticText1 = nullptr;
  QPlainTextEdit* edRules = nullptr;
  QPlainTextEdit* edHelp = nullptr;
  std::array<QPushButton*, 6> btNumbers{}; // bt1 .. bt6
  QPushButton* btClear = nullptr;
  QPushButton* btClearAll = nullptr;
  QPushButton* btDone = nullptr;
  QPushButton* btShow = nullptr;
  QLabel* stOperator = nullptr;

  std::array<std::array<TShape*, MaxPuzzleSize>, MaxPuzzleSize> CellShapes{};
  std::array<std::array<TStaticText*, MaxPuzzleSize>, MaxPuzzleSize> CellLabels{};
  std::array<QLabel*, layout::MarkCount> OperatorLabels{};
  TBoard* Board = nullptr;
  TAnnouncer* Announcer = nullptr;
  std::array<QWidget*, 9> TabCycle{};
};
