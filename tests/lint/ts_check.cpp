// Checks Qt translation files: every message translated and finished, none left over from
// a text the code no longer has, the same placeholders as the source and the same spaces
// at its ends; the file's language is the one its name gives. Usage: ts_check FILE.ts...
#include "ts_file.h"

#include <QFileInfo>
#include <cstdio>

namespace {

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
  const TTsFile ts = ReadTsFile(path);
  if (!ts.Opened) {
    std::printf("%s: cannot be read\n", qPrintable(path));
    return 1;
  }
  int problems = 0;
  const auto problem = [&](const TTsMessage& m, const QString& what) {
    std::printf("%s: %s: \"%s\": %s\n", qPrintable(QFileInfo(path).fileName()),
                qPrintable(m.Context), qPrintable(m.Source), qPrintable(what));
    ++problems;
  };
  // ordalune_pt_BR.ts speaks pt_BR.
  const QString named = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
  if (ts.Language != named && !ts.Language.startsWith(named + QLatin1Char('_'))) {
    std::printf("%s: the language is \"%s\", not %s\n", qPrintable(path), qPrintable(ts.Language),
                qPrintable(named));
    ++problems;
  }
  for (const TTsMessage& message : ts.Messages) {
    if (message.Type == QLatin1String("unfinished")) {
      problem(message, QStringLiteral("unfinished"));
      continue;
    }
    if (message.Type == QLatin1String("vanished") || message.Type == QLatin1String("obsolete")) {
      problem(message, QStringLiteral("left over: the code no longer has this text"));
      continue;
    }
    for (const QString& form : message.Forms) {
      if (form.trimmed().isEmpty())
        problem(message, QStringLiteral("not translated"));
      else if (TsPlaceholders(message.Source) != TsPlaceholders(form))
        problem(message, QStringLiteral("placeholders differ: \"%1\"").arg(form));
      else if (Ends(message.Source) != Ends(form))
        problem(message, QStringLiteral("spaces at the ends differ: \"%1\"").arg(form));
    }
  }
  if (!ts.Error.isEmpty()) {
    std::printf("%s: %s\n", qPrintable(path), qPrintable(ts.Error));
    ++problems;
  }
  if (ts.Messages.empty()) {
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
