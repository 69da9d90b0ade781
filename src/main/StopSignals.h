#ifndef STOPSIGNALS_H
#define STOPSIGNALS_H

#include <functional>

// The program's orderly end on SIGTERM (an update script's killall, the
// system shutting down). The handler only writes the signal's number into a
// pipe; a watcher thread then asks the event loop to end, tells the parts
// that may hold the GUI thread in a peer's wait to give up, and bounds the
// whole stop: a program that has not ended within it is ended by the watcher,
// with a log line saying so, so a stop can never hang the device.
namespace StopSignals {

// Installs the handler and starts the watcher. boundMs: how long the orderly
// stop may take from the signal on.
bool install(int boundMs);

// Called on the watcher thread when a stop comes (at once, on the caller's
// thread, when the stop has already come): must be thread-safe and must not
// block (set a flag, wake a wait).
void onStop(std::function<void()> hook);
// Before the objects the hooks call go away.
void clearHooks();

// A stop has come (also before the event loop runs, when a quit would be lost).
bool requested();

// The orderly stop is done: the watcher stands down.
void finished();

// The signal that asked for the stop (0 for none), to end with it after the
// clean-up so that the parent sees how the program ended.
int signalNumber();

}  // namespace StopSignals

#endif
