// Every language's texts in the window's designed boxes: measured on the controls themselves,
// at their own fonts, with the window built under each translation; and the web addresses of
// the information boxes, each on one line.
#include "desktopservices.h"
#include "playerlanguage.h"
#include "scriptfont.h"
#include "texts.h"
#include "window_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>

namespace {

// What a control's text takes against what its box gives, in pixels (lines for memos).
struct TFit {
  QString Control;
  QString Text;
  int Used = 0;
  int Room = 0;
  QString Unit;
  bool Fits() const { return Used <= Room; }
};

// What a label leaves free of its button's contents: a label that reaches the frame reads
// cramped, though it is not cut.
constexpr int ButtonLabelMargin = 4;

// The width a button's label may take: its contents (the box less the style's margin on
// either side), less the label's own margin.
int ButtonRoom(const QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const QRect contents =
      button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  return contents.width() - ButtonLabelMargin;
}

// The lines of each paragraph of a memo as it lays them out at its own width.
std::vector<int> ParagraphLines(const QPlainTextEdit* memo) {
  std::vector<int> lines;
  const QTextDocument* document = memo->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    document->documentLayout()->blockBoundingRect(block); // lays the block out
    lines.push_back(block.layout()->lineCount());
  }
  return lines;
}

// Where a memo's last line ends, below the document's top margin.
int MemoTextHeight(const QPlainTextEdit* memo) {
  const QTextDocument* document = memo->document();
  qreal height = document->documentMargin();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    height += document->documentLayout()->blockBoundingRect(block).height();
  return qCeil(height);
}

// Where the ink of a memo's text ends, below the viewport's top: the lowest point of any of
// its glyphs. A line with glyphs of a second face is as tall as that face's line (Noto Sans
// CJK's is a quarter taller than DejaVu Sans's), with room below its glyphs: for such lines
// this is what must stay inside the text area.
int MemoInkBottom(const QPlainTextEdit* memo) {
  const QTextDocument* document = memo->document();
  qreal top = document->documentMargin();
  qreal bottom = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const QRectF place = document->documentLayout()->blockBoundingRect(block); // lays it out
    const QTextLayout* layout = block.layout();
    for (int line = 0; line < layout->lineCount(); ++line) {
      for (const QGlyphRun& run : layout->lineAt(line).glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
          bottom =
              qMax(bottom, top + positions[i].y() + run.rawFont().boundingRect(glyphs[i]).bottom());
      }
    }
    top += place.height();
  }
  return qCeil(bottom);
}

std::vector<TFit> Measure(TGameWindow& g, const std::map<QString, std::vector<int>>& englishLines,
                          bool scriptFace) {
  std::vector<TFit> fits;
  auto* title = g.Find<QLabel>(QStringLiteral("StaticText1"));
  const QFontMetrics titleMetrics = title->fontMetrics();
  fits.push_back({QStringLiteral("StaticText1"), title->text(),
                  titleMetrics.horizontalAdvance(title->text()), title->contentsRect().width(),
                  QStringLiteral("px")});
  fits.push_back(
      {QStringLiteral("StaticText1 height"), title->text(),
       titleMetrics.boundingRect(title->contentsRect(), int(title->alignment()), title->text())
           .height(),
       title->contentsRect().height(), QStringLiteral("px")});
  for (const char* name : {"btClear", "btClearAll", "btDone", "btShow"}) {
    QPushButton* button = g.Button(QLatin1String(name));
    fits.push_back({QLatin1String(name), button->text(),
                    button->fontMetrics().horizontalAdvance(button->text()), ButtonRoom(button),
                    QStringLiteral("px")});
  }
  for (const char* name : {"edRules", "edHelp"}) {
    auto* memo = g.Find<QPlainTextEdit>(QLatin1String(name));
    const std::vector<int> lines = ParagraphLines(memo);
    const std::vector<int>& english = englishLines.at(QLatin1String(name));
    const QStringList paragraphs = memo->toPlainText().split(QLatin1Char('\n'));
    for (size_t i = 0; i < lines.size(); ++i) {
      if (paragraphs[int(i)].isEmpty())
        continue;
      // A paragraph wraps no more often than the English one does.
      fits.push_back({QStringLiteral("%1 paragraph %2").arg(QLatin1String(name)).arg(i + 1),
                      paragraphs[int(i)], lines[i], i < english.size() ? english[i] : 0,
                      QStringLiteral("lines")});
    }
    // Every line's box inside the text area, where every line is of the window's family.
    if (!scriptFace)
      fits.push_back({QStringLiteral("%1 height").arg(QLatin1String(name)), QString(),
                      MemoTextHeight(memo), memo->viewport()->height(), QStringLiteral("px")});
    fits.push_back({QStringLiteral("%1 ink").arg(QLatin1String(name)), QString(),
                    MemoInkBottom(memo), memo->viewport()->height(), QStringLiteral("px")});
  }
  // The menu bar's titles side by side within the window's width, none moved to an overflow.
  QMenuBar* bar = g.W().menuBar();
  for (QAction* menu : bar->actions()) {
    const QRect place = bar->actionGeometry(menu);
    fits.push_back({QStringLiteral("menu bar: %1").arg(menu->menu()->objectName()), menu->text(),
                    place.isValid() ? place.right() + 1 : bar->width() + 1, bar->width(),
                    QStringLiteral("px")});
  }
  return fits;
}

// The web addresses of a label's document that its layout breaks over two lines, at the
// document's present width: each as "address: first line | next line".
QStringList BrokenAddresses(const QTextDocument* document) {
  static const QRegularExpression address(QStringLiteral("https?://[^\\s()]*[^\\s().,]"));
  QStringList broken;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    document->documentLayout()->blockBoundingRect(block); // lays the block out
    const QTextLayout* layout = block.layout();
    for (const QRegularExpressionMatch& match : address.globalMatch(block.text())) {
      const QTextLine first = layout->lineForTextPosition(int(match.capturedStart()));
      const QTextLine last = layout->lineForTextPosition(int(match.capturedEnd()) - 1);
      if (first.lineNumber() != last.lineNumber()) {
        broken << QStringLiteral("%1: %2 | %3")
                      .arg(match.captured(),
                           block.text().mid(first.textStart(), first.textLength()),
                           block.text().mid(last.textStart(), last.textLength()));
      }
    }
  }
  return broken;
}

// Loads the language's catalogue into the application; English ("") has none.
bool Install(QTranslator& translator, const QString& language) {
  return language.isEmpty() ||
         (translator.load(QStringLiteral("ordalune_") + language, QStringLiteral(":/i18n")) &&
          QCoreApplication::installTranslator(&translator));
}

// Shows a text in the real box and runs `inspect` on it once it is up, then closes it.
void InspectBox(const QString& text, const std::function<void(QMessageBox*)>& inspect) {
  bool inspected = false;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      inspect(box);
      inspected = true;
      box->done(0);
    }
  });
  // Should the box not be found, the test still ends: the box is closed from here.
  QTimer::singleShot(5000, [] {
    if (QWidget* modal = QApplication::activeModalWidget())
      modal->close();
  });
  TDesktopServices::System().ShowInformation(nullptr, QStringLiteral("Box"), text);
  QVERIFY2(inspected, "the box was not up");
}

} // namespace

class TTranslationFitTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase();
  void everyTextFitsItsBox_data();
  void everyTextFitsItsBox();
  void webAddressesStayOnOneLine_data();
  void webAddressesStayOnOneLine();

private:
  std::map<QString, std::vector<int>> EnglishLines;
};

void TTranslationFitTest::initTestCase() {
  QVERIFY(!playerlanguage::Available().isEmpty());
  TGameWindow g;
  for (const char* name : {"edRules", "edHelp"})
    EnglishLines[QLatin1String(name)] = ParagraphLines(g.Find<QPlainTextEdit>(QLatin1String(name)));
}

void TTranslationFitTest::everyTextFitsItsBox_data() {
  QTest::addColumn<QString>("language");
  QTest::newRow("en") << QString();
  for (const QString& language : playerlanguage::Available())
    QTest::newRow(qPrintable(language)) << language;
}

void TTranslationFitTest::everyTextFitsItsBox() {
  QFETCH(QString, language);
  QTranslator translator;
  QVERIFY(Install(translator, language));
  // Measured in the faces the program gives the language, as the player sees it.
  const QFont designed = QGuiApplication::font();
  playerlanguage::UseScriptFamily(language);
  TGameWindow g;
  const std::vector<TFit> fits =
      Measure(g, EnglishLines, !playerlanguage::ScriptFamily(language).isEmpty());
  QCoreApplication::removeTranslator(&translator);
  QGuiApplication::setFont(designed);
  // The labels are measured in the designed font: the window's, regular, at its height.
  for (const char* name : {"btClear", "btClearAll", "btDone", "btShow"}) {
    const QFont font = g.Button(QLatin1String(name))->font();
    QCOMPARE(font.pixelSize(), layout::WindowFontPx);
    QVERIFY(!font.bold());
  }

  // The table: one line per control, what the text takes of what its box gives.
  QStringList misfits;
  for (const TFit& fit : fits) {
    const QString line = QStringLiteral("%1 | %2 | %3/%4 %5 | %6 | %7")
                             .arg(language.isEmpty() ? QStringLiteral("en") : language, -5)
                             .arg(fit.Control, -22)
                             .arg(fit.Used, 4)
                             .arg(fit.Room, -4)
                             .arg(fit.Unit, -5)
                             .arg(fit.Fits() ? QStringLiteral("fits") : QStringLiteral("TOO BIG"))
                             .arg(fit.Text.left(60));
    qInfo().noquote() << line;
    if (!fit.Fits())
      misfits << line;
  }
  QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

void TTranslationFitTest::webAddressesStayOnOneLine_data() {
  everyTextFitsItsBox_data();
}

// The About and credits boxes' web addresses, in the label's own layout: on one line at the
// box's width, and at every narrower width the label could be given (a smaller screen, a
// larger font), down to less than an address's own.
void TTranslationFitTest::webAddressesStayOnOneLine() {
  QFETCH(QString, language);
  QTranslator translator;
  QVERIFY(Install(translator, language));
  const QStringList texts{texts::About(), texts::Credits()};
  QCoreApplication::removeTranslator(&translator);

  QStringList broken;
  for (const QString& text : texts) {
    QVERIFY(text.contains(QLatin1String("https://")));
    InspectBox(text, [&](QMessageBox* box) {
      // Nothing of the text is changed but where a line may break.
      QCOMPARE(box->text().remove(QChar(0x2060)),
               QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
      auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      QVERIFY(label);
      auto* document = label->findChild<QTextDocument*>();
      QVERIFY2(document, "the box's label lays its text out without a document");
      const int own = label->contentsRect().width();
      for (int width = own; width >= 100; --width) {
        document->setTextWidth(width);
        for (const QString& address : BrokenAddresses(document))
          broken << QStringLiteral("%1 px: %2").arg(width).arg(address);
      }
    });
  }
  QVERIFY2(broken.isEmpty(), qPrintable(broken.mid(0, 10).join(QLatin1Char('\n'))));
}

QTEST_MAIN(TTranslationFitTest)
#include "translation_fit_test.moc"
