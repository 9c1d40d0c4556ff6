// Checks Qt translation files: every message translated and finished, none left over from
// a text the code no longer has, the same placeholders as the source and the same spaces
// at its ends; the file's language is the one its name gives. Usage: ts_check FILE.ts...
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

// Streams each file once, carrying the current context and source along until the translation
// element is reached, where the message is judged. This relies on a context's name coming before
// its messages and a source before its translation. Problems are printed and counted rather than
// ending the run, and their total decides the exit code.
struct TMessage {
  QString Context, Source, Translation, Type;
};

// Sorting makes order irrelevant while repeats still count: "%1 of %2" agrees with "%2: %1", but
// "%1 %1" does not agree with "%1".
QStringList Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
  QStringList found;
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
    found << match.captured(0);
  found.sort();
  return found;
}

// The spaces a text starts and ends with: pieces joined directly keep them.
QString Ends(const QString& text) {
  // The lazy middle leaves the whole trailing run to the second group, and the option lets it
  // cross line breaks. The bar keeps the two ends apart, so "a " and " a" differ.
  static const QRegularExpression ends(QStringLiteral("^(\\s*).*?(\\s*)$"),
                                       QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch match = ends.match(text);
  return match.captured(1) + QLatin1Char('|') + match.captured(2);
}

int CheckFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::printf("%s: cannot be read\n", qPrintable(path));
    return 1;
  }
  int problems = 0;
  const auto problem = [&](const TMessage& m, const QString& what) {
    std::printf("%s: %s: \"%s\": %s\n", qPrintable(QFileInfo(path).fileName()),
                qPrintable(m.Context), qPrintable(m.Source), qPrintable(what));
    ++problems;
  };
  // ordalune_pt_BR.ts speaks pt_BR.
  const QString named = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
  QXmlStreamReader xml(&file);
  QString context;
  TMessage message;
  int messages = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
      continue;
    const auto name = xml.name();
    if (name == QLatin1String("TS")) {
      const QString language = xml.attributes().value(QLatin1String("language")).toString();
      // A name ending in _de accepts "de" as well as "de_DE", but one ending in _pt_BR does not
      // accept plain "pt".
      if (language != named && !language.startsWith(named + QLatin1Char('_'))) {
        std::printf("%s: the language is \"%s\", not %s\n", qPrintable(path), qPrintable(language),
                    qPrintable(named));
        ++problems;
      }
    } else if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      // Starting afresh keeps the source and type of the previous message from leaking into this
      // one.
      message = {context, {}, {}, {}};
    } else if (name == QLatin1String("source")) {
      message.Source = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      message.Type = xml.attributes().value(QLatin1String("type")).toString();
      // One text, or one per plural form.
      QStringList forms;
      QString text;
      // Read by hand because readElementText() by default raises an error on child elements, which
      // plural forms are. atEnd() is also true after a parse error, so a broken file cannot keep
      // this loop running.
      while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
          text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
          forms << xml.readElementText();
        else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
          break;
      }
      // An empty element thus still yields one empty form, which is reported below as not
      // translated. With plural forms, the white space gathered between them in text is ignored.
      if (forms.isEmpty())
        forms << text;
      // Counted before the type is looked at, so a file with only unfinished messages is not also
      // reported as having none.
      ++messages;
      if (message.Type == QLatin1String("unfinished")) {
        problem(message, QStringLiteral("unfinished"));
        continue;
      }
      if (message.Type == QLatin1String("vanished") || message.Type == QLatin1String("obsolete")) {
        problem(message, QStringLiteral("left over: the code no longer has this text"));
        continue;
      }
      // Each form gets at most one report, for the first check it fails.
      for (const QString& form : forms) {
        message.Translation = form;
        if (form.trimmed().isEmpty())
          problem(message, QStringLiteral("not translated"));
        else if (Placeholders(message.Source) != Placeholders(form))
          problem(message, QStringLiteral("placeholders differ: \"%1\"").arg(form));
        else if (Ends(message.Source) != Ends(form))
          problem(message, QStringLiteral("spaces at the ends differ: \"%1\"").arg(form));
      }
    }
  }
  // Malformed XML ends the loop early; what was found before it still counts.
  if (xml.hasError()) {
    std::printf("%s: not a translation file: %s\n", qPrintable(path),
                qPrintable(xml.errorString()));
    ++problems;
  }
  if (messages == 0) {
    std::printf("%s: no messages\n", qPrintable(path));
    ++problems;
  }
  return problems;
}

} // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: ts_check FILE.ts...\n");
    return 2;
  }
  int problems = 0;
  for (int i = 1; i < argc; ++i)
    problems += CheckFile(QString::fromLocal8Bit(argv[i]));
  // The count itself is not returned, since an exit status commonly keeps only its low 8 bits and
  // 256 problems would read as success.
  return problems == 0 ? 0 : 1;
}
