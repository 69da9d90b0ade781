#ifndef MONITOR_H
#define MONITOR_H

// Starting the main program and hearing of its end.
//
// The child of the fork runs no Qt code (the launcher has threads by then):
// it only execs, and a failed exec reports its error number through a
// close-on-exec pipe before it ends with _exit(127), so a failed start never
// leaves a second launcher behind. The SIGCHLD handler only reaps and hands
// what it found to the event loop through a pipe; the log lines are composed
// and written there (reportChildEnds), so the log keeps one writer.

// What fork returned: the child's process id, 0 in the child, negative when
// the fork failed. The SIGCHLD handler waits for this process only.
extern int g_pid;

// Blocks SIGCHLD in the calling thread. main calls it before any other thread
// exists, so every later thread inherits the block and the signal can only
// reach the main thread once startFork has installed the handler there.
void blockChildSignal();

// Raises a zero core-file limit to unlimited, enters the data partition and
// starts the main program. 0 on success; -1 when the core limit cannot be
// read, the fork fails or the handler cannot be installed; -2 when the core
// limit cannot be set.
int startFork();

// The SIGCHLD handler: reaps the main program without blocking and writes one
// record into the pipe; a wake-up without an ended child writes nothing.
void sigchld_handler(int signo);

// The pipe's end the event loop watches, -1 before startFork made it.
int childEndReadFd();
// On the event loop: writes the log lines of every record in the pipe.
void reportChildEnds();

// Device paths of the launcher (mapped into a device root, DeviceRoot).
constexpr const char *kMainProgram = "/opt/project/Tolvan-ii";
constexpr const char *kMainProgramName = "Tolvan-ii";
constexpr const char *kDataPartition = "/tmp/mnt/dev/mmcblk0p3";

#endif
