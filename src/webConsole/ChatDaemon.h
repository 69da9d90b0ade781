#ifndef CHATDAEMON_H
#define CHATDAEMON_H

#include <QObject>

#include <QString>

// Stand-in for the HTTPS web console: the controller creates it and tells it
// about files and preheating; the server itself comes with the web services.
class ChatDaemon : public QObject
{
    Q_OBJECT
public:
    ChatDaemon();
    ~ChatDaemon() override;

    void setGetFileIsOver();
    void getPreHeat_msg_for_bed(int state);
    void getPreHeat_msg_for_extruder(int state);

private:
};

#endif
