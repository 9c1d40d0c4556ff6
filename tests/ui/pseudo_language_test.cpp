// With a translation that changes every text (each put in brackets), no text is left in
// English anywhere a player reads or hears it: the window, its menus, the boxes, and what
// assistive tools are told. A text the code forgot to translate shows as bare English.
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

// Every text of every context, the toolkit's own too, in brackets.
class TBracketTranslator : public QTranslator {
public:
  QString translate(const char*, const char* source, const char*, int) const override {
    return source && *source ? QStringLiteral("[%1]").arg(QString::fromUtf8(source)) : QString();
  }
  bool isEmpty() const override { return false; }
};

// What is left of a text outside its brackets (nested ones too, as when a translated text
// is put into another): only digits, signs and spaces may be.
QString Untranslated(QString text) {
  static const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*\\]"));
  for (QString before; before != text;) {
    before = text;
    text.remove(bracketed);
  }
  static const QRegularExpression letter(QStringLiteral("\\p{L}"));
  return text.contains(letter) ? text : QString();
}

struct TSeen {
  QString Where, Text;
};

// What assistive tools are told of the visible part of the window.
void AccessibleTexts(QAccessibleInterface* node, const QString& path, std::vector<TSeen>& seen) {
  if (!node || node->state().invisible)
    return;
  const QString here = path + QLatin1Char('/') + QString::number(int(node->role()), 16);
  for (auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
    seen.push_back(
        {here + QStringLiteral(" text ") + QString::number(int(kind)), node->text(kind)});
  for (int i = 0; i < node->childCount(); ++i)
    AccessibleTexts(node->child(i), here, seen);
}

void MenuTexts(const QList<QAction*>& actions, const QString& path, std::vector<TSeen>& seen) {
  for (QAction* action : actions) {
    if (action->isSeparator())
      continue;
    seen.push_back({path + QLatin1Char('>') + action->objectName(), action->text()});
    if (action->menu())
      MenuTexts(action->menu()->actions(), path + QLatin1Char('>') + action->text(), seen);
  }
}

} // namespace

class TPseudoLanguageTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void noEnglishIsLeft();
  void theToolkitsBoxIsTranslatedToo();

private:
  TBracketTranslator Brackets;
};

void TPseudoLanguageTest::initTestCase() {
  QVERIFY(QCoreApplication::installTranslator(&Brackets));
}

void TPseudoLanguageTest::cleanupTestCase() {
  QCoreApplication::removeTranslator(&Brackets);
}

void TPseudoLanguageTest::noEnglishIsLeft() {
  QAccessible::setActive(true);
  TGameWindow g;
  std::vector<TSeen> seen;
  seen.push_back({QStringLiteral("window title"), g.W().windowTitle()});
  int controls = 0;
  for (QWidget* widget : g.W().findChildren<QWidget*>()) {
    if (!widget->isVisible())
      continue; // the style template and the unused clue marks
    const QString where = widget->objectName();
    if (auto* label = qobject_cast<QLabel*>(widget))
      seen.push_back({where, label->text()}), ++controls;
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
      seen.push_back({where, button->text()}), ++controls;
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
      seen.push_back({where, memo->toPlainText()}), ++controls;
  }
  QVERIFY(controls > 10);
  MenuTexts(g.W().menuBar()->actions(), QStringLiteral("menu"), seen);
  AccessibleTexts(QAccessible::queryAccessibleInterface(&g.W()), QStringLiteral("tool"), seen);

  // Every box: credits, About, and both verdicts.
  g.Choose(QStringLiteral("mHelpCopyright"));
  g.Choose(QStringLiteral("mHelpAbout"));
  g.Press(QStringLiteral("btDone")); // an empty board: not solved
  g.Choose(QStringLiteral("mPuzzleNew"));
  g.Enter(g.Puzzle().Solution);
  g.Press(QStringLiteral("btDone"));
  QCOMPARE(g.Boxes().size(), size_t(4));
  for (const TBox& box : g.Boxes()) {
    seen.push_back({QStringLiteral("box caption"), box.Caption});
    seen.push_back({QStringLiteral("box text"), box.Text});
  }

  QStringList english;
  int translated = 0;
  for (const TSeen& s : seen) {
    if (s.Text.isEmpty())
      continue;
    // The digits of the buttons and cells, and the sizes "4 x 4", are no words.
    static const QRegularExpression numbers(QStringLiteral("^\\d( x \\d)?$"));
    if (numbers.match(s.Text).hasMatch())
      continue;
    const QString left = Untranslated(s.Text);
    if (left.isEmpty())
      ++translated;
    else
      english << QStringLiteral("%1: \"%2\" (left: \"%3\")").arg(s.Where, s.Text, left);
  }
  qInfo() << translated << "texts seen, each translated";
  QVERIFY(translated > 50);
  QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
}

// The real box, closed as soon as it is up: its caption, text and OK button translated.
void TPseudoLanguageTest::theToolkitsBoxIsTranslatedToo() {
  QStringList shown;
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
      return;
    shown << box->windowTitle() << box->text();
    for (QAbstractButton* button : box->buttons())
      shown << button->text();
    box->done(0);
  });
  // Should the box not be found, the test still ends: the box is closed from here.
  QTimer::singleShot(5000, [] {
    if (QWidget* modal = QApplication::activeModalWidget())
      modal->close();
  });
  TDesktopServices::System().ShowInformation(nullptr, QCoreApplication::translate("T", "Caption"),
                                             QCoreApplication::translate("T", "Text"));
  QCOMPARE(shown, QStringList({"[Caption]", "[Text]", "[OK]"}));
}

QTEST_MAIN(TPseudoLanguageTest)
#include "pseudo_language_test.moc"
