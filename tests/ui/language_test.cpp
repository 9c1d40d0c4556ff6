// The player's language: which of the player's languages the game speaks, and what the
// start-up installs for the one that the test's environment gives.
#include "playerlanguage.h"
#include "texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTest>
#include <QTranslator>
#include <clocale>

class TLanguageTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void everyLanguageIsBuilt();
  void languagesAreLanguageThenTheLocale_data();
  void languagesAreLanguageThenTheLocale();
  void choosesTheFirstLanguageSpoken_data();
  void choosesTheFirstLanguageSpoken();
  void installsTheEnvironmentsLanguage();
  void releaseMonthIsInTheTextsLanguage_data();
  void releaseMonthIsInTheTextsLanguage();
};

void TLanguageTest::everyLanguageIsBuilt() {
  QStringList available = playerlanguage::Available();
  available.sort();
  QCOMPARE(available, QStringList({"de", "es", "fr", "it", "nl", "pl", "pt_BR", "ru"}));
}

void TLanguageTest::choosesTheFirstLanguageSpoken_data() {
  QTest::addColumn<QStringList>("languages"); // LANGUAGE's, then the locale's
  QTest::addColumn<QString>("messages");      // the C library's messages locale
  QTest::addColumn<QString>("chosen");
  const QStringList german = {"de-DE", "de-Latn-DE", "de"};
  QTest::newRow("German") << german << "de_DE.UTF-8"
                          << "de";
  QTest::newRow("German, no locale set") << QStringList{"de", "de-Latn-DE", "de-DE"} << ""
                                         << "";
  QTest::newRow("Austrian German falls back to German")
      << QStringList{"de-AT", "de-Latn-AT", "de"} << "de_AT.UTF-8"
      << "de";
  QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR.UTF-8"
                                        << "pt_BR";
  QTest::newRow("European Portuguese is not Brazilian")
      << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << "pt_PT.UTF-8"
      << "";
  QTest::newRow("a language without a translation, then Russian")
      << QStringList{"eo", "ru", "ru-Cyrl-RU", "ru-RU"} << "C.UTF-8"
      << "ru";
  QTest::newRow("English first, then German")
      << QStringList{"en-GB", "en-Latn-GB", "de"} << "en_GB.UTF-8"
      << "";
  QTest::newRow("English") << QStringList{"en-US", "en-Latn-US", "en"} << "en_US.UTF-8"
                           << "";
  QTest::newRow("the C locale whatever the languages") << german << "C"
                                                       << "";
  QTest::newRow("C.UTF-8 lets the languages choose") << german << "C.UTF-8"
                                                     << "de";
  QTest::newRow("POSIX whatever the languages") << german << "POSIX"
                                                << "";
  QTest::newRow("only the C locale") << QStringList{"C"} << "C"
                                     << "";
  QTest::newRow("only languages without a translation")
      << QStringList{"ja", "ja-JP", "ko"} << "ja_JP.UTF-8"
      << "";
  QTest::newRow("none") << QStringList{} << ""
                        << "";
}

void TLanguageTest::languagesAreLanguageThenTheLocale_data() {
  QTest::addColumn<QString>("language"); // LANGUAGE
  QTest::addColumn<QString>("messages");
  QTest::addColumn<QStringList>("languages");
  QTest::newRow("both") << "de:fr"
                        << "pt_BR.UTF-8" << QStringList{"de", "fr", "pt_BR"};
  QTest::newRow("locale with modifier") << ""
                                        << "de_DE.UTF-8@euro" << QStringList{"de_DE"};
  QTest::newRow("empty entries") << ":it::"
                                 << "C.UTF-8" << QStringList{"it", "C"};
  QTest::newRow("C") << ""
                     << "C" << QStringList{"C"};
}

void TLanguageTest::languagesAreLanguageThenTheLocale() {
  QFETCH(QString, language);
  QFETCH(QString, messages);
  QFETCH(QStringList, languages);
  QCOMPARE(playerlanguage::Languages(language, messages), languages);
}

void TLanguageTest::choosesTheFirstLanguageSpoken() {
  QFETCH(QStringList, languages);
  QFETCH(QString, messages);
  QFETCH(QString, chosen);
  QCOMPARE(playerlanguage::Choose(languages, messages, playerlanguage::Available()), chosen);
}

// ORDALUNE_EXPECT_LANGUAGE is what the test's environment must give ("en": nothing).
void TLanguageTest::installsTheEnvironmentsLanguage() {
  const QString expected = qEnvironmentVariable("ORDALUNE_EXPECT_LANGUAGE");
  if (expected.isEmpty())
    QSKIP("ORDALUNE_EXPECT_LANGUAGE is not set");
  // A translation is expected under a locale that must be generated for it.
  const QString named = qEnvironmentVariable("LANG");
  if (expected != QLatin1String("en") && !named.isEmpty() && !named.startsWith("C.") &&
      QString::fromLocal8Bit(std::setlocale(LC_MESSAGES, nullptr)) == QLatin1String("C"))
    QSKIP(qPrintable(named + " is not generated here: scripts/install-deps.sh generates it"));
  const QString chosen = playerlanguage::Install();
  QCOMPARE(chosen.isEmpty() ? QStringLiteral("en") : chosen, expected);

  // The game's texts and the toolkit's, as their catalogues give them when loaded alone.
  const auto translated = [](const QString& catalogue, const QString& dir, const char* context,
                             const char* text) {
    QTranslator translator;
    const QString found =
        translator.load(catalogue, dir) ? translator.translate(context, text) : QString();
    return found.isEmpty() ? QString::fromLatin1(text) : found;
  };
  const QString game = QStringLiteral("ordalune_") + expected;
  const QString toolkit = QStringLiteral("qtbase_") + expected;
  const QString toolkitDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const QString done = translated(game, QStringLiteral(":/i18n"), "TfOrdalune", "Done");
  const QString selectAll = translated(toolkit, toolkitDir, "QWidgetTextControl", "Select All");
  QCOMPARE(QCoreApplication::translate("TfOrdalune", "Done"), done);
  QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "Select All"), selectAll);
  if (expected == QLatin1String("en")) {
    QCOMPARE(done, QStringLiteral("Done"));
  } else {
    QVERIFY2(done != QLatin1String("Done"), qPrintable(done));
    QVERIFY2(selectAll != QLatin1String("Select All"), qPrintable(selectAll));
  }
}

void TLanguageTest::releaseMonthIsInTheTextsLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("versionLine");
  QTest::newRow("en") << ""
                      << "Version 1.0, November 2021, by the Ordalune authors";
  QTest::newRow("de") << "de"
                      << "Version 1.0, November 2021, von den Ordalune-Autoren";
  QTest::newRow("fr") << "fr"
                      << "Version 1.0, novembre 2021, par les auteurs d'Ordalune";
  QTest::newRow("es") << "es"
                      << "Versión 1.0, noviembre de 2021, por los autores de Ordalune";
  QTest::newRow("pl") << "pl"
                      << "Wersja 1.0, listopad 2021, autorzy Ordalune";
  QTest::newRow("ru") << "ru"
                      << "Версия 1.0, ноябрь 2021, авторы Ordalune";
}

// The About box's month is named in the language of its texts, whatever the system's locale.
void TLanguageTest::releaseMonthIsInTheTextsLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, versionLine);
  QTranslator translator;
  if (!language.isEmpty()) {
    QVERIFY(translator.load(QStringLiteral("ordalune_") + language, QStringLiteral(":/i18n")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
  }
  const QStringList lines = texts::About().split(QStringLiteral("\r\n"));
  QCoreApplication::removeTranslator(&translator);
  QCOMPARE(lines.size(), 5);
  QVERIFY2(lines[3].startsWith(versionLine), qPrintable(lines[3]));
}

QTEST_GUILESS_MAIN(TLanguageTest)
#include "language_test.moc"
