// The key-code reader's input events (a barcode scanner's evdev records), fed
// to Keyboard::takeBytes in pieces of the sizes the first byte picks, as a
// FIFO or the device hands them over. Each whole record is one event; the
// reports are what it says: a digit or upper-case letter, a line end, or
// another key.
#include "FuzzSupport.h"
#include "keyboard/Keyboard.h"

#include <linux/input.h>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t piece = 1 + data[0] % 64;
    Keyboard keyboard("/dev/input/event-fuzz");
    size_t reports = 0;
    QObject::connect(&keyboard, &Keyboard::inputEvent, [&reports](char key) {
        if (!((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')))
            __builtin_trap();
        ++reports;
    });
    QObject::connect(&keyboard, &Keyboard::lineEnd, [&reports] { ++reports; });
    QObject::connect(&keyboard, &Keyboard::otherKey, [&reports] { ++reports; });
    const char *bytes = reinterpret_cast<const char *>(data) + 1;
    for (size_t at = 0; at < size - 1; at += piece)
        keyboard.takeBytes(bytes + at, std::min(piece, size - 1 - at));
    if (reports > (size - 1) / sizeof(struct input_event))
        __builtin_trap();
    return 0;
}
