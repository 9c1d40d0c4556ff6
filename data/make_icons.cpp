// Paints the application icon, a small board with a selected cell and a clue mark, at
// each size given. Usage: make_icons DIR SIZE...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc < 3)
    return 2;
  for (int arg = 2; arg < argc; ++arg) {
    bool number = false;
    const int size = QString::fromLocal8Bit(argv[arg]).toInt(&number);
    if (!number || size <= 0)
      return 2;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 48.0, size / 48.0); // drawn on a 48 x 48 grid
    const QRectF board(3, 3, 42, 42);
    p.fillRect(board, Qt::white);
    p.fillRect(QRectF(17, 17, 14, 14), QColor(0xFF, 0, 0));
    p.setPen(QPen(Qt::black, 2));
    for (double x : {17.0, 31.0}) {
      p.drawLine(QPointF(x, 3), QPointF(x, 45));
      p.drawLine(QPointF(3, x), QPointF(45, x));
    }
    p.drawRect(board);
    QPainterPath chevron; // ">" on the border between the two top-right cells
    chevron.moveTo(27, 6);
    chevron.lineTo(35, 10);
    chevron.lineTo(27, 14);
    p.setPen(QPen(QColor(0, 0, 0xFF), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chevron);
    p.end();
    if (!image.save(
            QStringLiteral("%1/ordalune-%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(size)))
      return 1;
  }
  return 0;
}
