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
  // The source text "en" is itself a message: a German translation would answer "de" here, and the
  // month then comes out in German whatever the system locale is.
  const QLocale language(QCoreApplication::translate(
      "texts", "en", "the language of this translation, as in its file name"));
  // A language name that QLocale doesn't recognise gives the C locale, and the month is then named
  // in English. The month number must lie in 1 to 12, as QLocale counts months from 1.
  const QString name =
      language.language() == QLocale::C
          ? QLocale(QLocale::English).standaloneMonthName(ORDALUNE_RELEASE_MONTH_NUMBER)
          : language.standaloneMonthName(ORDALUNE_RELEASE_MONTH_NUMBER);
  // Both values go in with one arg call, so the inserted month name is not searched for place
  // markers again. A translation may swap %1 and %2 to put the year first.
  return QCoreApplication::translate("texts", "%1 %2",
                                     "the release month: the month's name, then the year")
      .arg(name, QString::number(ORDALUNE_RELEASE_YEAR));
}

} // namespace

// Each rule is a separate message and the line breaks stand outside them, so a translation can't
// lose or double a break. The numbering "1." to "4." is inside the messages and must be kept in
// step by hand when a rule is added or moved.
QString Rules() {
  return QCoreApplication::translate("texts", "Ordalune rules:") + QStringLiteral("\n\n") +
         QCoreApplication::translate(
             "texts", "1. In each field of the NxN grid, write numbers from 1 to N.") +
         QStringLiteral("\n") +
         QCoreApplication::translate(
             "texts", "2. In each row and each column, each number must be written exactly once.") +
         QStringLiteral("\n") +
         QCoreApplication::translate(
             "texts",
             "3. A comparison operator between two fields indicates which of these fields' numbers "
             "is the biggest (>) resp. smallest (<).") +
         QStringLiteral("\n") +
         QCoreApplication::translate(
             "texts",
             "4. A number between two fields indicates the difference of these fields' numbers.");
}

// The third argument of a translate call is part of the key by which Qt finds a translation.
// Changing such a note, even without touching the text, leaves the existing translation unmatched
// and shows the English source.
QString Help() {
  return QCoreApplication::translate("texts", "Ordalune application help:") +
         QStringLiteral("\n\n") +
         QCoreApplication::translate(
             "texts",
             "Click the field, where you want to place a number, then click a number button to "
             "write it into the selected field. Use the \"Clear\" button to clear the selected "
             "field.",
             "\"Clear\" is the button's text") +
         QStringLiteral("\n\n") +
         QCoreApplication::translate(
             "texts",
             "When you have written all your numbers, push the \"Done\" button to check the "
             "solution.",
             "\"Done\" is the button's text");
}

// The arg call binds tighter than +, so it fills only the version line and the neighbouring pieces
// are left alone. The first two pieces form one sentence: the space at the end of the first is the
// sole gap between them.
QString About() {
  return QCoreApplication::translate("texts", "Logic game: Ordalune.") + CrLf +
         QCoreApplication::translate(
             "texts",
             "Fill the grid fields with numbers from 1 to N, in a way, that all comparison "
             "relationships ",
             "joined directly to the next piece: ends with a space") +
         QCoreApplication::translate("texts", "and difference operations are fulfilled.") + CrLf +
         CrLf +
         QCoreApplication::translate("texts", "Version %1, %2, by the Ordalune authors (%3).",
                                     "the version, the release month, the authors' web address")
             .arg(QStringLiteral(ORDALUNE_VERSION), ReleaseMonth(),
                  QStringLiteral("https://" ORDALUNE_AUTHORS_HOST "/")) +
         CrLf +
         QCoreApplication::translate("texts", "See also: Source and copyright.",
                                     "\"Source and copyright\" is the Help menu's entry");
}

// Two pieces here each have their own %1, and each arg belongs to the piece directly before it:
// the puzzle site in the first, the authors' site in the last. Joining the pieces before filling
// them would put the first address in both places.
QString Credits() {
  return QCoreApplication::translate(
             "texts", "The Ordalune puzzle was found on the puzzle website %1. ",
             "the website's address; joined directly to the next piece: ends with a space")
             .arg(QStringLiteral("https://" ORDALUNE_PUZZLE_HOST "/")) +
         QCoreApplication::translate(
             "texts",
             "This logic puzzle, also known under another name, is a variant of a grid puzzle "
             "built on comparison signs; it may first have been published in a Japanese puzzle "
             "magazine, in its issue of June 2001, and may be in the public domain. ",
             "joined directly to the next piece: ends with a space") +
         QCoreApplication::translate(
             "texts",
             "The Ordalune application is freeware and open source, like all the puzzle and other "
             "applications on the Ordalune authors' website %1.",
             "the authors' web address")
             .arg(QStringLiteral("https://" ORDALUNE_AUTHORS_HOST "/"));
}

// Uses the same host macro as the credits, so the address shown there and the one returned here
// change together. It is not translated.
QString WebsiteUrl() {
  return QStringLiteral("https://" ORDALUNE_PUZZLE_HOST "/Raetsel/");
}

} // namespace texts
