// A plain reference model of what the player can see and do: buttons, selection,
// cells, size choice, clue marks and boxes, kept in step with the window by its test.
#pragma once

#include "puzzle.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <array>
#include <string>
#include <vector>

struct TModelMark {
  bool Visible = false;
  QString Caption;
  int Left = 0;
  int Top = 0;
  int Points = 0;
};

struct TModelBox {
  QString Caption;
  QString Text;
  // What the window shows behind the box while it is open.
  bool DoneEnabled = false;
  bool ShowEnabled = false;
  bool ClearAllEnabled = false;
  int SelRow = -1;
  int SelCol = -1;
};

struct TModelCell {
  QColor Colour = QColor(0xFF, 0xFF, 0xFF);
  QString Text;
  bool Visible = true;
};

// The button rectangles of the client area, the same as the window lays them out.
enum class TButton { N1, N2, N3, N4, N5, N6, Clear, ClearAll, Done, Show };
QRect ButtonRect(TButton button);
const char* ButtonName(TButton button);

class TPlayModel {
public:
  static constexpr int TemplatePoints = 20; // the hidden template text: 33 pixels at 120 dpi

  // The fixed texts of the Help entries; which entry shows which is the model's part.
  QString CreditsText;
  QString AboutText;
  QString WebsiteUrl;

  // Start-up: six by six chosen, no selection, then New with the first puzzle.
  // Returns what is wrong with the puzzle, empty when it is acceptable.
  std::string Start(const TPuzzle& first);
  std::string New(const TPuzzle& generated);
  void ChooseSize(int size);

  // A left click at a point of the client area: whatever lies there gets it.
  void ClickAt(int x, int y);

  void Copyright();
  void Website();
  void About();
  void Exit();

  // A new puzzle must keep every rule and differ from the one before.
  static std::string PuzzleFault(const TPuzzle& p, int expectedSize);
  // The verdict, from the cell texts: every number once per row and column, every clue kept.
  static bool Solves(int n, const std::array<std::array<QString, 6>, 6>& texts,
                     const TOperators& clues);

  // The state the window must show.
  bool Open = true;
  int NextSize = 6;
  std::array<bool, 3> SizeChecked{false, false, true};
  int PuzzleSize = 0;
  TPuzzle Current;
  bool DoneEnabled = true; // the layout creates all buttons enabled
  bool ShowEnabled = true;
  bool ClearAllEnabled = true;
  int SelRow = -1;
  int SelCol = -1;
  std::array<std::array<TModelCell, 6>, 6> Cells{};
  std::array<TModelMark, 16> Marks{};
  std::vector<TModelBox> Boxes;
  std::vector<QString> Urls;

private:
  void Press(TButton button);
  void SelectCell(int r, int c);
  void WriteCell(const QString& text);
  void Done();
  void Show();
  void ClearAll();
  void Box(const QString& caption, const QString& text);
};
