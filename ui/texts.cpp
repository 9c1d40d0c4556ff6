// The fixed texts of the window, the menus and the information boxes.
#include "texts.h"

#include "ordalune_config.h"

#include <QCoreApplication>
#include <QLocale>

namespace texts {

namespace {

// Builds the window's longer texts from translated pieces, joining line breaks, the release data
// and web addresses in code. The release data and host names come from macros, which take part in
// literal concatenation and so must be string literals, apart from the month and year numbers.
// Nothing translated is cached: each call looks its pieces up again, so a text follows the
// translator installed at the time of the call. Only the about text goes through the release month
// helper, which picks its language from the translation itself.
const QString CrLf = QStringLiteral("\r\n");

// The release month in the language of the texts, not in the system's: the translation
// names its own language.
QString ReleaseMonth() {
  //: The language of this translation, as in its file name: it names the release month.
  const QLocale language(QCoreApplication::translate("texts", "en"));
  const QString name =
      language.language() == QLocale::C
          ? QLocale(QLocale::English).standaloneMonthName(ORDALUNE_RELEASE_MONTH_NUMBER)
          : language.standaloneMonthName(ORDALUNE_RELEASE_MONTH_NUMBER);
  //: The release month in the About box's version line: %1 the month's name, %2 the year.
  return QCoreApplication::translate("texts", "%1 %2")
      .arg(name, QString::number(ORDALUNE_RELEASE_YEAR));
}

} // namespace

// The memos' pieces are paragraphs, each on lines of its own and wrapped at the memo's
// width; a translation wraps no more often than the English.
QString Rules() {
  //: The rules memo's heading, followed by its four numbered rules, one paragraph each.
  return QCoreApplication::translate("texts", "Ordalune rules:") + QStringLiteral("\n\n") +
         //: A paragraph of the rules memo (one line): a field is a cell of the board.
         QCoreApplication::translate(
             "texts", "1. In each field of the NxN grid, write numbers from 1 to N.") +
         QStringLiteral("\n") +
         //: A paragraph of the rules memo (one line).
         QCoreApplication::translate(
             "texts", "2. In each row and each column, each number must be written exactly once.") +
         QStringLiteral("\n") +
         //: A paragraph of the rules memo (two lines): the comparison signs between two cells.
         QCoreApplication::translate(
             "texts",
             "3. A comparison operator between two fields indicates which of these fields' numbers "
             "is the biggest (>) resp. smallest (<).") +
         QStringLiteral("\n") +
         //: A paragraph of the rules memo (one line): the difference marks between two cells.
         QCoreApplication::translate(
             "texts",
             "4. A number between two fields indicates the difference of these fields' numbers.");
}

QString Help() {
  //: The help memo's heading, followed by two paragraphs.
  return QCoreApplication::translate("texts", "Ordalune application help:") +
         QStringLiteral("\n\n") +
         //: A paragraph of the help memo (three lines). "Clear" is the label of the button
         //: that empties the selected cell: quote its label as translated, and describe it
         //: with its own verb, never with the verb of Clear all, which empties the whole board.
         QCoreApplication::translate(
             "texts",
             "Click the field, where you want to place a number, then click a number button to "
             "write it into the selected field. Use the \"Clear\" button to clear the selected "
             "field.") +
         QStringLiteral("\n\n") +
         //: A paragraph of the help memo (two lines). "Done" is the button's label, as
         //: translated.
         QCoreApplication::translate(
             "texts",
             "When you have written all your numbers, push the \"Done\" button to check the "
             "solution.");
}

QString About() {
  //: The About box's first line.
  const QString title = QCoreApplication::translate("texts", "Logic game: Ordalune.");
  //: The first half of one sentence of the About box: the next piece, "and difference
  //: operations are fulfilled.", follows directly. Keep the space at the end.
  const QString fill = QCoreApplication::translate(
      "texts", "Fill the grid fields with numbers from 1 to N, in a way, that all comparison "
               "relationships ");
  //: The second half of the sentence that "Fill the grid fields with numbers from 1 to N,
  //: in a way, that all comparison relationships " begins.
  const QString fulfilled =
      QCoreApplication::translate("texts", "and difference operations are fulfilled.");
  //: A line of the About box: %1 the version, %2 the release month, %3 the authors' web
  //: address.
  const QString version =
      QCoreApplication::translate("texts", "Version %1, %2, by the Ordalune authors (%3).")
          .arg(QStringLiteral(ORDALUNE_VERSION), ReleaseMonth(),
               QStringLiteral("https://" ORDALUNE_AUTHORS_HOST "/"));
  //: The About box's last line. "Source and copyright" is the Help menu's entry, as
  //: translated.
  const QString seeAlso = QCoreApplication::translate("texts", "See also: Source and copyright.");
  return title + CrLf + fill + fulfilled + CrLf + CrLf + version + CrLf + seeAlso;
}

QString Credits() {
  //: The first sentence of the credits box's one paragraph, where the puzzle was found
  //: (not where it comes from): %1 the website's address. The next sentence follows
  //: directly: keep the space at the end.
  const QString found = QCoreApplication::translate(
                            "texts", "The Ordalune puzzle was found on the puzzle website %1. ")
                            .arg(QStringLiteral("https://" ORDALUNE_PUZZLE_HOST "/"));
  //: The second sentence of the credits box's paragraph: both "may" are guesses. The last
  //: sentence follows directly: keep the space at the end.
  const QString origin = QCoreApplication::translate(
      "texts", "This logic puzzle, also known under another name, is a variant of a grid puzzle "
               "built on comparison signs; it may first have been published in a Japanese puzzle "
               "magazine, in its issue of June 2001, and may be in the public domain. ");
  //: The last sentence of the credits box's paragraph: %1 the authors' web address.
  const QString freeware =
      QCoreApplication::translate(
          "texts", "The Ordalune application is freeware and open source, like all the puzzle and "
                   "other applications on the Ordalune authors' website %1.")
          .arg(QStringLiteral("https://" ORDALUNE_AUTHORS_HOST "/"));
  return found + origin + freeware;
}

// Uses the same host macro as the credits, so the address shown there and the one returned here
// change together. It is not translated.
QString WebsiteUrl() {
  return QStringLiteral("https://" ORDALUNE_PUZZLE_HOST "/Raetsel/");
}

} // namespace texts
