// The player's language: the game's translation and the toolkit's own for the first of the
// player's languages that the game speaks; with none of them, the texts as written, English.
#pragma once

#include <QString>
#include <QStringList>

namespace playerlanguage {

// The game's translations that the program holds, e.g. "de", "pt_BR".
QStringList Available();

// The player's languages in the order gettext tries them: those of LANGUAGE ("de:fr"), then
// the messages locale itself ("de_DE.UTF-8" gives "de_DE").
QStringList Languages(const QString& languageVariable, const QString& messages);

// The first of the player's languages (in order: "de_DE", "pt-BR", "pt_Latn_BR") that is
// English or has a translation among `available`; empty for English. `messages` is the C
// library's messages locale, setlocale(LC_MESSAGES) once the application has set the
// locale from the environment: C or POSIX, as an unset or a missing locale leaves it,
// means English whatever the languages say, as gettext does it for every program of the
// system; C.UTF-8 is a locale like any other.
QString Choose(const QStringList& languages, const QString& messages, const QStringList& available);

// Installs into the application object, which must exist, the translators of the language
// chosen from the environment: the game's and the toolkit's (the standard buttons of the
// boxes), and the face of its script where it needs one. Returns the language, or empty for
// English, where nothing is installed.
QString Install();

} // namespace playerlanguage
