// The clue marks' places and glyphs, computed without a window.
#include "layout.h"
#include "operator.h"

#include <QTest>

class TLayoutTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void marksHaveTheirBoxAndGlyph();
};

void TLayoutTest::marksHaveTheirBoxAndGlyph() {
  struct TCase {
    TOperator Clue;
    int Value1, Value2;
    QPoint At; // the box's top-left; every box is 20 x 36
    QString Text;
  };
  const TCase cases[] = {
      // Side by side: the sign opens towards the greater number.
      {{">", 0, 0, 0, 1}, 3, 1, {58, 226}, QStringLiteral(">")},
      {{"<", 2, 4, 2, 5}, 1, 4, {298, 346}, QStringLiteral("<")},
      // One above the other: the arrow points at the smaller number.
      {{">", 0, 3, 1, 3}, 5, 2, {209, 261}, QStringLiteral("\u02C5")},
      {{"<", 4, 0, 5, 0}, 1, 6, {29, 501}, QStringLiteral("\u02C4")},
      // Differences: their digit, lower than a comparison's sign.
      {{"2", 2, 1, 2, 2}, 4, 2, {118, 356}, QStringLiteral("2")},
      {{"1", 5, 4, 5, 5}, 6, 5, {298, 536}, QStringLiteral("1")},
      {{"5", 0, 3, 1, 3}, 6, 1, {209, 267}, QStringLiteral("5")},
      {{"3", 4, 5, 5, 5}, 4, 1, {329, 507}, QStringLiteral("3")},
  };
  for (const TCase& t : cases) {
    const TOperator& clue = t.Clue;
    const QString name = QStringLiteral("%1 at (%2,%3)-(%4,%5)")
                             .arg(QString::fromStdString(clue.Symbol))
                             .arg(clue.Row1)
                             .arg(clue.Col1)
                             .arg(clue.Row2)
                             .arg(clue.Col2);
    const auto kind =
        IsComparison(clue) ? layout::TMarkKind::Comparison : layout::TMarkKind::Difference;
    QCOMPARE(layout::MarkBox(kind, clue.Row1, clue.Col1, clue.Row2, clue.Col2),
             QRect(t.At, QSize(20, 36)));
    QVERIFY2(layout::MarkText(kind, clue.Col1, clue.Col2, t.Value1, t.Value2) == t.Text,
             qPrintable(name));
  }
}

QTEST_APPLESS_MAIN(TLayoutTest)
#include "layout_test.moc"
