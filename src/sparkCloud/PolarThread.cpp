/*
 * Each run makes one call into the client and ends, doing nothing without a client; the
 * destructors wait for it, so no thread outlives its object.
 */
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

PolarPostPicThread::~PolarPostPicThread()
{
    wait();
}

void PolarPostPicThread::run()
{
    if (m_polarMain)
        m_polarMain->postPicture();
}

PolarPostVideoThread::~PolarPostVideoThread()
{
    wait();
}

void PolarPostVideoThread::run()
{
    if (m_polarMain)
        m_polarMain->postVideo();
}
