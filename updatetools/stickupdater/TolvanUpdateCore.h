#ifndef TOLVANUPDATECORE_H
#define TOLVANUPDATECORE_H

#include <QObject>
#include <QString>

namespace stickupdater {

// Installs a checked update by running the stick's six scripts in their fixed
// order, in a thread of its own so the screen stays alive. The scripts do the
// work; the runner starts each as a program with the scripts folder as its one
// argument (never through a shell, so folders with blanks survive), passes on
// what it printed and moves the progress ring.
//
// A script that fails (a non-zero exit, a crash, one that cannot start, or one
// still running after the script time-out) ends the update there: the scripts
// after it never run, and the screen is told which one failed instead of
// announcing a success the printer does not have.
class TolvanUpdateCore : public QObject
{
    Q_OBJECT
public:
    explicit TolvanUpdateCore(const QString &scriptsFolder, QObject *parent = nullptr);

    QString scriptsFolder() const { return m_scriptsFolder; }
    // The longest a single script may run, already time-scaled.
    static int scriptTimeoutMs();

public slots:
    void updateStart();

signals:
    void updateOver();
    void updateFailed(const QString &script);
    void sigSendStr(const QString &text);
    void sig_progress(int value);

private:
    // Runs one script to its end; false when it failed (why is logged).
    bool runScript(const QString &name);

    QString m_scriptsFolder;
};

}  // namespace stickupdater

#endif
