// The face for the player's language where the window's own may lack its script or draw it
// in another language's forms.
#include "scriptfont.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <utility>

namespace playerlanguage {

QString ScriptFamily(const QString& language) {
  // Debian's fonts-noto-cjk, one face per language's forms; Hong Kong reads the
  // traditional translation, in Taiwan's forms.
  static const std::pair<const char*, const char*> faces[] = {
      {"ja", "Noto Sans CJK JP"},
      {"ko", "Noto Sans CJK KR"},
      {"zh_CN", "Noto Sans CJK SC"},
      {"zh_TW", "Noto Sans CJK TC"},
  };
  for (const auto& [name, face] : faces)
    if (language == QLatin1String(name))
      return QLatin1String(face);
  return {};
}

void UseScriptFamily(const QString& language) {
  const QString face = ScriptFamily(language);
  if (face.isEmpty() || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
    return;
  QFont font = QGuiApplication::font();
  // The family it resolves to: a generic name such as "Sans Serif" is no family of the font
  // database, and in a list of families it would be passed over for the second.
  font.setFamilies({QFontInfo(font).family(), face});
  QGuiApplication::setFont(font);
}

} // namespace playerlanguage
