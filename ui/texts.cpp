// The fixed texts of the window, the menus and the information boxes.
#include "texts.h"

#include "ordalune_config.h"

namespace texts {

namespace {
const QString CrLf = QStringLiteral("\r\n");
} // namespace

QString Rules() {
  return QStringLiteral(
      "Ordalune rules:\n"
      "\n"
      "1. In each field of the NxN grid, write numbers from 1 to N.\n"
      "2. In each row and each column, each number must be written exactly once.\n"
      "3. A comparison operator between two fields indicates which of these fields' numbers is "
      "the biggest (>) resp. smallest (<).\n"
      "4. A number between two fields indicates the difference of these fields' numbers.");
}

QString Help() {
  return QStringLiteral(
      "Ordalune application help:\n"
      "\n"
      "Click the field, where you want to place a number, then click a number button to write it "
      "into the selected field. Use the \"Clear\" button to clear the selected field.\n"
      "\n"
      "When you have written all your numbers, push the \"Done\" button to check the solution.");
}

QString About() {
  return QStringLiteral("Logic game: Ordalune.") + CrLf +
         QStringLiteral("Fill the grid fields with numbers from 1 to N, in a way, that all "
                        "comparison relationships ") +
         QStringLiteral("and difference operations are fulfilled.") + CrLf + CrLf +
         QStringLiteral("Version " ORDALUNE_VERSION ", " ORDALUNE_RELEASE_MONTH
                        ", by the Ordalune authors (https://" ORDALUNE_AUTHORS_HOST "/).") +
         CrLf + QStringLiteral("See also: Source and copyright.");
}

QString Credits() {
  return QStringLiteral(
             "The Ordalune puzzle was found on the puzzle website https://" ORDALUNE_PUZZLE_HOST
             "/. ") +
         QStringLiteral("This logic puzzle, also known under another name, is a variant of a grid "
                        "puzzle built on comparison signs; it may first have been published in a "
                        "Japanese puzzle magazine, in its issue of June 2001, and may be in the "
                        "public domain. ") +
         QStringLiteral("The Ordalune application is freeware and open source, like all the puzzle "
                        "and other applications on the Ordalune authors' website "
                        "https://" ORDALUNE_AUTHORS_HOST "/.");
}

QString WebsiteUrl() {
  return QStringLiteral("https://" ORDALUNE_PUZZLE_HOST "/Raetsel/");
}

} // namespace texts
