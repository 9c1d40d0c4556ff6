// A bare Qt main window with the game's menus and size: what start-up costs without the game.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char* argv[]) {
  // Menus in the window, as the game has them.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Ordalune"));
  QMenu* puzzle = window.menuBar()->addMenu(QStringLiteral("Puzzle"));
  puzzle->addAction(QStringLiteral("New"));
  puzzle->addAction(QStringLiteral("Exit"));
  QMenu* size =
      window.menuBar()->addMenu(QStringLiteral("Options"))->addMenu(QStringLiteral("Puzzle size"));
  for (int n = 4; n <= 6; ++n) {
    QAction* action = size->addAction(QStringLiteral("%1 x %1").arg(n));
    action->setCheckable(true);
    action->setChecked(n == 6);
  }
  QMenu* help = window.menuBar()->addMenu(QStringLiteral("Help"));
  help->addAction(QStringLiteral("Source and copyright"));
  help->addAction(QStringLiteral("\"Duzori zid Ozozori\" website"));
  help->addSeparator();
  help->addAction(QStringLiteral("About"));
  window.setCentralWidget(new QWidget);
  window.resize(1040, 590 + window.menuBar()->sizeHint().height());
  window.move(314, 8);
  window.show();
  return QApplication::exec();
}
