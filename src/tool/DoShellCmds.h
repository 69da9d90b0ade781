#ifndef DOSHELLCMDS_H
#define DOSHELLCMDS_H

#include <QObject>
#include <QString>

class QProcess;
class QTimer;

// Runs one outside program at a time on the worker's own thread and hands
// its standard output back through sig_cmdOver. A program still running
// after 60 s is killed and reports nothing; a command sent while another runs
// is dropped. objInit must run on the worker's thread (reach it by a queued
// signal after moveToThread) so that the process and timer belong there.
class DoShellCmds : public QObject
{
    Q_OBJECT
public:
    DoShellCmds();
    ~DoShellCmds() override;

signals:
    void sig_cmdOver(QString output);
    // Every command's end, also a failed or killed one: exitCode is the
    // program's exit status, -1 when it crashed, was killed at the time-out
    // or never started. Only 0 means it did its work.
    void sig_cmdFinished(QString output, int exitCode);

public slots:
    void objInit();
    void start(QString cmd);
    void finished();
    void quit();
    void timedOut();

private:
    bool m_isStarting;
    QProcess *m_process;
    QTimer *m_timer;
    QString m_string;
    QString m_cmd;
};

#endif
