#ifndef PROGRAMSTART_H
#define PROGRAMSTART_H

#include "classBase/InitialClasses/LocaleEnums.h"

#include <QString>
#include <QtGlobal>

class Log;

// The process-wide log; null until main() has opened it.
extern Log *logFlag;

// Qt message handler: every message of every thread goes to the log.
void onShowMsg(QtMsgType type, const QMessageLogContext &context, const QString &msg);

// SIGABRT: one line in the log, then the default action writes the core file.
void sigabrt_handler(int signo);

namespace ProgramStart {

constexpr const char *kLogDir = "/tmp/mnt/dev/mmcblk0p3/logFiles";
constexpr const char *kLogName = "Tolvan.log";
constexpr int kLogSize = 2048000;
constexpr int kLogNum = 9;

constexpr const char *kDataPartition = "/tmp/mnt/dev/mmcblk0p3";

// First step of main, before anything touches a file: a build that is not for
// the printer refuses to run without a device root, and under a root the
// program's working directory becomes the root's data partition (on the
// device the launcher starts it there), so that nothing it or the system
// writes relative to it (a core file) lands in the caller's folder. False,
// with the reason on the standard error stream, ends the program.
bool confineToDeviceRoot();

// Application font by language (before the log exists).
void setApplicationFont();

// Opens the log and installs the message and abort handlers; false ends the program.
bool openLogAndHandlers();

// Core files into the log folder, unlimited core size; false ends the program.
bool setUpCoreDumps();

// Country, region and the two cloud switches, rewritten at every start.
// Returns the country read from the settings.
CountryManager applyCountrySettings();

// The region a country belongs to, and the two switches it implies.
RegionManager regionForCountry(CountryManager country);
QString showCloudForCountry(CountryManager country);
QString justUsePolarForCountry(CountryManager country);

}  // namespace ProgramStart

#endif
