#ifndef STICKLOCATOR_H
#define STICKLOCATOR_H

#include <QString>

// Finding the update stick and telling whether its package belongs to the
// installed firmware. The updater is started from the stick, so it looks for
// the stick the way the device's hot-plug handling mounts it: the first
// partition of the first USB disk, and that partition's line in the mount table.
namespace StickLocator {

// The number n of the first partition folder "/sys/block/sda/sdaN" (n = 1..4)
// that exists; 5 when none does (a partition that is never mounted).
int findPartition();

// The mount point of "/dev/" + partition as the mount table spells it, or the
// text "false" when the table cannot be read or has no line for it.
QString mountDir(const QString &partition);

// findPartition and mountDir together, with the lines the updater logs.
QString stickMountPoint();

// Two version texts belong to the same version line when their first four
// characters agree exactly (a shorter text takes part whole). Nothing else
// is compared: an older or equal package of the same line is offered too.
bool sameVersionLine(const QString &installed, const QString &offered);

// The version file on the stick's root, read as INI.
QString versionFilePath(const QString &mountPoint);

}  // namespace StickLocator

#endif
