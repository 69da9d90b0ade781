// The widget kit on pages of its own: every kind of button, text fields and
// z-buttons, job entries, pictures and progress rings.
#include "Gallery.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/FileButtonBase/FileButtonBase.h"
#include "classBase/InitialClasses/KernoParamter.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/PicShow/PicShow.h"
#include "classBase/ShapeBase/ShapeBase.h"
#include "classBase/TextWidgets/TextWidgets.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "tool/assistantFuncs.h"

#include <QGraphicsScene>
#include <QLinearGradient>
#include <QPainter>

namespace {

// Shared by the build button and the rounded z-button, so both pages change together.
const QColor kTeal("#11a19c");

// A caption of the gallery itself, small and grey.
TextWidgets *note(QGraphicsScene *scene, const QString &text, qreal x, qreal y, qreal width = 200)
{
    auto *t = new TextWidgets();
    // The field is centred on the item's origin, so x and y give the middle of the caption: a
    // width of 300 at x = 640 covers 490 to 790.
    t->setFieldRectF(QRectF(-width / 2, -14, width, 28));
    t->setFontSize(9);
    t->setFontColor(QColor("#8a9499"));
    t->setFiledBackGroundColor(Qt::transparent);
    t->setText(text, false);
    t->setPos(x, y);
    // The scene takes ownership, so the returned pointer is good only until the scene is deleted.
    scene->addItem(t);
    return t;
}

// A stand-in job thumbnail: a printed part on the build plate.
QPixmap thumbnail(int w, int h)
{
    QPixmap pix(w, h);
    pix.fill(QColor("#dfe3e5"));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor("#f7f8f8"));
    g.setColorAt(1, QColor("#c9cfd2"));
    p.fillRect(pix.rect(), g);
    // All three faces are built from cx, base and s. For 120 x 90, cx is 60, base 72 and s 25.2,
    // so the block reaches from y = 21.6 to 72 and from x = 29.76 to 90.24. Its size follows the
    // height alone: it is 0.672 h wide, and a narrower pixmap would cut it off.
    const qreal cx = w / 2.0, base = h * 0.8, s = h * 0.28;
    QPolygonF top({{cx, base - 2 * s}, {cx + s * 1.2, base - 1.5 * s}, {cx, base - s}, {cx - s * 1.2, base - 1.5 * s}});
    QPolygonF left({{cx - s * 1.2, base - 1.5 * s}, {cx, base - s}, {cx, base}, {cx - s * 1.2, base - 0.5 * s}});
    QPolygonF right({{cx + s * 1.2, base - 1.5 * s}, {cx, base - s}, {cx, base}, {cx + s * 1.2, base - 0.5 * s}});
    // Without a pen the faces meet along their shared edges with no outline; the three shades,
    // lightest on top, set them apart.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#f39200"));
    p.drawPolygon(top);
    p.setBrush(QColor("#c77700"));
    p.drawPolygon(left);
    p.setBrush(QColor("#a86400"));
    p.drawPolygon(right);
    return pix;
}

// The caller owns the scene and deletes it after its last shot, which also frees the items added
// to it.
QGraphicsScene *newPage()
{
    auto *scene = new QGraphicsScene(sceneRect);
    scene->setBackgroundBrush(Qt::white);
    return scene;
}

// All kinds of button stand on one scene, which is shot once at rest and then four times with a
// finger down. The press is released after each picture, so the next one starts without it. A
// visitor gets only the shot at rest.
void shootButtons(Gallery &gallery)
{
    QGraphicsScene *scene = newPage();

    auto *build = new ButtonBase(QStringLiteral("build"));
    build->setButtonRectF(KernoParamter().blueBntRect());
    build->changeButtonColor(kTeal);
    build->setFontColor(Qt::white);
    build->changeButtonName(QStringLiteral("build"), true);
    build->setPos(120, 70);
    scene->addItem(build);
    note(scene, QStringLiteral("kind 0: text, rounded"), 120, 130);

    auto *off = new ButtonBase(QStringLiteral("cancel"));
    off->setButtonRectF(KernoParamter().blueBntRect());
    off->changeButtonColor(QColor("#5f696d"));
    off->setFontColor(Qt::white);
    off->changeButtonName(QStringLiteral("cancel"), true);
    // Colours and caption are set just as for the build button, so the two can be compared side by
    // side, with switching off as the added difference.
    off->enable(false);
    off->setPos(320, 70);
    scene->addItem(off);
    note(scene, QStringLiteral("kind 0, switched off"), 320, 130);

    // This constructor is given a kind but no text; the caption comes from changeButtonName below.
    auto *plain = new ButtonBase(3);
    plain->setButtonRectF(KernoParamter().blueBntRectLittle());
    plain->changeButtonColor(QColor("#e85c58"));
    plain->setFontColor(Qt::white);
    plain->changeButtonName(QStringLiteral("stop"), true);
    plain->setPos(500, 70);
    scene->addItem(plain);
    note(scene, QStringLiteral("kind 3: text, plain"), 500, 130);

    // The leading number is read according to the overload: 1 with a text gives the row captioned
    // kind 4, while 0 or 1 with a pixmap gives the cards captioned kind 2.
    auto *row = new ButtonBase(1, QStringLiteral("WIFI NETWORK \"WORKSHOP\""));
    // The row reaches from x = 440 to 840 on the page. Text starting at -190 is 10 in from its
    // left edge, at 450.
    row->setButtonRectF(QRectF(-200, -25, 400, 50));
    row->changeButtonColor(QColor("#eef0f1"));
    row->setRectFlameColor(QColor("#d3d3d4"));
    row->setPos(640, 200);
    row->setFontSize(16);
    row->changeButtonName(QStringLiteral("wifi network \"workshop\""), true);
    scene->addItem(row);
    note(scene, QStringLiteral("kind 4: text row (text from x = -190)"), 640, 240, 300);

    // The second argument is false for the pictures captioned as round and true for the plain
    // warning icon further down.
    auto *home = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntHome.bmp")), false, 1.52);
    home->setPos(60, 215);
    scene->addItem(home);
    auto *back = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1.52);
    back->setPos(140, 215);
    scene->addItem(back);
    note(scene, QStringLiteral("kind 1: round pictures"), 100, 300, 170);

    auto *tipped = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/num5.bmp")), false, 1.5);
    tipped->addTextTip(QStringLiteral("tip"), QSizeF(0, 62), true);
    tipped->setPos(260, 205);
    scene->addItem(tipped);
    note(scene, QStringLiteral("with a text tip"), 260, 300, 130);

    auto *icon = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconWarning.png")), true, 1.5);
    icon->setPos(375, 210);
    scene->addItem(icon);
    note(scene, QStringLiteral("plain picture"), 375, 300, 110);

    // The name is made long on purpose, to bring out the ellipsis; the second card has a short one
    // for comparison.
    auto *card = new ButtonBase(0, thumbnail(120, 90), QStringLiteral("calibration_cube_with_long_name.g3tolv"));
    card->setButtonPixZoom(1);
    card->setPos(90, 370);
    scene->addItem(card);
    note(scene, QStringLiteral("kind 2: caption cards, a long caption cut with an ellipsis"), 700, 400, 300);

    auto *card2 = new ButtonBase(1, thumbnail(120, 90), QStringLiteral("vase.gcode"));
    card2->setButtonPixZoom(1);
    card2->setPos(330, 370);
    scene->addItem(card2);

    gallery.shootScene(QStringLiteral("kit-buttons"), scene);
    // The finger points here and below repeat the setPos values of the build button, the home
    // picture, the first card and the switched-off button. If one of those moves, its point has to
    // move too, or the press misses it.
    gallery.shootScenePressed(QStringLiteral("kit-buttons-pressed-text"), scene, QPointF(120, 70));
    gallery.shootScenePressed(QStringLiteral("kit-buttons-pressed-round"), scene, QPointF(60, 215));
    gallery.shootScenePressed(QStringLiteral("kit-buttons-pressed-card"), scene, QPointF(90, 370));
    gallery.shootScenePressed(QStringLiteral("kit-buttons-pressed-off"), scene, QPointF(320, 70));
    delete scene;
}

// Text fields stand in the upper half and z-buttons in the lower, all on one scene that owns them
// and is deleted at the end.
void shootTexts(Gallery &gallery)
{
    QGraphicsScene *scene = newPage();

    auto *wrapped = new TextWidgets();
    wrapped->setFieldRectF(QRectF(-130, -70, 260, 140));
    wrapped->setFiledBackGroundColor(QColor("#eef0f1"));
    wrapped->setFontSize(16);
    wrapped->setText(QStringLiteral("words are packed into the width of the field"), true);
    wrapped->setPos(150, 100);
    scene->addItem(wrapped);
    note(scene, QStringLiteral("words packed into 260 px"), 150, 185);

    auto *lines = new TextWidgets();
    lines->setFieldRectF(QRectF(-130, -70, 260, 140));
    lines->setFiledBackGroundColor(QColor("#eef0f1"));
    lines->setFiledFlameColor(QColor("#5E686D"));
    lines->setFontSize(16);
    // Split at its semicolons, the text gives an empty piece, "caution." and "door is open.", so a
    // leading semicolon is covered as well.
    lines->setText(QStringLiteral(";caution.;door is open."), true);
    lines->setPos(427, 100);
    scene->addItem(lines);
    note(scene, QStringLiteral("a semicolon breaks lines, framed"), 427, 185);

    const TextWidgets::AlignmentText aligns[] = {TextWidgets::AlignmentText_left, TextWidgets::AlignmentText_right};
    for (int i = 0; i < 2; ++i) {
        auto *t = new TextWidgets();
        t->setFieldRectF(QRectF(-120, -30, 240, 60));
        t->setFiledBackGroundColor(QColor("#eef0f1"));
        t->setFontSize(14);
        t->setOrderAlignment(aligns[i]);
        t->setText(QStringLiteral("nozzle;200 c"), true);
        // The fields are 60 high and centred at y = 60 and 150, so they cover 30 to 90 and 120 to
        // 180 and leave 30 between them.
        t->setPos(700, 60 + 90 * i);
        scene->addItem(t);
    }
    note(scene, QStringLiteral("left and right aligned"), 700, 185);

    auto *round = new ZButtonBase(QStringLiteral("accept"), true);
    // The offsets are half of 217 and, rounded, of 98.33, which puts the middle of the button at
    // its position; the press at (150, 320) relies on that.
    round->setFieldRectF(QRectF(-108.5, -49.17, 217, 98.33));
    round->setFiledBackGroundColor(kTeal);
    // The frame takes the fill's colour so that it does not stand out, unlike the framed text
    // field above.
    round->setFiledFlameColor(kTeal);
    round->setFontColor(Qt::white);
    round->setFontSize(24);
    round->setText(QStringLiteral("accept"), true);
    round->setPos(150, 320);
    scene->addItem(round);
    note(scene, QStringLiteral("z-button, rounded"), 150, 390);

    // Same size and font as the rounded one; the false here is what asks for plain corners.
    auto *flat = new ZButtonBase(QStringLiteral("retry"), false);
    flat->setFieldRectF(QRectF(-108.5, -49.17, 217, 98.33));
    flat->setFiledBackGroundColor(QColor("#e85c58"));
    flat->setFiledFlameColor(QColor("#e85c58"));
    flat->setFontColor(Qt::white);
    flat->setFontSize(24);
    flat->setText(QStringLiteral("retry"), true);
    flat->setPos(427, 320);
    scene->addItem(flat);
    note(scene, QStringLiteral("z-button, plain"), 427, 390);

    // Nothing of this item shows in the picture, so its note is the only sign of it.
    auto *shape = new ShapeBase(ShapeBase::Shape_Rect);
    shape->setPos(650, 295);
    scene->addItem(shape);
    note(scene, QStringLiteral("shape item: draws nothing (100 x 50 placeholder)"), 700, 390, 300);

    gallery.shootScene(QStringLiteral("kit-texts"), scene);
    gallery.shootScenePressed(QStringLiteral("kit-texts-pressed-zbutton"), scene, QPointF(150, 320));
    delete scene;
}

void shootFiles(Gallery &gallery)
{
    QGraphicsScene *scene = new QGraphicsScene(sceneRect);
    scene->setBackgroundBrush(Qt::white);
    // The three names are the cases to show: one that fits, one too long, and a null string for an
    // entry without a name. Names and faces are read by the same index, so both arrays need as
    // many elements as the loop has rounds.
    const QString names[] = {QStringLiteral("cube.gcode"), QStringLiteral("a_very_long_name_for_a_print_job_file.g3tolv"),
                             QString()};
    const QString faces[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    for (int i = 0; i < 3; ++i) {
        auto *entry = new FileButtonBase(names[i]);
        entry->setFileFaceStr(faces[i]);
        // Gives x = 167, 427 and 687. The pressed shot's finger at (427, 200) is therefore on the
        // middle entry, the one with the long name.
        entry->setPos(167 + 260 * i, 200);
        scene->addItem(entry);
    }
    note(scene, QStringLiteral("job entries: short name, name cut with \"...\", no name"), 427, 400, 500);
    gallery.shootScene(QStringLiteral("kit-file-entries"), scene);
    gallery.shootScenePressed(QStringLiteral("kit-file-entries-pressed"), scene, QPointF(427, 200));
    delete scene;
}

void shootPicturesAndRings(Gallery &gallery)
{
    QGraphicsScene *scene = newPage();
    QPixmap thumb = thumbnail(160, 120);

    auto *plainPic = new PicShow(thumb);
    plainPic->changePix(thumb);
    // These are widgets, not items: addWidget embeds each in a proxy that the scene owns, and
    // moving the widget moves the proxy. It must have no parent widget when added. Positions here
    // are top left corners, where the buttons and texts use centres.
    scene->addWidget(plainPic);
    plainPic->move(20, 20);
    note(scene, QStringLiteral("picture 160 x 120"), 100, 160);

    auto *small = new PicShow(thumb);
    // The note at x = 250 is the middle of a picture 80 wide, half of 160, that starts at 210.
    small->setPixZoom(2);
    small->changePix(thumb);
    scene->addWidget(small);
    small->move(210, 50);
    note(scene, QStringLiteral("zoom 2"), 250, 160);

    auto *photo = new PicShow(1, thumb);
    photo->changePix(thumb);
    scene->addWidget(photo);
    photo->move(320, 5);
    note(scene, QStringLiteral("round photo"), 420, 220);

    // Against the maximum of 30 these are empty, a quarter, half and full, and 45 to show what a
    // value past the maximum looks like.
    const float values[] = {0, 7.5f, 15, 30, 45};
    for (int i = 0; i < 5; ++i) {
        auto *ring = new myAroundBar(120, 120);
        ring->setMax(30);
        ring->setCirclePenSize(4);
        ring->setProgressPenSize(8);
        ring->setAroundColor(QColor(36, 14, 132));
        ring->setValue(values[i]);
        scene->addWidget(ring);
        // The rings start at x = 20, 185, 350, 515 and 680, and the last ends at 810. Each note's
        // x is the ring's left edge plus 65, half its width of 130.
        ring->setGeometry(20 + 165 * i, 260, 130, 130);
        note(scene, QStringLiteral("%1 of 30").arg(values[i]), 85 + 165 * i, 410);
    }
    gallery.shootScene(QStringLiteral("kit-pictures-and-rings"), scene);
    delete scene;
}

}  // namespace

// Each part makes and deletes its own scene, so they can run in any order. The captions are fixed
// strings and not entries of the text table, so no language is set.
void shootWidgetKit(Gallery &gallery)
{
    shootButtons(gallery);
    shootTexts(gallery);
    shootFiles(gallery);
    shootPicturesAndRings(gallery);
}
