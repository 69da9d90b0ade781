#ifndef STREAMRULES_H
#define STREAMRULES_H

#include <QByteArray>
#include <QList>
#include <QString>

// What the controller must receive while a job streams, worked out from the
// stream rules on their own (not from the link's code), so a bench or a test
// can hold the link's output against it.
namespace StreamRules {

// The lines of one job under these parameters: multipliers 1, auto-level off,
// the job's own temperatures off; the cooling fan at fanLevel once the fan
// rule switches it on; the probe arm raised to armAngle ("M142 T" + angle).
// A job file (.g3tolv) is read from its G-code on. Stops at a "G5" pause line
// or a line failing the syntax check, as the stream does.
QList<QByteArray> expectedLines(const QString &file, const QString &fanLevel = QStringLiteral("50"),
                                const QString &armAngle = QString());

// The value after a word's letter up to the next blank.
QString wordAfter(const QString &line, QChar letter);

}  // namespace StreamRules

#endif
