#include "classParts/BuildWorks/USBWork.h"

USBWork::USBWork() = default;

USBWork::~USBWork() = default;

void USBWork::mountUSB(QString dev, QString dir)
{
    Q_UNUSED(dev)
    m_dir = dir;
    emit USBOk();
}

void USBWork::umountUSB()
{
    m_dir.clear();
    emit noUSB();
}
