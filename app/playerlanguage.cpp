// The player's language: the game's translation and the toolkit's own for the first of the
// player's languages that the game speaks; with none of them, the texts as written, English.
#include "playerlanguage.h"

#include "chinesevariant.h"
#include "scriptfont.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>

namespace playerlanguage {

namespace {

const QString Folder = QStringLiteral(":/i18n");
const QString Prefix = QStringLiteral("ordalune_");

// The locale that the C library uses for messages: the application object has set it from
// the environment, or left it C where the environment names none or one not generated.
QString MessagesLocale() {
  const char* locale = std::setlocale(LC_MESSAGES, nullptr);
  return locale == nullptr ? QStringLiteral("C") : QString::fromLocal8Bit(locale);
}

} // namespace

QStringList Available() {
  // Matched here rather than by a name filter, whose pattern the toolkit compiles at every
  // start; like the filter, without regard to case.
  const QString suffix = QStringLiteral(".qm");
  QStringList languages;
  for (const QString& file : QDir(Folder).entryList(QDir::Files)) {
    if (file.size() >= Prefix.size() + suffix.size() &&
        file.startsWith(Prefix, Qt::CaseInsensitive) && file.endsWith(suffix, Qt::CaseInsensitive))
      languages << file.mid(Prefix.size()).chopped(suffix.size());
  }
  return languages;
}

QStringList Languages(const QString& languageVariable, const QString& messages) {
  QStringList languages = languageVariable.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  // "de_DE.UTF-8@euro": the language and the territory.
  const QString locale = messages.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  if (!locale.isEmpty())
    languages << locale;
  return languages;
}

QString Choose(const QStringList& languages, const QString& messages,
               const QStringList& available) {
  // gettext reads LANGUAGE except under the C locale, which C.UTF-8 is not.
  if (messages.isEmpty() || messages == QLatin1String("C") || messages == QLatin1String("POSIX"))
    return {};
  for (QString name : languages) {
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    name = ChineseVariant(name);
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (language == QLatin1String("en") || language == QLatin1String("C"))
      return {}; // the texts as written
    // "pt_Latn_BR", then "pt_Latn", then "pt".
    for (QString candidate = name; !candidate.isEmpty();
         candidate = candidate.section(QLatin1Char('_'), 0, -2)) {
      if (available.contains(candidate))
        return candidate;
    }
  }
  return {};
}

QString Install() {
  const QString messages = MessagesLocale();
  const QString language =
      Choose(Languages(qEnvironmentVariable("LANGUAGE"), messages), messages, Available());
  if (language.isEmpty())
    return language;
  QCoreApplication* app = QCoreApplication::instance();
  auto* game = new QTranslator(app);
  if (game->load(Prefix + language, Folder))
    QCoreApplication::installTranslator(game);
  // The toolkit's catalogue where the system has it; without it its buttons stay English.
  auto* toolkit = new QTranslator(app);
  if (toolkit->load(QStringLiteral("qtbase_") + language,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(toolkit);
  UseScriptFamily(language);
  return language;
}

} // namespace playerlanguage
