#ifndef C_V412UVC_H
#define C_V412UVC_H

#include <QObject>

// The two controls of the printer's USB camera that the firmware sets:
// exposure (switched to manual on every open, then given an absolute value)
// and colour saturation. The camera is reached through VideoDevice, so under
// a device root the simulated printer's camera answers. Nothing here is shown
// to the user: a camera that is missing or refuses a value is only logged.
class C_v412uvc : public QObject
{
    Q_OBJECT
public:
    explicit C_v412uvc(QObject *parent = nullptr);
    ~C_v412uvc() override;

    bool io_open();
    void io_close();
    bool getExposure();
    bool getSaturation();
    bool setExposure(int value);
    bool setSaturation(int value);

    bool isOpen() const { return m_fd >= 0; }

signals:
    void sig_sendExposure(int value);
    void sig_sendSaturation(int value);

private:
    bool readControl(unsigned id, int *value);
    bool writeControl(unsigned id, int value);

    int m_fd = -1;
    int m_int_exposure_auto = 0;
    int m_int_exposure_absolute = 0;
    int m_int_saturation = 0;
};

#endif
