// A settings setter flushes every file system of the machine (sync), as the
// printer must after each write; on a shared build machine one such flush
// can take seconds, which a fuzz run would report as a hang of the reader.
// Inside a target the flushes go nowhere: nothing of its temporary device
// root outlives the run. Include once, in a target whose readers write
// settings.
#ifndef NOFLUSH_H
#define NOFLUSH_H

#include <unistd.h>

extern "C" void sync() noexcept {}
extern "C" int fsync(int) { return 0; }
extern "C" int fdatasync(int) { return 0; }

#endif
