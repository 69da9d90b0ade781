#ifndef POLARTHREAD_H
#define POLARTHREAD_H

#include <QThread>

class myPolar3D;

// A posting thread of the Polar Cloud client: a report or an upload runs here
// so that neither the GUI thread nor the client's own thread waits for it.
// At most one run of each kind is under way; the client starts it only when
// it is not running.
class PolarThread : public QThread
{
public:
    PolarThread() = default;
    ~PolarThread() override;

    myPolar3D *m_polarMain = nullptr;
};

// Sends one status report built from the status hub's Polar record.
class PolarPostStatusThread : public PolarThread
{
public:
    ~PolarPostStatusThread() override;

protected:
    void run() override;
};

// Uploads the newest camera picture with the picture form.
class PolarPostPicThread : public PolarThread
{
public:
    ~PolarPostPicThread() override;

protected:
    void run() override;
};

// Uploads the time-lapse video with the time-lapse form, and asks once for
// a fresh form so that the video is posted a second time.
class PolarPostVideoThread : public PolarThread
{
public:
    ~PolarPostVideoThread() override;

protected:
    void run() override;
};

#endif
