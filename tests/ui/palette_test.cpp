// The game window under a dark colour scheme, grabbed as pixels: text on the backgrounds the
// layout fixes keeps its contrast, and the rest of the window takes the scheme's colours.
#include "window_fixture.h"

#include <QApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <cmath>
#include <map>

namespace {

const QColor DarkWindow(0x35, 0x35, 0x35);

// A dark scheme as a desktop's colour settings give one: light text on dark surfaces.
QPalette DarkPalette() {
  QPalette p;
  const QColor light(0xF0, 0xF0, 0xF0);
  p.setColor(QPalette::Window, DarkWindow);
  p.setColor(QPalette::WindowText, light);
  p.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
  p.setColor(QPalette::AlternateBase, DarkWindow);
  p.setColor(QPalette::Text, light);
  p.setColor(QPalette::Button, DarkWindow);
  p.setColor(QPalette::ButtonText, light);
  p.setColor(QPalette::BrightText, Qt::white);
  p.setColor(QPalette::Highlight, QColor(0x1F, 0x5F, 0xA8));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::ToolTipBase, DarkWindow);
  p.setColor(QPalette::ToolTipText, light);
  return p;
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(QRgb rgb) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct TInk {
  QRgb Background = 0; // the commonest colour of the area
  int Strong = 0;      // pixels with a contrast of at least 4.5 against it
  double Best = 1;     // the highest contrast found
};

TInk Ink(const QImage& img, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      ++counts[img.pixel(x, y) & 0xFFFFFF];
  TInk ink;
  ink.Background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                     return a.second < b.second;
                   })->first;
  for (const auto& [rgb, n] : counts) {
    const double contrast = Contrast(rgb, ink.Background);
    ink.Best = std::max(ink.Best, contrast);
    if (contrast >= 4.5)
      ink.Strong += n;
  }
  return ink;
}

// Switches the scheme as a desktop does, with the change delivered to every widget.
void SetScheme(const QPalette& palette) {
  QApplication::setPalette(palette);
  QCoreApplication::processEvents();
}

// A widget's area in the window's picture, less a margin.
QRect AreaOf(TGameWindow& g, const QWidget* w, const QRect& inner, int margin) {
  return QRect(w->mapTo(&g.W(), inner.topLeft()), inner.size())
      .adjusted(margin, margin, -margin, -margin);
}

} // namespace

class TPaletteTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void init() { Original = QApplication::palette(); }
  void cleanup() { QApplication::setPalette(Original); }
  void cellDigitsReadOnTheirCells_data();
  void cellDigitsReadOnTheirCells();
  void memoTextsReadOnTheCream_data();
  void memoTextsReadOnTheCream();

private:
  QPalette Original;
};

void TPaletteTest::cellDigitsReadOnTheirCells_data() {
  QTest::addColumn<bool>("schemeFirst");
  QTest::addColumn<bool>("deselect");
  QTest::addColumn<QColor>("cell");
  QTest::newRow("scheme set before the window, digit on white")
      << true << true << QColor(Qt::white);
  QTest::newRow("scheme set later, digit on white") << false << true << QColor(Qt::white);
  QTest::newRow("scheme set later, digit on red") << false << false << QColor(Qt::red);
}

void TPaletteTest::cellDigitsReadOnTheirCells() {
  QFETCH(bool, schemeFirst);
  QFETCH(bool, deselect);
  QFETCH(QColor, cell);
  if (schemeFirst)
    SetScheme(DarkPalette());
  TGameWindow g;
  if (!schemeFirst)
    SetScheme(DarkPalette());
  g.ClickCell(2, 3);
  g.Press("bt4");
  if (deselect)
    g.ClickCell(2, 3);
  QCOMPARE(g.Text(2, 3)->text(), QStringLiteral("4"));
  QCOMPARE(g.Colour(2, 3), cell);

  const QImage img = g.W().grab().toImage();
  const TStaticText* text = g.Text(2, 3);
  const TInk ink = Ink(img, AreaOf(g, text, text->rect(), 3));
  qInfo("digit on %s: %d strong pixels, best contrast %.2f", qPrintable(cell.name()), ink.Strong,
        ink.Best);
  QCOMPARE(QColor(ink.Background), cell);
  QVERIFY2(ink.Strong >= 40, qPrintable(QString::number(ink.Strong)));
  QVERIFY(ink.Best >= 4.5);

  // Around the board the window keeps the scheme's own colours.
  const QPoint empty = g.W().centralWidget()->mapTo(&g.W(), QPoint(700, 480));
  QCOMPARE(QColor(img.pixel(empty)), DarkWindow);
  QCOMPARE(g.Button("bt1")->palette().color(QPalette::ButtonText), QColor(0xF0, 0xF0, 0xF0));
}

void TPaletteTest::memoTextsReadOnTheCream_data() {
  QTest::addColumn<bool>("schemeFirst");
  QTest::addColumn<bool>("selected");
  QTest::newRow("scheme set before the window") << true << false;
  QTest::newRow("scheme set later") << false << false;
  QTest::newRow("scheme set later, text selected") << false << true;
}

void TPaletteTest::memoTextsReadOnTheCream() {
  QFETCH(bool, schemeFirst);
  QFETCH(bool, selected);
  if (schemeFirst)
    SetScheme(DarkPalette());
  TGameWindow g;
  if (!schemeFirst)
    SetScheme(DarkPalette());
  for (const char* name : {"edRules", "edHelp"}) {
    auto* memo = g.Find<QPlainTextEdit>(QLatin1String(name));
    QRect area = memo->viewport()->rect();
    if (selected) {
      memo->setFocus();
      memo->selectAll();
      // The first line's text, where the selection lies behind the letters.
      QTextCursor start = memo->textCursor(), end = start;
      start.setPosition(0);
      end.setPosition(start.block().length() - 1);
      area = memo->cursorRect(start).united(memo->cursorRect(end));
    }
    const QImage img = g.W().grab().toImage();
    const TInk ink = Ink(img, AreaOf(g, memo->viewport(), area, 1));
    qInfo("%s on %s: %d strong pixels, best contrast %.2f", name,
          qPrintable(QColor(ink.Background).name()), ink.Strong, ink.Best);
    if (!selected)
      QCOMPARE(QColor(ink.Background), QColor(0xFF, 0xFB, 0xF0));
    else
      QCOMPARE(QColor(ink.Background), DarkPalette().color(QPalette::Highlight));
    QVERIFY2(ink.Strong >= (selected ? 100 : 400), qPrintable(QString::number(ink.Strong)));
  }
}

QTEST_MAIN(TPaletteTest)
#include "palette_test.moc"
