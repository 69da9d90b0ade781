// The about page's reading of the network tool's one-line answer.
#include "FuzzSupport.h"
#include "classParts/ToolPage/AboutPage.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);  // for its quiet log
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString netmask, gateway, dns;
    AboutPage::parseNetworkTool(QByteArray(reinterpret_cast<const char *>(data), int(size)), &netmask, &gateway,
                                &dns);
    return 0;
}
