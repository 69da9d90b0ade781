#ifndef UPDATESPLASH_TOLVANUPDATE_H
#define UPDATESPLASH_TOLVANUPDATE_H

#include <QObject>
#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTimer;
class myAroundBar;

namespace updatesplash {

// The splash that covers the panel while an update installs: the title in the
// settings' language and a ring that fills over 26 seconds and then stays, so
// a long installation never looks finished. It reads the settings once and
// writes nothing; whatever installs the update starts and stops it.
class TolvanUpdate : public QObject
{
    Q_OBJECT
public:
    explicit TolvanUpdate(QObject *parent = nullptr);
    ~TolvanUpdate() override;

    QGraphicsScene *scene() const { return m_scene; }
    // The title for a settings value of "language" (exact, case-sensitive).
    static QString titleFor(const QString &language);

    const myAroundBar *ring() const { return m_ring; }
    const QTimer *stepTimer() const { return m_timer; }
    QString title() const;

    static constexpr int kLastStep = 130;  // of 150: the ring stops short of full

public slots:
    void slot_timeout();

private:
    QGraphicsScene *m_scene = nullptr;
    QGroupBox *m_panel = nullptr;
    ButtonBase *m_close = nullptr;
    myAroundBar *m_ring = nullptr;
    QLineEdit *m_title = nullptr;
    QPushButton *m_header = nullptr;
    QTimer *m_timer = nullptr;
    int m_count = 0;
};

}  // namespace updatesplash

#endif
