/*
 * Asks the store once through a NetUpdate it owns and keeps the outcome in its fields, so later
 * calls return without touching the network.
 */
#include "classParts/NetUpdate/UpdateChecker.h"

#include "classParts/NetUpdate/NetUpdate.h"

UpdateChecker::UpdateChecker() = default;

UpdateChecker::~UpdateChecker()
{
    delete m_netUpdate;
}

bool UpdateChecker::isNewUpdate()
{
    if (m_checked)
        return m_offered;
    // Set before the check, which runs an event loop: a call delivered meanwhile returns early.
    m_checked = true;
    // Made here, in the checking thread, so its network objects live there too.
    m_netUpdate = new NetUpdate();
    connect(m_netUpdate, &NetUpdate::sig_sendNewVersion, this, [this](const QString &version) {
        m_newVersion = version;
        emit sig_isNewUpdate(true, version);
    });
    m_offered = m_netUpdate->checkTheUpdate();
    m_failed = m_netUpdate->lastCheck() == NetUpdate::CheckOutcome::Failed;
    return m_offered;
}
