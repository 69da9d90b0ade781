#include "classParts/NetUpdate/UpdateChecker.h"

#include "classParts/NetUpdate/NetUpdate.h"

UpdateChecker::UpdateChecker() = default;

UpdateChecker::~UpdateChecker()
{
    delete m_netUpdate;
}

void UpdateChecker::isNewUpdate()
{
    if (m_checked)
        return;
    m_checked = true;
    // Made here, in the checking thread, so its network objects live there too.
    m_netUpdate = new NetUpdate();
    connect(m_netUpdate, &NetUpdate::sig_sendNewVersion, this,
            [this](const QString &version) { emit sig_isNewUpdate(true, version); });
    m_netUpdate->checkTheUpdate();
}
