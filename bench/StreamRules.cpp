/*
 * Builds the list of lines the controller should receive for one job, by reading the file and
 * applying the stream rules to each line in turn. Two opening lines come first, then the lines
 * that survive the filters, then the closing M107. The order of the tests matters: the stop tests
 * come before any rewriting, and the fan rule counts lines that a later test drops. Only the fan
 * switch and the last nozzle temperature carry over from line to line.
 */
#include "StreamRules.h"

#include "tool/assistantFuncs.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

// The value after a word's letter up to the next blank.
QString StreamRules::wordAfter(const QString &line, QChar letter)
{
    // In "G1 Z0.4 F1800" the letter Z is at 3 and the next blank at 7, so three characters, "0.4",
    // are returned. Without a blank the rest of the line is taken.
    const int at = line.indexOf(letter);
    if (at < 0)
        return QString();
    const int end = line.indexOf(QLatin1Char(' '), at);
    return line.mid(at + 1, end < 0 ? -1 : end - at - 1);
}

QList<QByteArray> StreamRules::expectedLines(const QString &file, const QString &fanLevel, const QString &armAngle)
{
    QList<QByteArray> out{"M106", "M142 T" + armAngle.toUtf8()};
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    if (isJobFileSuffix(QFileInfo(file).suffix())) {
        Header header;
        if (!readJobHeader(file, &header) || !f.seek(header.gcodeStart))
            return out;
    }
    static const QRegularExpression syntax(QStringLiteral("^(G|M)[0-9A-Z\\-\\.\\s]*$"));
    static const QRegularExpression g5(QStringLiteral("(^|\\s)G5($|[^0-9.])"));
    int fanLines = 0;
    bool fanOn = false;
    int nozzle = 0;
    while (!f.atEnd()) {
        QString line = QString::fromUtf8(f.readLine());
        if (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        const int semicolon = line.indexOf(QLatin1Char(';'));
        if (semicolon >= 0)
            line = line.left(semicolon);
        line = line.trimmed();
        // G54 does not stop the stream, because the character after G5 may be neither a digit nor
        // a dot. A stop leaves only the loop, so M107 still follows.
        if (g5.match(line).hasMatch())
            break;
        if (line == QLatin1String("xgcode 1.0"))
            continue;
        if (!line.isEmpty() && !syntax.match(line).hasMatch())
            break;
        if (line.contains(QLatin1Char('F'))) {
            const double speed = wordAfter(line, QLatin1Char('F')).toDouble();
            QStringList words = line.split(QLatin1Char(' '));
            for (QString &w : words)
                if (w.contains(QLatin1Char('F')))
                    w = QStringLiteral("F") + QString::number(speed, 'g', 6);
            line = words.join(QLatin1Char(' ')).trimmed();
        }
        if (!fanOn && !line.isEmpty()) {
            ++fanLines;
            if (fanLines > 50 && line.contains(QLatin1Char('Z'))
                && (line.contains(QLatin1String("G0")) || line.contains(QLatin1String("G1")))
                && wordAfter(line, QLatin1Char('Z')).toDouble() > 0.3) {
                // Goes out ahead of the line that triggers it, at the earliest the 51st non-empty
                // one.
                out << "M152 R" + fanLevel.toUtf8();
                fanOn = true;
            }
        }
        if (line.contains(QLatin1String("M104"))) {
            // M104 S0 keeps the earlier temperature, so a later M6 is still judged by the last
            // heating value.
            if (line.contains(QLatin1Char('S')) && wordAfter(line, QLatin1Char('S')).trimmed().toInt() != 0)
                nozzle = wordAfter(line, QLatin1Char('S')).trimmed().toInt();
            continue;
        }
        if (line.contains(QLatin1String("M140")))
            continue;
        if (line.contains(QLatin1String("M6 ")) && nozzle > 200)
            continue;
        if (line.contains(QLatin1String("M18")))
            continue;
        if (!line.isEmpty())
            out << line.toUtf8();
    }
    out << "M107";
    return out;
}
