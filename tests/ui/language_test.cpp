// The player's language: which of the player's languages the game speaks, and what the
// start-up installs for the one that the test's environment gives.
#include "playerlanguage.h"
#include "texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTest>
#include <QTranslator>
#include <clocale>
#include <cwctype>

// Checks the path from the player's environment to translated text: the LANGUAGE value and the
// messages locale are split into a list of names, one catalogue code is chosen from that list, and
// that catalogue is installed. The list and the choice are tested with literal tables, each _data
// slot filling the rows that its namesake fetches. Two slots judge the process's own environment
// instead, and skip unless their ORDALUNE_ variable is set. The last pair loads one catalogue a
// row and looks at a finished text.
class TLanguageTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void everyLanguageIsBuilt();
  void languagesAreLanguageThenTheLocale_data();
  void languagesAreLanguageThenTheLocale();
  void choosesTheFirstLanguageSpoken_data();
  void choosesTheFirstLanguageSpoken();
  void installsTheEnvironmentsLanguage();
  void runsUnderTurkishCaseRules();
  void releaseMonthIsInTheTextsLanguage_data();
  void releaseMonthIsInTheTextsLanguage();
};

void TLanguageTest::everyLanguageIsBuilt() {
  QStringList available = playerlanguage::Available();
  // Sorted because only the set of codes matters here, not the order Available() lists them in.
  available.sort();
  // An exact match, so a catalogue added or dropped must be entered here too. English has no
  // entry: its texts are the source strings, and the choice of English is the empty string.
  QCOMPARE(available, QStringList({"cs", "de", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt",
                                   "pt_BR", "ru", "tr", "uk", "zh_CN", "zh_TW"}));
}

void TLanguageTest::choosesTheFirstLanguageSpoken_data() {
  QTest::addColumn<QStringList>("languages"); // LANGUAGE's, then the locale's
  QTest::addColumn<QString>("messages");      // the C library's messages locale
  QTest::addColumn<QString>("chosen");
  // One list shared by several rows, so that only the messages locale can account for a result of
  // "de" in one and nothing in another.
  const QStringList german = {"de-DE", "de-Latn-DE", "de"};
  QTest::newRow("German") << german << "de_DE.UTF-8"
                          << "de";
  // An empty messages locale keeps the texts English although German heads the list.
  QTest::newRow("German, no locale set") << QStringList{"de", "de-Latn-DE", "de-DE"} << ""
                                         << "";
  QTest::newRow("Austrian German falls back to German")
      << QStringList{"de-AT", "de-Latn-AT", "de"} << "de_AT.UTF-8"
      << "de";
  QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR.UTF-8"
                                        << "pt_BR";
  // pt-PT must not be matched by its language part to pt_BR; the plain pt catalogue is the answer.
  QTest::newRow("European Portuguese, not Brazilian")
      << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << "pt_PT.UTF-8"
      << "pt";
  // Esperanto has no catalogue and is passed over, so the search goes on to ru.
  QTest::newRow("a language without a translation, then Russian")
      << QStringList{"eo", "ru", "ru-Cyrl-RU", "ru-RU"} << "C.UTF-8"
      << "ru";
  // English has no catalogue either, but it ends the search instead of being passed over: treated
  // like Esperanto above, this list would give "de".
  QTest::newRow("English first, then German")
      << QStringList{"en-GB", "en-Latn-GB", "de"} << "en_GB.UTF-8"
      << "";
  QTest::newRow("English") << QStringList{"en-US", "en-Latn-US", "en"} << "en_US.UTF-8"
                           << "";
  QTest::newRow("the C locale whatever the languages") << german << "C"
                                                       << "";
  // The same list as the row before: the bare name "C" rules out a translation, while "C.UTF-8"
  // does not, so a test for a leading "C" would be wrong.
  QTest::newRow("C.UTF-8 lets the languages choose") << german << "C.UTF-8"
                                                     << "de";
  QTest::newRow("POSIX whatever the languages") << german << "POSIX"
                                                << "";
  QTest::newRow("only the C locale") << QStringList{"C"} << "C"
                                     << "";
  QTest::newRow("only languages without a translation")
      << QStringList{"sv", "sv-SE", "hu"} << "sv_SE.UTF-8"
      << "";
  // Each language as the toolkit names the player's languages for LANGUAGE=code, the locale
  // that language's.
  const struct {
    // The LANGUAGE value; it names the row and also supplies the messages locale built in the loop
    // below.
    const char* Code;
    QStringList Languages;
    // The catalogue's code, which can differ from Code: zh_HK is served by zh_TW, pt_PT by pt.
    const char* Chosen;
  } spoken[] = {
      {"de", {"de", "de-Latn-DE", "de-DE"}, "de"},
      {"fr", {"fr", "fr-Latn-FR", "fr-FR"}, "fr"},
      {"es", {"es", "es-Latn-ES", "es-ES"}, "es"},
      {"it", {"it", "it-Latn-IT", "it-IT"}, "it"},
      {"nl", {"nl", "nl-Latn-NL", "nl-NL"}, "nl"},
      {"pl", {"pl", "pl-Latn-PL", "pl-PL"}, "pl"},
      {"pt_BR", {"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
      {"ru", {"ru", "ru-Cyrl-RU", "ru-RU"}, "ru"},
      {"ja", {"ja", "ja-Jpan-JP", "ja-JP"}, "ja"},
      {"ko", {"ko", "ko-Kore-KR", "ko-KR"}, "ko"},
      {"tr", {"tr", "tr-Latn-TR", "tr-TR"}, "tr"},
      {"uk", {"uk", "uk-Cyrl-UA", "uk-UA"}, "uk"},
      {"cs", {"cs", "cs-Latn-CZ", "cs-CZ"}, "cs"},
      // Plain Portuguese is the European; the toolkit's likely region for it is Brazil.
      {"pt", {"pt", "pt-Latn-BR", "pt-BR"}, "pt"},
      {"pt_PT", {"pt-PT", "pt-Latn-PT"}, "pt"},
      // Chinese by its characters: the traditional of Taiwan, Hong Kong and Macau, the
      // simplified of the mainland and Singapore; the script before the region.
      {"zh_CN", {"zh-CN", "zh-Hans-CN", "zh"}, "zh_CN"},
      {"zh_TW", {"zh-TW", "zh-Hant-TW"}, "zh_TW"},
      {"zh_HK", {"zh-HK", "zh-Hant-HK"}, "zh_TW"},
      {"zh_MO", {"zh-MO", "zh-Hant-MO"}, "zh_TW"},
      {"zh_SG", {"zh-SG", "zh-Hans-SG"}, "zh_CN"},
      {"zh", {"zh", "zh-Hans-CN", "zh-CN"}, "zh_CN"},
      {"zh_Hant", {"zh-Hant", "zh-Hant-TW", "zh-TW"}, "zh_TW"},
      {"zh_Hans", {"zh-Hans", "zh-Hans-CN", "zh-CN", "zh"}, "zh_CN"},
      {"zh_Hans_HK", {"zh-Hans-HK"}, "zh_CN"},
      {"zh_TW:zh_CN", {"zh-TW", "zh-Hant-TW", "zh-CN", "zh-Hans-CN", "zh"}, "zh_TW"},
      {"zh_CN:zh_TW", {"zh-CN", "zh-Hans-CN", "zh", "zh-TW", "zh-Hant-TW"}, "zh_CN"},
  };
  for (const auto& [code, languages, chosen] : spoken) {
    // Only the first entry names the locale: "zh_TW:zh_CN" gives "zh_TW.UTF-8", and a code without
    // a colon is used whole, "de" giving "de.UTF-8".
    const QString messages =
        QString::fromLatin1(code).section(QLatin1Char(':'), 0, 0) + QStringLiteral(".UTF-8");
    QTest::newRow(qPrintable(QStringLiteral("LANGUAGE=") + QLatin1String(code)))
        << languages << messages << QString::fromLatin1(chosen);
  }
  QTest::newRow("none") << QStringList{} << ""
                        << "";
}

void TLanguageTest::languagesAreLanguageThenTheLocale_data() {
  QTest::addColumn<QString>("language"); // LANGUAGE
  QTest::addColumn<QString>("messages");
  QTest::addColumn<QStringList>("languages");
  // LANGUAGE's entries keep their order and come before the locale, which loses its codeset but
  // keeps its underscore and region.
  QTest::newRow("both") << "de:fr"
                        << "pt_BR.UTF-8" << QStringList{"de", "fr", "pt_BR"};
  QTest::newRow("locale with modifier") << ""
                                        << "de_DE.UTF-8@euro" << QStringList{"de_DE"};
  // Splitting ":it::" at the colons leaves three empty entries, none of which may reach the list;
  // "C.UTF-8" is cut to "C" and stays in as the last name.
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

// The choice is made among the catalogues really built in, so removing one changes the results
// here as well as in everyLanguageIsBuilt.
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
  // With a null argument setlocale only asks. If LANG names a locale the C library lacks, the
  // category stays "C", under which no translation is chosen, so the test skips rather than fails.
  if (expected != QLatin1String("en") && !named.isEmpty() && !named.startsWith("C.") &&
      QString::fromLocal8Bit(std::setlocale(LC_MESSAGES, nullptr)) == QLatin1String("C"))
    QSKIP(qPrintable(named + " is not generated here: scripts/install-deps.sh generates it"));
  // Must come before the translate calls below, which see only what is installed. An empty result
  // stands for English and is compared as "en".
  const QString chosen = playerlanguage::Install();
  QCOMPARE(chosen.isEmpty() ? QStringLiteral("en") : chosen, expected);

  // The game's texts and the toolkit's, as their catalogues give them when loaded alone.
  const auto translated = [](const QString& catalogue, const QString& dir, const char* context,
                             const char* text) {
    // Never installed in the application, so its answer depends on the one catalogue alone.
    QTranslator translator;
    const QString found =
        translator.load(catalogue, dir) ? translator.translate(context, text) : QString();
    // Falls back to the source text, as QCoreApplication::translate does when no installed
    // translator knows the text; both sides of the comparisons below then agree for English.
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
    // Without this a missing catalogue would go unnoticed: the expected and the actual text would
    // both be "Done".
    QVERIFY2(done != QLatin1String("Done"), qPrintable(done));
    // The system has no toolkit catalogue of every language (none of European Portuguese).
    if (QTranslator().load(toolkit, toolkitDir))
      QVERIFY2(selectAll != QLatin1String("Select All"), qPrintable(selectAll));
  }
}

// ORDALUNE_EXPECT_TURKISH_CASE set: the test runs under a Turkish locale that the C library
// has, whose case rules take i to a dotted capital; the other tests' findings hold under it.
void TLanguageTest::runsUnderTurkishCaseRules() {
  if (qEnvironmentVariableIsEmpty("ORDALUNE_EXPECT_TURKISH_CASE"))
    QSKIP("ORDALUNE_EXPECT_TURKISH_CASE is not set");
  const char* locale = std::setlocale(LC_CTYPE, nullptr); // the application set it
  // Checked first, since under another locale the next line would fail without showing why: the
  // usual capital of i is 0x49.
  QVERIFY2(QByteArray(locale).startsWith("tr_TR"), locale);
  QCOMPARE(std::towupper(L'i'), static_cast<std::wint_t>(0x130));
}

void TLanguageTest::releaseMonthIsInTheTextsLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("versionLine");
  // No language means no translator, so the source text itself is checked.
  QTest::newRow("en") << ""
                      << "Version 1.0, November 2021, by the Ordalune authors";
  QTest::newRow("de") << "de"
                      << "Version 1.0, November 2021, von den Ordalune-Autoren";
  QTest::newRow("fr") << "fr"
                      << "Version 1.0, novembre 2021, par les auteurs d’Ordalune";
  QTest::newRow("es") << "es"
                      << "Versión 1.0, noviembre de 2021, por los autores de Ordalune";
  // Polish, like Russian, Ukrainian and Czech below, needs the month as it stands without a day:
  // "listopad", not the "listopada" of a full date.
  QTest::newRow("pl") << "pl"
                      << "Wersja 1.0, listopad 2021, autorzy Ordalune";
  QTest::newRow("ru") << "ru"
                      << "Версия 1.0, ноябрь 2021, авторы Ordalune";
  QTest::newRow("uk") << "uk"
                      << "Версія 1.0, листопад 2021, автори Ordalune";
  QTest::newRow("cs") << "cs"
                      << "Verze 1.0, listopad 2021, autoři Ordalune";
  QTest::newRow("tr") << "tr"
                      << "Sürüm 1.0, Kasım 2021, Ordalune yazarları";
  QTest::newRow("pt") << "pt"
                      << "Versão 1.0, novembro de 2021, pelos autores do Ordalune";
  QTest::newRow("ja") << "ja"
                      << "バージョン 1.0、2021年11月、Ordalune の作者一同";
  // The toolkit names the month of simplified Chinese in words.
  QTest::newRow("zh_CN") << "zh_CN"
                         << "版本 1.0，2021年十一月，Ordalune 作者";
  QTest::newRow("zh_TW") << "zh_TW"
                         << "版本 1.0，2021年11月，Ordalune 作者";
  QTest::newRow("ko") << "ko"
                      << "버전 1.0, 2021년 11월, Ordalune 제작자";
}

// The About box's month is named in the language of its texts, whatever the system's locale.
void TLanguageTest::releaseMonthIsInTheTextsLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, versionLine);
  QTranslator translator;
  if (!language.isEmpty()) {
    QVERIFY(translator.load(QStringLiteral("ordalune_") + language, QStringLiteral(":/i18n")));
    // The translator installed last is asked first, so this catalogue takes precedence over one
    // installed earlier in the process.
    QVERIFY(QCoreApplication::installTranslator(&translator));
  }
  // The translator has to be in place by this call, where the texts are put together; the lines
  // are separated by CR LF.
  const QStringList lines = texts::About().split(QStringLiteral("\r\n"));
  // The text is already held in lines, so the translator goes before the checks, which leave the
  // function on failure. In the English row it was never installed, and removing it does nothing.
  QCoreApplication::removeTranslator(&translator);
  // Also guards the index below: the version line is the fourth of the five.
  QCOMPARE(lines.size(), 5);
  QVERIFY2(lines[3].startsWith(versionLine), qPrintable(lines[3]));
}

// Creates a QCoreApplication without a GUI, enough for installing translators and for setting the
// C library's locale from the environment.
QTEST_GUILESS_MAIN(TLanguageTest)
#include "language_test.moc"
