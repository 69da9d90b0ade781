#include "localDevice/WebServer.h"


#include <QGraphicsScene>

WebServer::WebServer()
{
}

WebServer::~WebServer()
{
}
