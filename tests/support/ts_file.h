// A Qt translation file as its messages: what the lint of the files and the tests of the
// catalogues read of it. Qt's core alone.
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

struct TTsMessage {
  QString Context, Source, Comment, ExtraComment;
  QString Type;      // "unfinished", "vanished", "obsolete" or empty for a finished one
  QStringList Forms; // the translation, or one text per plural form
};

struct TTsFile {
  QString Language;
  std::vector<TTsMessage> Messages;
  bool Opened = false;
  QString Error; // why the file could not be read in full, or empty
};

inline TTsFile ReadTsFile(const QString& path) {
  TTsFile ts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ts.Error = QStringLiteral("cannot be read");
    return ts;
  }
  ts.Opened = true;
  QXmlStreamReader xml(&file);
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
      continue;
    const auto name = xml.name();
    if (name == QLatin1String("TS")) {
      ts.Language = xml.attributes().value(QLatin1String("language")).toString();
    } else if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      ts.Messages.push_back({context, {}, {}, {}, {}, {}});
    } else if (ts.Messages.empty()) {
      continue;
    } else if (name == QLatin1String("source")) {
      ts.Messages.back().Source = xml.readElementText();
    } else if (name == QLatin1String("comment")) {
      ts.Messages.back().Comment = xml.readElementText();
    } else if (name == QLatin1String("extracomment")) {
      ts.Messages.back().ExtraComment = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      TTsMessage& message = ts.Messages.back();
      message.Type = xml.attributes().value(QLatin1String("type")).toString();
      // One text, or one per plural form.
      QString text;
      while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
          text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
          message.Forms << xml.readElementText();
        else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
          break;
      }
      if (message.Forms.isEmpty())
        message.Forms << text;
    }
  }
  if (xml.hasError())
    ts.Error = QStringLiteral("not a translation file: %1").arg(xml.errorString());
  return ts;
}

// The placeholders of a text (%1, %2, %n), sorted: a translation keeps the source's.
inline QStringList TsPlaceholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
  QStringList found;
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
    found << match.captured(0);
  found.sort();
  return found;
}
