// USB device mode: the host's command bytes as the gadget's command endpoint
// delivers them (UsbDevice::deliver_cmd, in reads of the sizes the first
// byte picks), assembled into lines by Usb::read_cmd and read by the host
// command interpreter (UsbDeviceMoniter::parseCommand). Every line given out
// ended with CR LF in what the host sent, and holds none.
#include "FuzzSupport.h"
#include "usbDevice/Usb.h"
#include "usbDevice/UsbDeviceMoniter.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

static void readLines(Usb &usb, const std::string &sent, size_t *lines)
{
    std::vector<char> line(4096);
    int zeros = 0;
    while (zeros < 2) {
        usb.wake();   // a read that finds nothing queued returns at once
        const int n = usb.read_cmd(line.data(), int(line.size()));
        if (n < 0)
            __builtin_trap();   // the queue cannot fail, and no line outgrows the buffer
        if (n == 0) {
            ++zeros;
            continue;
        }
        zeros = 0;
        const std::string text(line.data(), size_t(n));
        if (text.find("\r\n") != std::string::npos || sent.find(text + "\r\n") == std::string::npos)
            __builtin_trap();
        if (++*lines > sent.size() / 2)
            __builtin_trap();
        QString letter, args;
        int code = 0;
        if (UsbDeviceMoniter::parseCommand(QString::fromUtf8(text.data(), n), &letter, &code, &args)) {
            if ((letter != QLatin1String("G") && letter != QLatin1String("M")) || args.contains(QLatin1Char('\n')))
                __builtin_trap();
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t piece = 1 + data[0] % 128;
    const std::string sent(reinterpret_cast<const char *>(data) + 1, size - 1);
    Usb usb;
    size_t lines = 0;
    for (size_t at = 0; at < sent.size(); at += piece) {
        const int n = int(std::min(piece, sent.size() - at));
        if (usb.deliver_cmd(sent.data() + at, n) != n)
            __builtin_trap();
        readLines(usb, sent, &lines);
    }
    readLines(usb, sent, &lines);
    return 0;
}
