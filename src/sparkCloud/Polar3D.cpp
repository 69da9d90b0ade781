#include "sparkCloud/Polar3D.h"


#include <QGraphicsScene>

Polar3D::Polar3D()
{
}

Polar3D::~Polar3D()
{
}

bool Polar3D::isConnectPolar()
{
    return false;
}

void Polar3D::setJob(std::string state)
{
}

void Polar3D::ungisterCmd()
{
}
