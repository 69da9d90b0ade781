#ifndef SEEDEDPRINTER_H
#define SEEDEDPRINTER_H

#include "RunningSim.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class BuildManager;
class HostManager;
class ViewBase;

// The whole controller in this process on a seeded printer (`qv61-sim init
// --seed`, automatic levelling off) that `qv61-sim run` serves beside it, the
// program's waits shortened twentyfold: a stick is plugged with `qv61-sim
// usb`, and the pages are pressed through the program's own views.
struct SeededPrinter {
    QTemporaryDir dir;
    QString root;
    QByteArray oldRoot = qgetenv("QV61_ROOT"), oldScale = qgetenv("QV61_TIME_SCALE");
    std::unique_ptr<RunningSim> sim;
    std::unique_ptr<HostManager> host;
    QString failure;

    SeededPrinter();
    ~SeededPrinter();
    SeededPrinter(const SeededPrinter &) = delete;
    SeededPrinter &operator=(const SeededPrinter &) = delete;

    BuildManager *build() const;
    QString path(const QString &device) const { return root + device; }
    bool press(ViewBase *view, const QString &button);
    bool press(const QString &button);           // on the print pages' view
    bool shows(const QString &button) const;     // there, shown and visible
    bool stick(const QStringList &words);        // `qv61-sim usb ROOT WORDS`
    // The browser card captioned with this name, or an empty name.
    QString card(const QString &name) const;
    // The size lines under the source page's stick key.
    QStringList sizeLines() const;
};

#endif
