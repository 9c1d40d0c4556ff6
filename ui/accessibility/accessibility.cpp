// What assistive tools are told of the board: the words for cells and clue marks, and
// the accessible interfaces of the window's own widgets.
#include "accessibility.h"

#include "cellaccessible.h"
#include "containeraccessible.h"
#include "decorationaccessible.h"
#include "memoframe.h"
#include "statictext.h"

#include <QAccessible>

namespace accessibility {

namespace {

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String("TStaticText"))
    return new TCellAccessible(static_cast<TStaticText*>(object));
  if (className == QLatin1String("TMemoFrame"))
    return new TDecorationAccessible(static_cast<TMemoFrame*>(object));
  // Only a plain QWidget, not a class that merely derives from it.
  if (className == QLatin1String("QWidget") && object->metaObject() == &QWidget::staticMetaObject)
    return new TContainerAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

} // namespace

void Install() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

QString PlaceName(int32_t row, int32_t col) {
  return QStringLiteral("row %1, column %2").arg(row + 1).arg(col + 1);
}

QString CellName(int32_t row, int32_t col, const QString& text, bool selected) {
  QString name = PlaceName(row, col) + QStringLiteral(", ") +
                 (text.isEmpty() ? QStringLiteral("empty") : text);
  if (selected)
    name += QStringLiteral(", selected");
  return name;
}

QString MarkName(const TOperator& clue, int32_t s1, int32_t s2) {
  const QString first = PlaceName(clue.Row1, clue.Col1);
  const QString second = PlaceName(clue.Row2, clue.Col2);
  if (clue.Symbol == "<" || clue.Symbol == ">") {
    return first +
           (s1 > s2 ? QStringLiteral(" is greater than ") : QStringLiteral(" is less than ")) +
           second;
  }
  return QStringLiteral("%1 minus %2 is %3")
      .arg(first, second, QString::fromStdString(clue.Symbol));
}

} // namespace accessibility
