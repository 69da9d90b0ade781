/*
 * Builds a list entry from two ZButtonBase faces and keeps them in step. The constructor styles
 * both, fills the name line and wires the large face's press and release. A press is passed on as
 * the entry's own signal and then hides the name line; a release passes on and shows it again. The
 * full name stays in m_filename, while the line shows a cut copy.
 */
#include "classBase/FileButtonBase/FileButtonBase.h"
#include "classBase/InitialClasses/SetFontType.h"


#include <QFontMetricsF>
#include <QPen>

namespace {

const QRectF kFaceRect(-105, -75, 210, 150);
const QRectF kLineRect(-105, -11, 210, 22);
constexpr qreal kNameMargin = 4;

}  // namespace

FileButtonBase::FileButtonBase(QString filename, QGraphicsItem *parent)
    : QObject(nullptr), QGraphicsRectItem(parent), m_fileFace(this), m_lineFace(this)
{
    setPen(QPen(Qt::NoPen));
    const QString family = SetFontType().getArquitectaMedium();

    m_fileFace.setFieldRectF(kFaceRect);
    m_fileFace.setFiledBackGroundColor(Qt::gray);
    m_fileFace.setFiledFlameColor(Qt::gray);
    // White does not read on Qt's gray (2.6:1) even at this size; black does (8:1).
    m_fileFace.setFontColor(Qt::black);
    m_fileFace.setFontFamily(family);
    m_fileFace.setFontSize(30);
    m_fileFace.setOrderAlignment(TextWidgets::AlignmentText_middle);

    m_lineFace.setFieldRectF(kLineRect);
    m_lineFace.setFiledBackGroundColor(Qt::blue);
    m_lineFace.setFiledFlameColor(Qt::blue);
    m_lineFace.setFontColor(Qt::white);
    m_lineFace.setFontFamily(family);
    m_lineFace.setFontSize(16);
    m_lineFace.setOrderAlignment(TextWidgets::AlignmentText_left);
    // A file name is one line: never wrapped over the face nor broken at ';'.
    m_lineFace.setSingleLine(true);
    m_lineFace.setEnabled(false);

    // Must follow the name line's rectangle and font, because setFilename() measures with both.
    setFilename(filename);

    m_fileFace.setPos(0, 0);
    // 75 + 11 + 2 = 88 centres the line there, so it spans 77 to 99 and leaves a gap of 2 below
    // the face.
    m_lineFace.setPos(0, kFaceRect.height() / 2 + kLineRect.height() / 2 + 2);

    connect(&m_fileFace, &ZButtonBase::pressed, this, &FileButtonBase::pressed);
    connect(&m_fileFace, &ZButtonBase::pressed, this, &FileButtonBase::buttonsPressed);
    connect(&m_fileFace, &ZButtonBase::released, this, &FileButtonBase::released);
    connect(&m_fileFace, &ZButtonBase::released, this, &FileButtonBase::buttonsReleased);
}

void FileButtonBase::setFilename(QString filename)
{
    m_filename = filename;
    const QFontMetricsF fm(m_lineFace.textFont());
    // Cut at the width the line is drawn in, the last glyph clear of the edge.
    const qreal room = m_lineFace.width() - kNameMargin;
    const QString dots = QStringLiteral("...");
    QString shown;
    for (const QChar c : filename) {
        // The dots are counted in at each character, so they still fit where the name is cut. If
        // not even the first character fits, the line shows the dots alone.
        if (fm.horizontalAdvance(shown + c + dots) > room) {
            shown += dots;
            break;
        }
        shown += c;
    }
    m_lineFace.setText(shown, false);
}

void FileButtonBase::setFileFaceStr(QString text)
{
    m_fileFace.setText(text, true);
}

void FileButtonBase::buttonsPressed()
{
    m_lineFace.hide();
}

void FileButtonBase::buttonsReleased()
{
    m_lineFace.show();
}

qreal FileButtonBase::width()
{
    return m_fileFace.width();
}

qreal FileButtonBase::height()
{
    return m_fileFace.height() + m_lineFace.height() + 2;
}
