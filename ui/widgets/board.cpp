// The board's keyboard side: which cell has the focus, the keys a player uses on it (the
// digits and Delete are the window's), and the focus mark drawn over that cell. It lies over
// the cells and takes no clicks.
#include "board.h"

#include "statictext.h"

#include <QKeyEvent>
#include <QPainter>

TBoard::TBoard(const TCells& cells, const QRect& square, QWidget* parent)
    : QWidget(parent), Cells(cells) {
  setObjectName(QStringLiteral("Board"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(square);
  for (int32_t r = 0; r < MaxPuzzleSize; ++r) {
    for (int32_t c = 0; c < MaxPuzzleSize; ++c) {
      // The focus is given from code only: neither Tab nor a click moves it to a cell.
      Cells[r][c]->setFocusPolicy(Qt::NoFocus);
      Cells[r][c]->installEventFilter(this);
    }
  }
}

void TBoard::SetSize(int32_t n) {
  N = n;
  Last[0] = std::min(Last[0], n - 1);
  Last[1] = std::min(Last[1], n - 1);
}

std::array<int32_t, 2> TBoard::Focused() const {
  for (int32_t r = 0; r < MaxPuzzleSize; ++r)
    for (int32_t c = 0; c < MaxPuzzleSize; ++c)
      if (Cells[r][c]->hasFocus())
        return {r, c};
  return {-1, -1};
}

int32_t TBoard::FocusRow() const {
  return Focused()[0];
}

int32_t TBoard::FocusCol() const {
  return Focused()[1];
}

int32_t TBoard::LastRow() const {
  return Last[0];
}

int32_t TBoard::LastCol() const {
  return Last[1];
}

void TBoard::FocusCell(int32_t row, int32_t col) {
  Last[0] = row;
  Last[1] = col;
  Cells[row][col]->setFocus(Qt::OtherFocusReason);
}

bool TBoard::Key(int32_t row, int32_t col, const QKeyEvent& key) {
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  const auto move = [&](int32_t dr, int32_t dc) {
    const int32_t r = row + dr, c = col + dc;
    if (r >= 0 && r < N && c >= 0 && c < N)
      Q_EMIT moveRequested(r, c);
    else // the square's edges stop the focus
      Q_EMIT edgeReached();
    return true;
  };
  if (key.key() == Qt::Key_Tab && mods == Qt::NoModifier) {
    Q_EMIT leaveRequested(true);
    return true;
  }
  if (key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && mods == Qt::ShiftModifier)) {
    Q_EMIT leaveRequested(false);
    return true;
  }
  if (mods != Qt::NoModifier)
    return false;
  switch (key.key()) {
  case Qt::Key_Left:
    return move(0, -1);
  case Qt::Key_Right:
    return move(0, 1);
  case Qt::Key_Up:
    return move(-1, 0);
  case Qt::Key_Down:
    return move(1, 0);
  case Qt::Key_Space:
  case Qt::Key_Return:
  case Qt::Key_Enter:
    Q_EMIT pressRequested(row, col, key.key() == Qt::Key_Space);
    return true;
  case Qt::Key_R:
  case Qt::Key_C:
    Q_EMIT lineRequested(key.key() == Qt::Key_R, row, col);
    return true;
  default:
    return false;
  }
}

bool TBoard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    update();
    Q_EMIT focusChanged(static_cast<TStaticText*>(watched));
    return false;
  }
  if (event->type() != QEvent::KeyPress)
    return false;
  // Keys come to the focused cell only.
  const auto [r, c] = Focused();
  return r >= 0 && Cells[r][c] == watched && Key(r, c, static_cast<const QKeyEvent&>(*event));
}

// A dashed frame inside the focused cell, dark on the white and the red alike.
void TBoard::paintEvent(QPaintEvent*) {
  const auto [r, c] = Focused();
  if (r < 0)
    return;
  QPainter painter(this);
  QPen pen(Qt::black, 2, Qt::DashLine);
  painter.setPen(pen);
  const int inset = 5;
  const int cell = width() / MaxPuzzleSize;
  painter.drawRect(QRectF(c * cell + inset, r * cell + inset, cell - 2 * inset, cell - 2 * inset));
}
