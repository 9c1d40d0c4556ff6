// Chinese, Japanese and Korean drawn in the language's own forms: the window built under
// each of their translations, with the face that the program gives the language, and every
// other language's font left as it was.
#include "playerlanguage.h"
#include "scriptfont.h"
#include "window_fixture.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

class TScriptFaceTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void hanIsInTheLanguagesOwnFace();
  void otherLanguagesKeepTheFont_data();
  void otherLanguagesKeepTheFont();
};

// ORDALUNE_SCRIPT_FACE_LANGUAGE names the language, one a process: the toolkit keeps a
// font's glyph sources by its first family alone, so a second language's face in the same
// process would be drawn from the first's.
void TScriptFaceTest::hanIsInTheLanguagesOwnFace() {
  const QString language = qEnvironmentVariable("ORDALUNE_SCRIPT_FACE_LANGUAGE");
  if (language.isEmpty())
    QSKIP("ORDALUNE_SCRIPT_FACE_LANGUAGE is not set");
  const QString face = qEnvironmentVariable("ORDALUNE_SCRIPT_FACE");
  QCOMPARE(playerlanguage::ScriptFamily(language), face);
  QTranslator translator;
  QVERIFY(translator.load(QStringLiteral("ordalune_") + language, QStringLiteral(":/i18n")));
  QVERIFY(QCoreApplication::installTranslator(&translator));
  const QString family = QFontInfo(QGuiApplication::font()).family();
  playerlanguage::UseScriptFamily(language);
  TGameWindow g;
  QCoreApplication::removeTranslator(&translator);

  // The buttons, the title and the memos: each in the window's family first, the face
  // second; a glyph of the text comes from one of the two, and some from the face.
  std::vector<std::pair<QString, QFont>> texts;
  for (const char* name : {"btClear", "btClearAll", "btDone", "btShow"}) {
    const QPushButton* button = g.Button(QLatin1String(name));
    texts.emplace_back(button->text(), button->font());
  }
  const auto* title = g.Find<QLabel>(QStringLiteral("StaticText1"));
  texts.emplace_back(title->text(), title->font());
  for (const char* name : {"edRules", "edHelp"}) {
    const auto* memo = g.Find<QPlainTextEdit>(QLatin1String(name));
    texts.emplace_back(memo->toPlainText(), memo->font());
  }
  for (const auto& [text, font] : texts) {
    QCOMPARE(font.families(), QStringList({family, face}));
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int fromFace = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
      const QString drawnIn = run.rawFont().familyName();
      QVERIFY2(drawnIn == face || drawnIn == family,
               qPrintable(QStringLiteral("\"%1\" drawn in %2").arg(text, drawnIn)));
      if (drawnIn == face)
        fromFace += static_cast<int>(run.glyphIndexes().size());
    }
    QVERIFY2(fromFace > 0, qPrintable(text));
  }
}

void TScriptFaceTest::otherLanguagesKeepTheFont_data() {
  QTest::addColumn<QString>("language");
  for (const QString& language : playerlanguage::Available())
    if (playerlanguage::ScriptFamily(language).isEmpty())
      QTest::newRow(qPrintable(language)) << language;
  QTest::newRow("en") << QString();
}

void TScriptFaceTest::otherLanguagesKeepTheFont() {
  QFETCH(QString, language);
  const QFont before = QGuiApplication::font();
  playerlanguage::UseScriptFamily(language);
  QCOMPARE(QGuiApplication::font(), before);
  QCOMPARE(QGuiApplication::font().families(), before.families());
}

QTEST_MAIN(TScriptFaceTest)
#include "script_face_test.moc"
