// The print workflow on a simulated board in this process: a device root, the
// controller simulator on its serial line, and the workflow made once the
// line is up (`build` stays empty when it is not).
#ifndef WORKFLOWBENCH_H
#define WORKFLOWBENCH_H

#include "ControllerSim.h"
#include "DeviceRootFixture.h"
#include "LinkFixture.h"
#include "StatusManager/StatusManager.h"
#include "manager/BuildManager.h"

#include <memory>

struct WorkflowBench {
    DeviceRootFixture root{LinkFixture::defaultSettings(), "0.01"};
    ControllerSim sim;
    std::unique_ptr<BuildManager> build;

    WorkflowBench()
    {
        sim.setDeviceRoot(root.root());
        sim.setTimeScale(1e-6);
        QString error;
        if (sim.start(root.host("/dev/ttyO1"), root.host("/sim/controller.log"), &error)) {
            Singleton<StatusManager>::instance()->initialize();
            build.reset(new BuildManager);
        }
    }
    ~WorkflowBench()
    {
        build.reset();
        sim.stop();
    }
};

#endif
