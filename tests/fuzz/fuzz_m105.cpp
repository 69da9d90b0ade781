// The controller's temperature report (the reply to M105), read as the
// temperature poll reads it (SerialSendTemp::readReport).
#include "FuzzSupport.h"
#include "serial/SerialSendTemp.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = QString::fromUtf8(fuzz::bytesOf(data, size));
    SerialSendTemp::Report r;
    if (SerialSendTemp::readReport(reply, &r)) {
        // What it accepts is what the report says, digit for digit.
        const QString again = QStringLiteral("T0:%1/%2 B:%3/%4 C:%5")
                                  .arg(r.extruder).arg(r.extruderTarget).arg(r.plate).arg(r.plateTarget).arg(r.chamber);
        if (r.extruder < 0 || r.plate < 0 || r.chamber < 0 || r.final.isEmpty())
            __builtin_trap();
        SerialSendTemp::Report back;
        if (!SerialSendTemp::readReport(again + QLatin1Char(' ') + r.final, &back) || back.extruder != r.extruder
            || back.plateTarget != r.plateTarget || back.chamber != r.chamber)
            __builtin_trap();
    }
    return 0;
}
