// The printing job's line reader (readJobLine, which feeds the controller):
// LF, CR LF and a lone CR end a line; no line is longer than kMaxLine, and a
// longer one is reported cut.
#include "FuzzSupport.h"
#include "tool/GcodeLineReader.h"

#include <sstream>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char *>(data), size));
    std::string line;
    bool cut = false;
    size_t lines = 0, kept = 0;
    while (readJobLine(in, line, &cut)) {
        if (line.size() > size_t(GcodeLineReader::kMaxLine) || line.find_first_of("\r\n") != std::string::npos)
            __builtin_trap();
        if (cut != (line.size() == size_t(GcodeLineReader::kMaxLine) && cut))
            __builtin_trap();
        kept += line.size();
        if (++lines > size)
            __builtin_trap();
    }
    if (kept > size || (size > 0 && lines == 0))
        __builtin_trap();
    return 0;
}
