#include "webConsole/ChatDaemon.h"


#include <QGraphicsScene>

ChatDaemon::ChatDaemon()
{
}

ChatDaemon::~ChatDaemon()
{
}

void ChatDaemon::setGetFileIsOver()
{
}

void ChatDaemon::getPreHeat_msg_for_bed(int state)
{
}

void ChatDaemon::getPreHeat_msg_for_extruder(int state)
{
}
