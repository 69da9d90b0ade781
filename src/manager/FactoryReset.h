#ifndef FACTORYRESET_H
#define FACTORYRESET_H

#include <QString>

// What a factory reset puts back on the printer's own storage: the settings
// of a new printer, the factory network as the only remembered one, the
// sample jobs in the job folder, no 3DPrinterOS token. The controller's reset
// (HostManager::bnt_settingPageResetFactory) runs it on the GUI thread,
// between the Polar Cloud unregistration and the wait before the restart
// offer. Keys it does not name keep their values.
class FactoryReset
{
public:
    // Every step below, in this order.
    static void restore();

    // firstStart "1", country and language empty, doubleConnect "0".
    static void resetFirstStart();
    // Deletes the remembered-networks file and, once it is gone, writes the
    // factory network as its only line. False when it could not be deleted
    // (it then stays as it was) or written.
    static bool restoreRememberedNetworks();
    // Empties the job folder and unpacks the sample-job archive into it; the
    // archive's state is not checked (a missing one leaves the folder empty).
    static void restoreSampleJobs();
    // Deletes the 3DPrinterOS token file of the program folder.
    static void removeCloudToken();
    // The network, display, proxy, web console and print keys of a new printer.
    static void resetSettings();

    // The factory network's line in the remembered-networks file.
    static QString factoryNetworkLine();

    static QString rememberedNetworksPath();   // device paths
    static QString jobFolder();
    static QString sampleArchive();
    static QString cloudTokenPath();
};

#endif
