// The controller's position report (the reply to M114), read as the pause
// and the levelling read it (SerialObject::positionFromReply, zFromReply).
// The pause sends the X and Y it read back to the controller as they are:
// what it accepts must be a plain finite number.
#include "FuzzSupport.h"
#include "serial/SerialObject.h"

#include <QRegularExpression>
#include <cmath>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = QString::fromUtf8(fuzz::bytesOf(data, size));
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]*\\.?[0-9]*$"));
    QString x, y, z;
    if (SerialObject::positionFromReply(reply, &x, &y, &z)) {
        for (const QString *v : {&x, &y, &z}) {
            if (!plain.match(*v).hasMatch() || !std::isfinite(v->toDouble()))
                __builtin_trap();
        }
    }
    double zValue = -1;
    const bool zKnown = SerialObject::zFromReply(reply, &zValue);
    if (!std::isfinite(zValue) || (!zKnown && zValue != 0))
        __builtin_trap();
    return 0;
}
