// The locale case lint's own fixture, never compiled: the calls that it must find,
// each marked at the end of its line, and look-alikes that it must leave alone.
#include <QLocale>
#include <QString>
#include <cctype>
#include <cstring>
#include <cwctype>
#include <strings.h>

int Sample(const QString& text, const QLocale& given, const char* a, const char* b, char c) {
  int n = ::toupper(c);                       // locale-dependent
  n += std::tolower(c);                       // locale-dependent
  n += tolower(c);                            // locale-dependent
  n += static_cast<int>(std::towupper(L'i')); // locale-dependent
  n += strcasecmp(a, b);                      // locale-dependent
  n += strncasecmp(a, b, 2);                  // locale-dependent
  const QLocale turkish(QLocale::Turkish);
  n += static_cast<int>(turkish.toUpper(text).size());           // locale-dependent
  n += static_cast<int>(given.toLower(text).size());             // locale-dependent
  n += static_cast<int>(QLocale::system().toLower(text).size()); // locale-dependent
  n += static_cast<int>(QLocale().toUpper(text).size());         // locale-dependent
  // The same in every locale.
  n += static_cast<int>(text.toUpper().size() + text.toLower().size());
  n += QChar(QLatin1Char(c)).toUpper().unicode();
  n += text.compare(QString::fromLatin1(a), Qt::CaseInsensitive);
  n += static_cast<int>(turkish.name().toUpper().size());
  return n;
}
