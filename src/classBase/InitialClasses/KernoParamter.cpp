/*
 * Hands out fixed colours, rectangles and a font as fresh values, with no state behind them.
 */
#include "classBase/InitialClasses/KernoParamter.h"

#include "classBase/InitialClasses/SetFontType.h"

QColor KernoParamter::gray() const
{
    return QColor(103, 105, 101);
}

QColor KernoParamter::blue() const
{
    return QColor(0, 92, 169);
}

QColor KernoParamter::newBlue() const
{
    return QColor(QStringLiteral("#11a19c"));
}

QColor KernoParamter::noColor() const
{
    return QColor(0, 0, 0, 0);
}

QRectF KernoParamter::blueBntRect() const
{
    return QRectF(-87.6, -45.65, 175.2, 91.3);
}

QRectF KernoParamter::blueBntRectLittle() const
{
    return QRectF(-73, -26, 146, 52);
}

QRectF KernoParamter::blueBntLongline(int lines) const
{
    // Two lines give y -30 and height 60, so the band reaches from -30 to 30; across, it runs from
    // -422 to 428.
    return QRectF(-422, -15 * lines, 850, 30 * lines);
}

QFont KernoParamter::font_arquitectaMedium(int pointSize) const
{
    return QFont(SetFontType().getArquitectaMedium(), pointSize);
}
