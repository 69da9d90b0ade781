#ifndef USBWORK_H
#define USBWORK_H

#include <QObject>
#include <QString>

// Stand-in for the print workflow's USB-stick object: it keeps the stick's
// mount folder and reports a stick coming and going; the thumbnail mirror and
// the size report come with the print job pages.
class USBWork : public QObject
{
    Q_OBJECT
public:
    USBWork();
    ~USBWork() override;

    QString mountDir() const { return m_dir; }

signals:
    void USBOk();
    void noUSB();
    void sig_sendUSBSize(int used, int total);

public slots:
    void mountUSB(QString dev, QString dir);
    void umountUSB();

private:
    QString m_dir;
};

#endif
