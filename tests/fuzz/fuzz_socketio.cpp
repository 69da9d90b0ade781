// The socket.io client's reading of the cloud's bytes: the WebSocket upgrade
// answer, the frames (fragments, control frames, lengths) and the
// engine.io and socket.io packets inside them, fed as the TLS connection
// would deliver them.
#include "FuzzSupport.h"
#include "sparkCloud/ssio.h"

#include <cstdint>

namespace {
ssio::client *client = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    client = new ssio::client;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    client->read_delivered(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}
