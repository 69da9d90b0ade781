#ifndef UPDATESTORESIM_H
#define UPDATESTORESIM_H

#include <QStringList>

// The maker's update store for a person trying a network update by hand:
// serves a folder over HTTPS on 127.0.0.1 with a certificate made at start,
// puts that certificate into the device root's certificate store and names
// the store's port in the root's sim/update-store, so the printer's check
// reaches it with verification on. Files are served by path below the
// folder only; nothing above it is reachable.
namespace UpdateStoreSim {

// qv61-sim update-store ROOT DIR [--port N]; runs until stopped.
int command(const QStringList &args);

}  // namespace UpdateStoreSim

#endif
