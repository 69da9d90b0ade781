#include "sparkCloud/SparkObj.h"


#include <QGraphicsScene>

SparkObj::SparkObj()
{
}

SparkObj::~SparkObj()
{
}
