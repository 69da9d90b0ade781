#ifndef RUNNINGSIM_H
#define RUNNINGSIM_H

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// `qv61-sim run ROOT` for the length of a test: serves the root's simulated
// hardware (controller on /dev/ttyO1, tag reader on /dev/ttyO2) and stops on
// destruction. Options are those of `qv61-sim run` (--heat-rate, --time-scale ...).
class RunningSim
{
public:
    explicit RunningSim(const QString &root, const QStringList &options = {});
    ~RunningSim();

    bool isRunning() const { return m_ok; }

    // Runs another qv61-sim subcommand to its end; true on exit code 0.
    static bool tool(const QStringList &arguments, QByteArray *errorOutput = nullptr);

    // The spool-tag reader's side: put a tag image into the holder, take it out.
    bool placeTag(const QString &imageFile) const;
    bool removeTag() const;
    QString tagFile() const;           // the image of the tag in the holder
    QStringList tagLog() const;        // sim/tagreader.log, one entry per line

private:
    QString m_root;
    QProcess m_process;
    bool m_ok = false;
};

#endif
