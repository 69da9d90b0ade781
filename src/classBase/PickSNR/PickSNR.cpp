/*
 * Reads the serial number from its file anew on each call and returns it trimmed, or an empty
 * string when the file can't be opened.
 */
#include "classBase/PickSNR/PickSNR.h"

#include "device/DeviceRoot.h"

#include <QDebug>
#include <QFile>

QString PickSNR::getSNR()
{
    qDebug() << "getSNR";
    QFile file(DeviceRoot::path(QStringLiteral("/opt/var/serial_number")));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return QString();
    const QString snr = QString::fromUtf8(file.readAll()).trimmed();
    qDebug() << "SNR" << snr;
    return snr;
}

QString PickSNR::getSNRWithChecks()
{
    const QString snr = getSNR();
    // Accepts 5 to 63 characters; an empty result from getSNR is rejected here as well.
    if (snr.size() < 5 || snr.size() > 63)
        return QString();
    return snr;
}
