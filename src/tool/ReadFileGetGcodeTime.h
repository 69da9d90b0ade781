#ifndef READFILEGETGCODETIME_H
#define READFILEGETGCODETIME_H

#include <QObject>
#include <QString>

// One-shot worker: the print time a slicer states in a plain G-code file on
// the first line holding "TIME" (the text after its first ':' as seconds),
// searched in the first 500 lines; 0 when there is none.
class ReadFileGetGcodeTime : public QObject
{
    Q_OBJECT
public:
    ReadFileGetGcodeTime();

    void setFileName(QString fileName);

signals:
    void sig_finishGetTime(int totalTime);

public slots:
    void run();

private:
    QString m_fileName;
};

#endif
