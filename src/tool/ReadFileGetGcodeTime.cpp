/*
 * Searches a G-code file for its stated print time and emits it as a number. setFileName must come
 * before run, which emits sig_finishGetTime once per call, with 0 also when the file cannot be
 * opened.
 */
#include "tool/ReadFileGetGcodeTime.h"

#include "device/DeviceRoot.h"
#include "tool/GcodeLineReader.h"

#include <QDebug>
#include <QFile>

namespace {
constexpr int kMaxLines = 500;
}

ReadFileGetGcodeTime::ReadFileGetGcodeTime() : QObject(nullptr) {}

void ReadFileGetGcodeTime::setFileName(QString fileName)
{
    m_fileName = fileName;
    qDebug() << "  filename = " << m_fileName;
}

void ReadFileGetGcodeTime::run()
{
    QString timeLine;
    bool found = false;
    QFile file(DeviceRoot::path(m_fileName));
    if (file.open(QIODevice::ReadOnly)) {
        GcodeLineReader reader(&file);
        QByteArray raw;
        int counted = 0;
        while (reader.next(&raw)) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.contains(QLatin1String("TIME"))) {
                timeLine = line;
                found = true;
                break;
            }
            // Comment lines count here too, because the time may itself stand in one, as in
            // ";TIME:5025".
            if (++counted >= kMaxLines)
                break;
        }
        file.close();
    }

    QString timeText = QStringLiteral("0");
    if (found) {
        qDebug() << "indexOf before includeTime : " << timeLine;
        const int ind = timeLine.indexOf(QLatin1Char(':'));
        qDebug() << "indexOf ind : " << ind;
        if (ind >= 0)
            timeText = timeLine.mid(ind + 1).trimmed();
    }
    qDebug() << "   get gcode total time = " << timeText;
    // toInt gives 0 for text that is not wholly an integer: "5025" emits 5025, but "12.5" or "90s"
    // emits 0.
    emit sig_finishGetTime(timeText.toInt(nullptr, 10));
}
