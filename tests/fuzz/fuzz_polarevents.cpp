// The Polar Cloud client's readers of the cloud's events, each handed over as
// the socket delivers it: a name and its payload, here one socket.io event
// array (["print",{...}]) per input. The printer is registered as "SN1", so
// commands addressed to it go past the serial-number check.
#include "FuzzSupport.h"
#include "NoFlush.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "sparkCloud/myPolar3D.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstdint>

namespace {
const QString kSerialNumber = QStringLiteral("SN1");
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonArray event =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), int(size))).array();
    if (event.isEmpty() || !event.at(0).isString())
        return 0;
    // An event may register or forget the printer: each input starts registered.
    {
        PickSettingsConf settings;
        if (settings.getPolarCloudSerialNumber() != kSerialNumber)
            settings.setPolarCloudSerialNumber(kSerialNumber);
    }
    // A client of its own per input: what one event leaves behind (forms, a
    // queue, a close under way) never meets the next.
    myPolar3D client;
    client.OnNewMessage(event.at(0).toString(), event.at(1));
    return 0;
}
