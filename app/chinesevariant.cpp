// Which of the game's two Chinese translations a Chinese language name is written in.
#include "chinesevariant.h"

#include <QStringList>

namespace playerlanguage {

QString ChineseVariant(const QString& name) {
  const QStringList parts = name.split(QLatin1Char('_'));
  if (parts.first() != QLatin1String("zh"))
    return name;
  // The script, where the name has one, says more than the region: "zh_Hans_HK" is
  // simplified.
  if (parts.contains(QLatin1String("Hant")))
    return QStringLiteral("zh_TW");
  if (parts.contains(QLatin1String("Hans")))
    return QStringLiteral("zh_CN");
  for (const char* region : {"TW", "HK", "MO"})
    if (parts.contains(QLatin1String(region)))
      return QStringLiteral("zh_TW");
  return QStringLiteral("zh_CN");
}

} // namespace playerlanguage
