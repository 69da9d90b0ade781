#include "classParts/ToolPage/C_v412uvc.h"

#include "device/DeviceRoot.h"
#include "device/VideoDevice.h"

#include <QDebug>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <linux/videodev2.h>

namespace {

const char kCamera[] = "/dev/video0";

// The camera takes a moment to apply a written control; a read or a second
// write straight after it could still meet the old value.
constexpr int kSettleMs = 1000;

// The start-up values are written on a thread of their own while the page
// may already read on the GUI thread: each thread keeps its own record.
thread_local struct v4l2_control ctrl;

}  // namespace

C_v412uvc::C_v412uvc(QObject *parent) : QObject(parent) {}

C_v412uvc::~C_v412uvc()
{
    io_close();
}

bool C_v412uvc::io_open()
{
    if (m_fd >= 0)
        io_close();
    m_fd = VideoDevice::open(kCamera);
    if (m_fd < 0) {
        qWarning() << "fd:" << strerror(errno);
        m_fd = -1;
        return false;
    }
    // The camera starts in automatic exposure, which would overrule any
    // absolute value written afterwards.
    if (!readControl(V4L2_CID_EXPOSURE_AUTO, &m_int_exposure_auto)
        || !writeControl(V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_MANUAL)) {
        io_close();
        return false;
    }
    qDebug() << "camera: opened, automatic exposure mode was" << m_int_exposure_auto;
    return true;
}

void C_v412uvc::io_close()
{
    if (m_fd >= 0)
        VideoDevice::close(m_fd);
    m_fd = -1;
}

bool C_v412uvc::readControl(unsigned id, int *value)
{
    std::memset(&ctrl, 0, sizeof ctrl);
    ctrl.id = id;
    if (VideoDevice::ioctl(m_fd, VIDIOC_G_CTRL, &ctrl) < 0) {
        qWarning() << "ioctl:" << strerror(errno);
        return false;
    }
    *value = ctrl.value;
    return true;
}

bool C_v412uvc::writeControl(unsigned id, int value)
{
    std::memset(&ctrl, 0, sizeof ctrl);
    ctrl.id = id;
    ctrl.value = value;
    if (VideoDevice::ioctl(m_fd, VIDIOC_S_CTRL, &ctrl) < 0) {
        qWarning() << "ioctl:" << strerror(errno);
        return false;
    }
    return true;
}

bool C_v412uvc::getExposure()
{
    if (!readControl(V4L2_CID_EXPOSURE_ABSOLUTE, &m_int_exposure_absolute))
        return false;
    qDebug() << "camera: exposure" << m_int_exposure_absolute;
    emit sig_sendExposure(m_int_exposure_absolute);
    return true;
}

bool C_v412uvc::getSaturation()
{
    if (!readControl(V4L2_CID_SATURATION, &m_int_saturation))
        return false;
    qDebug() << "camera: saturation" << m_int_saturation;
    emit sig_sendSaturation(m_int_saturation);
    return true;
}

bool C_v412uvc::setExposure(int value)
{
    if (!writeControl(V4L2_CID_EXPOSURE_ABSOLUTE, value))
        return false;
    QThread::msleep(ulong(DeviceRoot::scaledMs(kSettleMs)));
    return true;
}

bool C_v412uvc::setSaturation(int value)
{
    if (!writeControl(V4L2_CID_SATURATION, value))
        return false;
    QThread::msleep(ulong(DeviceRoot::scaledMs(kSettleMs)));
    return true;
}
