/*
 * Finds the first usable M104 and M140 values near the start of a job and emits them as text. run
 * first settles where the G-code begins, which in a job file is past the header, then takes lines
 * from GcodeLineReader and has pickXYZEF_fromCode cut out the S value. setFileName must come
 * before run, and each run emits sig_finish once, with a default for a value not found.
 */
#include "tool/ReadFileGetTemp.h"

#include "device/DeviceRoot.h"
#include "tool/GcodeLineReader.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

constexpr int kMaxCountedLines = 500;

// A heater value counts when it is a decimal integer other than 0.
bool isHeaterValue(const QString &value)
{
    // Text such as "210.5" fails toInt and "0" is refused, so the search goes on to a later line.
    bool ok = false;
    const int v = value.trimmed().toInt(&ok, 10);
    return ok && v != 0;
}

}  // namespace

ReadFileGetTemp::ReadFileGetTemp() : QObject(nullptr) {}

void ReadFileGetTemp::setFileName(QString fileName)
{
    m_fileName = fileName;
    qDebug() << "  filename = " << m_fileName;
}

QString ReadFileGetTemp::pickXYZEF_fromCode(QString code, QString flag)
{
    if (!code.contains(flag))
        return QString();
    // The added blank gives a value at the very end of the line something to stop at: "M104 S210"
    // yields "210".
    const QByteArray text = (code + QLatin1Char(' ')).toUtf8();
    const QByteArray marker = flag.toUtf8();
    char buff[30];
    std::memset(buff, 0, sizeof buff);
    if (!pickStrEndStr(text.constData(), marker.constData(), " ", buff, sizeof buff))
        return QString();
    return QString::fromUtf8(buff);
}

void ReadFileGetTemp::run()
{
    const QString path = DeviceRoot::path(m_fileName);
    qint64 start = 0;
    if (isJobFileSuffix(QFileInfo(path).suffix())) {
        Header header;
        QFile job(path);
        // Without a parsed header the start of the G-code is unknown, so both defaults go out at
        // once.
        if (!job.open(QIODevice::ReadOnly) || !parseJobHeader(job.read(kJobHeaderSize), &header)) {
            qDebug() << "open do file failed";
            emit sig_finish(QStringLiteral("220"), QStringLiteral("30"));
            return;
        }
        start = header.gcodeStart;   // skip the thumbnail
    }

    QString nozzle, plate;
    bool nozzleFound = false, plateFound = false;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.seek(start)) {
        GcodeLineReader reader(&file);
        QByteArray raw;
        int counted = 0;
        while (reader.next(&raw)) {
            QString line = QString::fromUtf8(raw).trimmed();
            if (line.startsWith(QLatin1Char(';')))
                continue;   // comments are not counted
            // Cutting the trailing comment keeps a command named only there from being taken for a
            // real one.
            if (line.contains(QLatin1Char(';')))
                line = line.left(line.indexOf(QLatin1Char(';'))).trimmed();
            if (!plateFound && line.contains(QLatin1String("M140"))) {
                const QString value = pickXYZEF_fromCode(line, QStringLiteral("S"));
                if (isHeaterValue(value)) {
                    plate = value;
                    plateFound = true;
                }
            }
            if (!nozzleFound && line.contains(QLatin1String("M104"))) {
                const QString value = pickXYZEF_fromCode(line, QStringLiteral("S"));
                if (isHeaterValue(value)) {
                    nozzle = value;
                    nozzleFound = true;
                }
            }
            if (nozzleFound && plateFound)
                break;
            // Blank lines count, but pure comments never get here; a long run of those is ended by
            // the reader's byte allowance instead.
            if (++counted >= kMaxCountedLines)
                break;
        }
        file.close();
    }

    const QString currentTemp = nozzleFound ? nozzle.trimmed() : QStringLiteral("220");
    const QString baseTemp = plateFound ? plate.trimmed() : QStringLiteral("30");
    qDebug() << "   get current = " << currentTemp << "  baseTemp " << baseTemp;
    emit sig_finish(currentTemp, baseTemp);
}
