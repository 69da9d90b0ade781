#ifndef POLARMESSAGE_H
#define POLARMESSAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for the Polar Cloud e-mail and PIN entry: the controller builds,
// wires and shows it and starts it at the e-mail step. The entry itself comes
// with the rest of the settings pages; it stores the e-mail as "polarEmail"
// and a PIN of more than three characters as "polarPin" before it reports
// sig_inputPolarDone(), and closing at the e-mail step reports
// sig_backFromPolarMess().
class PolarMessage : public SceneBase
{
    Q_OBJECT
public:
    PolarMessage();
    ~PolarMessage() override;

    QGraphicsScene *scene() const { return m_scene; }

    void gotoPolarMessage();
    // 0 at the e-mail step, 1 at the PIN step.
    int step() const { return m_step; }

signals:
    void sig_backFromPolarMess();
    void sig_inputPolarDone();

private:
    QGraphicsScene *m_scene = nullptr;
    int m_step = 0;
};

#endif
