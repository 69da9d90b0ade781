#ifndef VERSIONMERGE_H
#define VERSIONMERGE_H

#include <QString>

// Carries the version of a freshly installed update into the settings file,
// which is what makes the new firmware known to the printer's update checks.
//
// Both files are found from the folder the tool lies in: its parent holds
// tmp/settings.update (read) and var/settings.conf (written). A version that
// is not there (no file, no key, an empty value) leaves the installed one as
// it is: an empty installed version would stop every later stick offer and
// let any network version count as newer.
namespace VersionMerge {

// Device paths of the two files for a tool lying in programFolder.
QString versionFilePath(const QString &programFolder);
QString settingsFilePath(const QString &programFolder);

// Does the merge; true when the settings file now holds the new version.
bool merge(const QString &programFolder);

}  // namespace VersionMerge

#endif
