/*
 * The constructor's order carries the work: the widgets are made and hidden, startFork launches
 * the child and opens the record pipe on its way, and only then is the pipe's read end asked for
 * and watched. Each wake-up drains it through reportChildEnds.
 */
#include "MainWindow.h"

#include "monitor.h"
#include "ui_MainWindow.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSocketNotifier>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    qDebug() << "mainwindow" << "MainWindow" << " add new";
    m_scene = new QGraphicsScene(this);
    qDebug() << "mainwindow" << "MainWindow" << " add new";
    m_scene->setSceneRect(0, 0, 854, 480);
    qDebug() << "mainwindow" << "MainWindow" << " add new";
    m_view = new QGraphicsView(m_scene, this);
    qDebug() << "mainwindow" << "MainWindow" << " add new";
    setCentralWidget(m_view);
    qDebug() << "mainwindow" << "MainWindow" << " add new";
    m_view->hide();
    hide();
    qDebug() << "mainwindow" << "MainWindow" << " add new";

    startFork();

    // The SIGCHLD handler only reaps and leaves a record in this pipe.
    const int fd = childEndReadFd();
    // The descriptor is -1 when startFork returned before making the pipe or could not open it;
    // the launcher then runs on without reporting ends.
    if (fd >= 0) {
        m_childEnds = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(m_childEnds, &QSocketNotifier::activated, this, [] { reportChildEnds(); });
    }
}

MainWindow::~MainWindow()
{
    delete ui;
}
