#ifndef READFILEGETTEMP_H
#define READFILEGETTEMP_H

#include <QObject>
#include <QString>

// One-shot worker: finds the nozzle (M104) and plate (M140) temperatures a
// job sets near its beginning, reading at most 500 lines that are not
// comments. Defaults "220" and "30" for what it does not find.
class ReadFileGetTemp : public QObject
{
    Q_OBJECT
public:
    ReadFileGetTemp();

    void setFileName(QString fileName);
    // The text after the first `flag` in `code` up to the next blank, at
    // most 29 characters; empty when there is none.
    QString pickXYZEF_fromCode(QString code, QString flag);

signals:
    void sig_finish(QString currentTemp, QString baseTemp);

public slots:
    void run();

private:
    QString m_fileName;
};

#endif
