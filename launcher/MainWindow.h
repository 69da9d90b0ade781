#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>

class QGraphicsScene;
class QGraphicsView;
class QSocketNotifier;

namespace Ui {
class MainWindow;
}

// The launcher's window: built and hidden at once, so the launcher shows
// nothing; the panel belongs to the main program it starts. Its constructor
// starts that program, and it writes the log lines of the program's end on
// the event loop, where the log has its one writer.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

private:
    Ui::MainWindow *ui;
    QGraphicsScene *m_scene;
    QGraphicsView *m_view;
    QSocketNotifier *m_childEnds = nullptr;
};

#endif
