#ifndef FILEBUTTONBASE_H
#define FILEBUTTONBASE_H

#include "classBase/TextWidgets/ZButtonBase.h"

#include <QGraphicsRectItem>
#include <QObject>
#include <QString>

// One entry of a job list: a large face (the touch target, with a short text)
// and under it a name line that shows the entry's name cut to fit. The entry
// itself draws nothing; it hosts the two faces so a page can place, show or
// hide the whole entry at once.
class FileButtonBase : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    explicit FileButtonBase(QString filename, QGraphicsItem *parent = nullptr);

    ZButtonBase *fileFace() { return &m_fileFace; }
    ZButtonBase *lineFace() { return &m_lineFace; }
    QString filename() const { return m_filename; }

public slots:
    void setFilename(QString filename);
    void setFileFaceStr(QString text);
    void buttonsPressed();
    void buttonsReleased();
    qreal width();
    qreal height();

signals:
    void pressed();
    void released();

private:
    ZButtonBase m_fileFace;
    ZButtonBase m_lineFace;
    QString m_filename;
};

#endif
