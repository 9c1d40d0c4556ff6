// A game window for tests: recorded boxes and web addresses, and helpers that click
// cells, buttons and menu entries as a player would.
#pragma once

#include "desktopservices.h"
#include "layout.h"
#include "ordalune_u1.h"
#include "shape.h"
#include "statictext.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

// A clue mark's designed box: its widget, less the room left on either side for the glyph.
inline QRect MarkBox(const QLabel* mark) {
  return mark->geometry().adjusted(layout::MarkSlack, 0, -layout::MarkSlack, 0);
}

struct TBox {
  QString Caption;
  QString Text;
};

class TGameWindow {
public:
  // A fixed seed, so that every run of a test sees the same puzzles.
  explicit TGameWindow(uint32_t seed = 2021) : Recorded(std::make_shared<TRecorded>()) {
    TDesktopServices services;
    auto recorded = Recorded;
    services.ShowInformation = [recorded](QWidget*, const QString& caption, const QString& text) {
      recorded->Boxes.push_back({caption, text});
      if (recorded->WhileBoxOpen)
        recorded->WhileBoxOpen();
    };
    services.OpenUrl = [recorded](const QUrl& url) { recorded->Urls.push_back(url); };
    Window = std::make_unique<TfOrdalune>(services, SeededPuzzleSupply(seed));
    Window->show();
  }

  TfOrdalune& W() { return *Window; }
  const TPuzzle& Puzzle() const { return Window->Puzzle(); }
  int32_t N() const { return Window->Puzzle().PuzzleSize; }
  const std::vector<TBox>& Boxes() const { return Recorded->Boxes; }
  const std::vector<QUrl>& Urls() const { return Recorded->Urls; }
  // Runs while the window waits for a box to be dismissed.
  void WhileBoxOpen(std::function<void()> action) { Recorded->WhileBoxOpen = std::move(action); }

  template <class T> T* Find(const QString& name) const { return Window->findChild<T*>(name); }
  TShape* Shape(int r, int c) const {
    return Find<TShape>(QStringLiteral("shGrid%1%2").arg(r).arg(c));
  }
  TStaticText* Text(int r, int c) const {
    return Find<TStaticText>(QStringLiteral("laGrid%1%2").arg(r).arg(c));
  }
  QPushButton* Button(const QString& name) const { return Find<QPushButton>(name); }
  QAction* Action(const QString& name) const { return Find<QAction>(name); }
  QColor Colour(int r, int c) const { return Shape(r, c)->BrushColor(); }

  void ClickCell(int r, int c) { QTest::mouseClick(Text(r, c), Qt::LeftButton); }
  void Press(const QString& name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
  void Choose(const QString& action) { Action(action)->trigger(); }

  // Writes a grid through cell clicks and number buttons; -1 leaves a cell alone.
  void Enter(const TGrid& grid) {
    for (int r = 0; r < N(); ++r) {
      for (int c = 0; c < N(); ++c) {
        if (grid[r][c] < 0)
          continue;
        if (Colour(r, c) != Qt::red)
          ClickCell(r, c);
        Press(QStringLiteral("bt%1").arg(grid[r][c]));
      }
    }
  }

  // A new puzzle of the given size, chosen and started through the menus.
  void NewPuzzle(int size) {
    Choose(QStringLiteral("mOptionsSize%1").arg(size));
    Choose(QStringLiteral("mPuzzleNew"));
  }

private:
  struct TRecorded {
    std::vector<TBox> Boxes;
    std::vector<QUrl> Urls;
    std::function<void()> WhileBoxOpen;
  };
  std::shared_ptr<TRecorded> Recorded;
  std::unique_ptr<TfOrdalune> Window;
};
