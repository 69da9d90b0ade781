#ifndef POLARMESSAGE_H
#define POLARMESSAGE_H

#include "keyboard/CKeyBoard.h"

class WarnSticksTip;

// The Polar Cloud account entry on the panel keyboard, in two steps: the
// e-mail on the full keyboard, then the PIN on the number pad. Each step
// stores what was entered before it moves on, so back from the PIN step
// keeps the e-mail. The PIN is shown masked, one mask character a digit,
// and never goes to the log: it is the account's password.
class PolarMessage : public CKeyBoard
{
    Q_OBJECT
public:
    PolarMessage();
    ~PolarMessage() override;

    void gotoPolarMessage();
    void toEmail();
    void toPin();

    // 0 at the e-mail step, 1 at the PIN step.
    int step() const { return m_index; }
    bool isPinWarningShown() const;
    WarnSticksTip *pinWarning() const { return m_warnPin; }

public slots:
    void slot_getPolarMessage(QString text);
    void slot_clickCloseButton();
    void slot_acceptWarnPin();

signals:
    void sig_backFromPolarMess();
    void sig_inputPolarDone();

private:
    int m_index = 0;
    WarnSticksTip *m_warnPin = nullptr;
};

#endif
