#ifndef BOUNDCHILDPROCESS_H
#define BOUNDCHILDPROCESS_H

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

// A child that ends with the test that started it: the kernel sends it
// SIGTERM when the test process dies, also when the test is aborted (a Qt
// Test time-out) or killed by CTest, where no destructor runs. Without it a
// nested X server or a simulated printer outlives the test and holds its
// display and its CPU for the runs that follow.
class BoundChildProcess : public QProcess
{
protected:
    void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGTERM); }
};

#endif
