// The face for the player's language where the window's own may lack its script or draw it
// in another language's forms: Chinese, Japanese and Korean share the Han characters but
// not their shapes, and a bare fallback may draw Japanese in Chinese forms.
#pragma once

#include <QString>

namespace playerlanguage {

// The face that draws the language in its own forms, "Noto Sans CJK JP" for "ja"; empty
// for a language that the window's family is expected to write.
QString ScriptFamily(const QString& language);

// Gives the application's font that face as a second family, after the family it draws
// with today, which stays first; nothing for a language without such a face, or while
// there is no GUI application.
void UseScriptFamily(const QString& language);

} // namespace playerlanguage
