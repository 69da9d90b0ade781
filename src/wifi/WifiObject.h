#ifndef WIFIOBJECT_H
#define WIFIOBJECT_H

#include "WifiInfo.h"
#include "Wifi.h"

#include <QAtomicInt>
#include <QList>
#include <QMutex>
#include <QObject>

#include <list>

// Turns one scan of the air into the rows of the network list. The scan runs
// on the scanner's own thread and publishes its records in one step under a
// lock; the rows are graphics items and are made and freed on the GUI thread
// only, when the search page asks for them. Rows of an earlier scan are kept
// until the list page has been handed the newer ones (the next build, or a
// reset after the page let go of them), so the page never holds a freed row.
class WifiObject : public QObject
{
    Q_OBJECT
public:
    WifiObject();
    ~WifiObject() override;

    // GUI thread: the rows of the last finished scan, built on first ask.
    QList<WifiInfo *> *wifiList();
    // Scans finished so far (for callers that wait for one).
    int scansDone() const { return m_scansDone.loadAcquire(); }

    static WifiSignalLevel levelOf(float dbm);

public slots:
    void wifiScan();
    // GUI thread: frees every row. The list page must have been cleared first.
    void reset();

private:
    void buildRows();

    Wifi *m_wifi = nullptr;
    std::list<wifi_ap_t> m_wifiListTemp;   // scanner thread only
    QList<WifiInfo *> m_wifiList;
    QList<WifiInfo *> m_retired;           // the rows the list page may still show

    mutable QMutex m_lock;                 // guards the two below
    std::list<wifi_ap_t> m_published;
    int m_publishedScan = 0;

    int m_builtScan = 0;                   // GUI thread
    QAtomicInt m_scansDone;
};

#endif
