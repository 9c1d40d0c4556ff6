// The player's language: the game's translation and the toolkit's own for the first of the
// player's languages that the game speaks; with none of them, the texts as written, English.
#pragma once

#include <QString>
#include <QStringList>

namespace playerlanguage {

// The game's translations that the program holds, e.g. "de", "pt_BR".
QStringList Available();

// The first of the player's languages (in order, as QLocale::uiLanguages gives them: "de-DE",
// "pt-BR") that is English or has a translation among `available`; empty for English.
// `messages` is the locale of the program's messages as the environment names it (LC_ALL,
// else LC_MESSAGES, else LANG): set to C or POSIX, it means English whatever the languages
// say, as it does for every program of the system.
QString Choose(const QStringList& uiLanguages, const QString& messages,
               const QStringList& available);

// Installs into the application object the translators of the language chosen from the
// environment: the game's and the toolkit's (the standard buttons of the boxes), and the
// face of its script where it needs one. Returns the language, or empty for English, where
// nothing is installed.
QString Install();

} // namespace playerlanguage
