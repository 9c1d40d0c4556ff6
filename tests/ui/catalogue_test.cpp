// Every language's catalogue, as the program loads it and as its translators read it: two
// clear buttons that cannot be taken for one, a help memo that names each button by its own
// label, the size spoken in words, every placeholder kept and the translators told what the
// texts describe.
#include "layout.h"
#include "playerlanguage.h"
#include "spoken.h"
#include "texts.h"
#include "ts_file.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <map>
#include <vector>

namespace {

// What a language's Clear all label must say, and what the memo's sentence about Clear must
// not: the word for "all" or "start over", and the stems of the verbs that a player takes
// for the whole board's (the label's own, and the one of the label it replaced, which the
// memo once used for Clear). Where the two labels share one verb (English, Dutch), the
// sentence may use it.
struct TClearWords {
  QString All;
  QStringList WholeBoardStems;
};

const std::map<QString, TClearWords> ClearWords = {
    {"en", {"all", {}}},
    {"de", {"von vorn", {"vorn", "leer"}}},
    {"fr", {"tout", {"vid"}}},
    {"es", {"reiniciar", {"reinici", "vac"}}},
    {"it", {"azzera", {"azzer", "svuot"}}},
    {"nl", {"alles", {}}},
    {"pl", {"od nowa", {"od now", "czyś", "czysz", "wyczy"}}},
    {"pt_BR", {"reiniciar", {"reinici", "limp"}}},
    {"ru", {"заново", {"занов", "очищ", "очист"}}},
    {"zh_CN", {"全部", {}}},
    {"zh_TW", {"全部", {}}},
    {"ja", {"すべて", {}}},
    {"ko", {"모두", {}}},
    {"tr", {"sıfırla", {"sıfır"}}},
    {"uk", {"заново", {"занов"}}},
    {"cs", {"znovu", {"znov"}}},
    {"pt", {"reiniciar", {"reinici"}}},
};

// The texts whose words depend on what they describe, or that are joined with others:
// their translators are told so.
const std::pair<const char*, const char*> Described[] = {
    {"TfOrdalune", "Clear"},
    {"TfOrdalune", "Clear all"},
    {"Words", "empty"},
    {"Words", "selected"},
    {"Words", "focused"},
    {"Words", "deselected"},
    {"Words", "row %1, column %2"},
    {"Words", "row %1: %2"},
    {"Words", "column %1: %2"},
    {"Words", "%1 is greater than %2"},
    {"Words", "%1 is less than %2"},
    {"Words", "%1 minus %2 is %3"},
    {"Words", "new %1 by %1 puzzle, %n clues"},
    {"Words", "next puzzle %1 by %1"},
    {"Words", "greater than right"},
    {"Words", "greater than below"},
    {"Words", "greater than left"},
    {"Words", "greater than above"},
    {"Words", "less than right"},
    {"Words", "less than below"},
    {"Words", "less than left"},
    {"Words", "less than above"},
    {"Words", "%1 more than right"},
    {"Words", "%1 more than below"},
    {"Words", "%1 less than left"},
    {"Words", "%1 less than above"},
    {"Words", "solution shown, %1"},
    {"texts", "Click the field, where you want to place a number, then click a number button to "
              "write it into the selected field. Use the \"Clear\" button to clear the selected "
              "field."},
    {"texts", "Fill the grid fields with numbers from 1 to N, in a way, that all comparison "
              "relationships "},
    {"texts", "and difference operations are fulfilled."},
    {"texts", "The Ordalune puzzle was found on the puzzle website %1. "},
    {"texts", "This logic puzzle, also known under another name, is a variant of a grid puzzle "
              "built on comparison signs; it may first have been published in a Japanese puzzle "
              "magazine, in its issue of June 2001, and may be in the public domain. "},
};

QString ButtonLabel(const char* name) {
  for (const layout::TButtonPlace& place : layout::ButtonPlaces) {
    if (qstrcmp(place.Name, name) == 0)
      return QCoreApplication::translate("TfOrdalune", place.Text);
  }
  return {};
}

// The sentence of the help memo that holds the label, or empty.
QString SentenceWith(const QString& memo, const QString& label) {
  static const QRegularExpression end(QStringLiteral("(?<=[.!?])\\s+"));
  for (const QString& sentence : memo.split(end)) {
    if (sentence.contains(label))
      return sentence;
  }
  return {};
}

// The text between the first two whole numbers `size` of a spoken text: where the size is
// said, as in "6 by 6".
QString BetweenSizes(const QString& text, int size) {
  const QRegularExpression number(QStringLiteral("(?<!\\d)%1(?!\\d)").arg(size));
  const QRegularExpressionMatch first = number.match(text);
  const QRegularExpressionMatch second = number.match(text, first.capturedEnd());
  if (!first.hasMatch() || !second.hasMatch())
    return {};
  return text.mid(first.capturedEnd(), second.capturedStart() - first.capturedEnd()).trimmed();
}

} // namespace

class TCatalogueTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void everyCatalogue_data();
  void everyCatalogue();
};

void TCatalogueTest::everyCatalogue_data() {
  QTest::addColumn<QString>("language");
  QTest::newRow("en") << QStringLiteral("en");
  for (const QString& language : playerlanguage::Available())
    QTest::newRow(qPrintable(language)) << language;
}

void TCatalogueTest::everyCatalogue() {
  QFETCH(QString, language);
  const auto words = ClearWords.find(language);
  QVERIFY2(words != ClearWords.end(),
           qPrintable(QStringLiteral("the table has no word for \"all\" or \"start over\" in %1, "
                                     "nor its stems of the whole board's verbs: add them")
                          .arg(language)));
  QTranslator translator;
  if (language != QLatin1String("en")) {
    QVERIFY(translator.load(QStringLiteral("ordalune_") + language, QStringLiteral(":/i18n")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
  }
  const QString clear = ButtonLabel("btClear");
  const QString clearAll = ButtonLabel("btClearAll");
  const QString done = ButtonLabel("btDone");
  const QString memo = texts::Help();
  std::vector<std::pair<QString, int>> spoken; // what is said of a size, and the size
  for (int size = 4; size <= 6; ++size) {
    for (int clues : {1, 2, 5, 12, 22}) // every plural form of the languages
      spoken.emplace_back(spoken::NewPuzzle(size, clues), size);
    spoken.emplace_back(spoken::NextSize(size), size);
  }
  QCoreApplication::removeTranslator(&translator);

  // Two labels that a player cannot take for the same action.
  QVERIFY2(clear.compare(clearAll, Qt::CaseInsensitive) != 0, qPrintable(clear));
  QVERIFY2(
      clearAll.contains(words->second.All, Qt::CaseInsensitive),
      qPrintable(QStringLiteral("\"%1\" does not say \"%2\"").arg(clearAll, words->second.All)));

  // The memo names Clear and Done by their labels and describes Clear with no verb of the
  // whole board's.
  QVERIFY2(memo.contains(done), qPrintable(memo));
  const QString aboutClear = SentenceWith(memo, clear);
  QVERIFY2(!aboutClear.isEmpty(), qPrintable(memo));
  for (const QString& stem : words->second.WholeBoardStems) {
    const QRegularExpression word(QStringLiteral("(?<!\\p{L})") + QRegularExpression::escape(stem),
                                  QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!word.match(aboutClear).hasMatch(),
             qPrintable(QStringLiteral("\"%1\" says \"%2\"").arg(aboutClear, stem)));
  }

  // The size is said in words: "6 by 6", not a letter x that a synthesiser spells. A word
  // may be one character in the languages written in Han or Hangul ("6行6列").
  static const QRegularExpression inWords(QStringLiteral("^[\\p{L}\\s]+$"));
  static const QRegularExpression aLetterX(QStringLiteral("(?<!\\p{L})[xX×хХ](?!\\p{L})"));
  for (const auto& [text, size] : spoken) {
    const QString between = BetweenSizes(text, size);
    QVERIFY2(inWords.match(between).hasMatch() && !aLetterX.match(between).hasMatch(),
             qPrintable(text));
  }

  if (language == QLatin1String("en"))
    return; // the texts as written: no translation file
  // The translation file: every placeholder kept, and the translators told what the texts
  // describe.
  const TTsFile ts =
      ReadTsFile(QStringLiteral(ORDALUNE_SOURCE_DIR "/translations/ordalune_%1.ts").arg(language));
  QVERIFY2(ts.Error.isEmpty(), qPrintable(ts.Error));
  QVERIFY(!ts.Messages.empty());
  for (const TTsMessage& message : ts.Messages) {
    for (const QString& form : message.Forms) {
      QVERIFY2(TsPlaceholders(form) == TsPlaceholders(message.Source),
               qPrintable(QStringLiteral("\"%1\" for \"%2\"").arg(form, message.Source)));
    }
  }
  for (const auto& [context, source] : Described) {
    const auto message =
        std::find_if(ts.Messages.begin(), ts.Messages.end(), [&](const TTsMessage& m) {
          return m.Context == QLatin1String(context) && m.Source == QString::fromUtf8(source);
        });
    QVERIFY2(message != ts.Messages.end(), source);
    QVERIFY2(!message->ExtraComment.isEmpty(), source);
  }
}

QTEST_GUILESS_MAIN(TCatalogueTest)
#include "catalogue_test.moc"
