#ifndef MAINSTATUS_H
#define MAINSTATUS_H

#include <QMap>
#include <QMutex>
#include <QString>
#include <QWidget>

class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QPushButton;

// The status bar above every page: a strip of 854 x 62 with up to five icons
// packed from the right (nozzle temperature, network, cloud, warning,
// download) and the loaded filament type left of them. It lives in a scene
// and a rotated, frameless, always-on-top view of its own, which the
// controller shows and hides around page switches. It only shows what its
// slots are told; what is shown is the status map, whose keys sort in the
// order of the icons from the right.
class mainStatus : public QWidget
{
    Q_OBJECT
public:
    explicit mainStatus(QWidget *parent = nullptr);
    ~mainStatus() override;

    QGraphicsView *returnView();
    QGraphicsScene *returnScene() const { return m_scene; }
    QMap<QString, QString> statusMap() const { return m_statusMap; }
    // For checks: the icon places and the filament text field.
    QPushButton *iconPlace(int i) const { return (i >= 0 && i < 5) ? btnStat[i] : nullptr; }
    QLabel *filamentField() const { return btnStatForFilament; }
    // The picture each place shows last (empty when it never had one).
    QString iconPicture(int i) const { return (i >= 0 && i < 5) ? m_iconPicture[i] : QString(); }

public slots:
    void slot_setTemperature(int temp, int plateTemp, int chamberTemp);
    void slot_setWifi(int level);
    void slot_setSparkIco(bool online);
    void slot_setPolarCloudIco(bool online);
    void slot_setWarn(bool warn);
    void slot_setSparkUpdateProcess(qreal percent);
    void slot_localDeviceLoadStart();
    void slot_localDeviceLoadStop();
    void slot_setType(QString type);

signals:
    void sig_isConnectNet(bool connected);

private:
    void fitFilamentLabel(const QString &text);
    void getStatusShowIco();
    void setPlacePicture(int place, const QString &picture);

    QGraphicsScene *m_scene = nullptr;
    QGraphicsView *m_view = nullptr;
    QPushButton *btnStat[5] = {};
    QLabel *btnStatForFilament = nullptr;
    QPushButton *btnbackGround = nullptr;
    int m_temperatureLevel = -1;
    QMap<QString, QString> m_statusMap;
    bool m_cntSparkCloud = false;
    bool m_cntPolarCloud = false;
    QMutex m_setIco_mutex;
    QString m_iconPicture[5];
};

#endif
