// The controller's reply splitter (ReplySplitter, under Serial::receive): the
// bytes of the input arrive in reads of the sizes a small generator seeded by
// the first two bytes picks, into a buffer of a size the first byte picks
// (the port's own 4096 when it is 0). Every line that fits the buffer comes
// out whole and in order; a longer one is dropped whole, never in pieces.
#include "FuzzSupport.h"
#include "serial/Serial.h"

#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const unsigned capacity = data[0] == 0 ? 4096u : 4u + data[0] % 200u;
    unsigned seed = data[1] | 1u;
    const std::string stream(reinterpret_cast<const char *>(data) + 2, size - 2);
    const std::string suffix = "\r\n";

    std::vector<std::string> expected;
    for (size_t from = 0;;) {
        const size_t at = stream.find(suffix, from);
        if (at == std::string::npos)
            break;
        if (at - from + suffix.size() <= capacity)
            expected.push_back(stream.substr(from, at - from));
        from = at + suffix.size();
    }

    ReplySplitter splitter(suffix, capacity);
    std::vector<std::string> got;
    size_t at = 0;
    while (at < stream.size()) {
        seed = seed * 1103515245u + 12345u;
        unsigned room = 0;
        char *space = splitter.space(&room);
        if (room == 0 || room > capacity)
            __builtin_trap();
        const size_t n = std::min<size_t>({room, stream.size() - at, 1 + (seed >> 16) % 300});
        std::memcpy(space, stream.data() + at, n);
        splitter.added(unsigned(n));
        at += n;
        std::string line;
        while (splitter.take(line))
            got.push_back(line);
    }
    if (got != expected)
        __builtin_trap();
    return 0;
}
