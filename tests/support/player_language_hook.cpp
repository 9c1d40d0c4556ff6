// Loads the player's language into a test's application object as the program does, when
// ORDALUNE_TEST_PLAYER_LANGUAGE names the language that the environment must give ("en"
// for the texts as written); a different choice ends the test at once.
#include "playerlanguage.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {

void LoadPlayerLanguage() {
  const QString expected = qEnvironmentVariable("ORDALUNE_TEST_PLAYER_LANGUAGE");
  if (expected.isEmpty())
    return;
  QString chosen = playerlanguage::Install();
  if (chosen.isEmpty())
    chosen = QStringLiteral("en");
  if (chosen != expected) {
    std::fprintf(stderr, "The environment gave the language %s, not %s\n", qPrintable(chosen),
                 qPrintable(expected));
    std::exit(3);
  }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(LoadPlayerLanguage)
