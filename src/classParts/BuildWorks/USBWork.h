#ifndef USBWORK_H
#define USBWORK_H

#include <QObject>
#include <QString>

// The print workflow's view of a USB stick: when one is mounted it mirrors
// the stick's folders with a thumbnail per job into the program's picture
// folder and reports the stick's size; when it is pulled the mirror is
// emptied again, so no picture of a stick outlives it.
class USBWork : public QObject
{
    Q_OBJECT
public:
    USBWork();
    ~USBWork() override;

    QString mountDir() const { return m_usbDir; }
    // Whole MB of 1,000,000 bytes: used first, total second.
    static void sizesOf(qint64 totalBytes, qint64 availableBytes, int *used, int *total);

signals:
    void USBOk();
    void noUSB();
    void sig_sendUSBSize(int used, int total);

public slots:
    void mountUSB(QString dev, QString dir);
    void umountUSB();
    void slot_removeAllPic();

private:
    QString m_usbDir = QStringLiteral("no");
};

#endif
