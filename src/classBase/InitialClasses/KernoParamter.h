#ifndef KERNOPARAMTER_H
#define KERNOPARAMTER_H

#include <QColor>
#include <QFont>
#include <QRectF>

// The shared look of the pages: brand colours, standard button rectangles and
// a font of the language's family. Pages make one on the stack; it holds nothing.
class KernoParamter
{
public:
    KernoParamter() = default;
    ~KernoParamter() = default;

    QColor gray() const;
    QColor blue() const;
    QColor newBlue() const;
    QColor noColor() const;

    // The standard and the small button, centred on their position.
    QRectF blueBntRect() const;
    QRectF blueBntRectLittle() const;
    // A full-width band of `lines` 30-pixel lines, centred vertically.
    QRectF blueBntLongline(int lines) const;

    QFont font_arquitectaMedium(int pointSize) const;
};

#endif
