#include "sparkCloud/PolarThread.h"

#include "sparkCloud/myPolar3D.h"

PolarThread::~PolarThread()
{
    wait();
}

PolarPostStatusThread::~PolarPostStatusThread()
{
    wait();
}

void PolarPostStatusThread::run()
{
    if (m_polarMain)
        m_polarMain->postStatus();
}
