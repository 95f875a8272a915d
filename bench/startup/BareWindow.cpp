// The floor of Scentry's start: a Qt program that shows a main window of the same size with a
// menu bar and a tree, and nothing else.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTreeWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral(" Bare window"));
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.setCentralWidget(new QTreeWidget);
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
