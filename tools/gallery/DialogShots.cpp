// Dialog boxes in every style and with every icon, and the dialog pages.
#include "Gallery.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/KernoParamter.h"
#include "classBase/PicShow/myAroundBar.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticks.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "tool/assistantFuncs.h"

#include <QGraphicsScene>
#include <QMetaEnum>

namespace {

// A page for a box to cover: a title band and two buttons.
QGraphicsScene *pageBehind()
{
    // The caller owns the scene and must delete it; the scene owns the two buttons and deletes
    // them with itself.
    auto *scene = new QGraphicsScene(sceneRect);
    scene->setBackgroundBrush(Qt::white);
    for (int i = 0; i < 2; ++i) {
        auto *b = new ButtonBase(QStringLiteral("page"));
        b->setButtonRectF(KernoParamter().blueBntRect());
        b->changeButtonColor(QColor("#11a19c"));
        b->setFontColor(Qt::white);
        b->changeButtonName(i ? QStringLiteral("tools") : QStringLiteral("build"), true);
        // The buttons land at x 250 and 604, side by side at one height.
        b->setPos(250 + 354 * i, 240);
        scene->addItem(b);
    }
    return scene;
}

// Gives the enumerator's name for use in a file name. The switch has no default, so a compiler
// that checks enums can warn when a style is added; the question mark is for a value outside the
// enum.
const char *styleName(TipStyle s)
{
    switch (s) {
    case Empty: return "Empty";
    case No_ButtonAndLable: return "No_ButtonAndLable";
    case One_Button: return "One_Button";
    case Two_Button: return "Two_Button";
    }
    return "?";
}

// Works like styleName, for the icons.
const char *iconName(TipIconStyle i)
{
    switch (i) {
    case IconEmpty: return "IconEmpty";
    case Icon_Ok: return "Icon_Ok";
    case Icon_Tip: return "Icon_Tip";
    case Icon_Warning: return "Icon_Warning";
    case Icon_Error: return "Icon_Error";
    case Icon_Ask: return "Icon_Ask";
    }
    return "?";
}

// Gives a box its message and the usual captions. Callers that want other captions set them after
// this call, since it would overwrite them.
void fillBox(WarnSticksTip *box, const QString &message)
{
    // The message item may be null, so it is tested before use; such a box is shot without its
    // message.
    if (box->backGround()) {
        box->backGround()->yValueAdjust(-0.6);
        box->backGround()->setFontSize(26);
        box->backGround()->setText(message, true);
    }
    // All three captions are set whatever the style, so callers need not know which buttons a box
    // has.
    box->setButton(g_TipTextManager[TIP_ACCEPT]);
    box->setButtonLeft(g_TipTextManager[TIP_YES]);
    box->setButtonRight(g_TipTextManager[TIP_NO]);
}

void shootBoxes(Gallery &gallery)
{
    const TipStyle styles[] = {Empty, No_ButtonAndLable, One_Button, Two_Button};
    for (TipStyle s : styles) {
        QGraphicsScene *scene = pageBehind();
        auto *box = new WarnSticksTip(s, Icon_Tip, Cancel);
        fillBox(box, g_TipTextManager[TIP_FACTORYRET_BACKG]);
        scene->addItem(box->tipHost());
        gallery.shootScene(QStringLiteral("dialogbox-style-") + QLatin1String(styleName(s)), scene);
        // The box goes before the scene. A scene deletes the items still in it, so the other order
        // would take away the tip's host while the box still exists.
        delete box;
        delete scene;
    }
    {
        QGraphicsScene *scene = pageBehind();
        auto *box = new WarnSticksTip(Two_Button, Icon_Ask, Cancel);
        fillBox(box, g_TipTextManager[TIP_UP_BACKG]);
        // The third button has to be added before threeButton() is used below. Later and Restart
        // replace the Yes and No that fillBox has just set.
        box->addThreeButton();
        box->setButtonLeft(g_TipTextManager[TIP_LATER]);
        box->setButtonRight(g_TipTextManager[TIP_RESTART]);
        box->threeButton()->setText(g_TipTextManager[TIP_CANCEL], true);
        scene->addItem(box->tipHost());
        gallery.shootScene(QStringLiteral("dialogbox-three-buttons"), scene);
        delete box;
        delete scene;
    }
    {
        QGraphicsScene *scene = pageBehind();
        auto *box = new WarnSticksTip(Two_Button, Icon_Ask, Cancel);
        fillBox(box, g_TipTextManager[TIP_GETNEWTOKEN_BACKG]);
        // Turns a two-button box into one with a single middle button: the left one moves, the
        // right one is hidden, and the left caption changes from Yes to Accept.
        box->mvLeftToMiddle();
        box->bButtonRight()->hide();
        box->setButtonLeft(g_TipTextManager[TIP_ACCEPT]);
        scene->addItem(box->tipHost());
        gallery.shootScene(QStringLiteral("dialogbox-left-button-in-middle"), scene);
        delete box;
        delete scene;
    }
    // A new icon has to be added to this list as well as to iconName, or it is not shot.
    const TipIconStyle icons[] = {IconEmpty, Icon_Ok, Icon_Tip, Icon_Warning, Icon_Error, Icon_Ask};
    for (TipIconStyle i : icons) {
        QGraphicsScene *scene = pageBehind();
        auto *box = new WarnSticksTip(One_Button, i, Cancel);
        fillBox(box, g_TipTextManager[TIP_DOOROPEN_BACKG]);
        scene->addItem(box->tipHost());
        gallery.shootScene(QStringLiteral("dialogbox-icon-") + QLatin1String(iconName(i)), scene);
        delete box;
        delete scene;
    }
    // The label bar is a coloured line: its text stays under the white panel
    // (no page shows the bar); the layout check has no caption to judge here.
    for (const QString &label : {QStringLiteral("warning!"), g_TipTextManager[TIP_NOTICE_LABEL]}) {
        // On a visiting run this leaves at the first label, so neither of the two boxes is built.
        if (gallery.isVisiting())
            break;
        QGraphicsScene *scene = pageBehind();
        auto *box = new WarnSticksTip(One_Button, Icon_Warning, Cancel);
        fillBox(box, g_TipTextManager[TIP_FILAMENTOUT_BACKG]);
        box->setLabel(label);
        box->lable()->show();
        scene->addItem(box->tipHost());
        // The file name follows from the text: the literal warning is tagged red, the notice label
        // blue.
        gallery.shootScene(QStringLiteral("dialogbox-label-") + (label == QLatin1String("warning!") ? "red" : "blue"),
                           scene);
        delete box;
        delete scene;
    }
}

// Shoots the dialogs that are pages of their own and bring their own scene. Each lives in a block
// or a loop round and is gone before the next is built.
void shootDialogPages(Gallery &gallery)
{
    {
        WarnSticks dialog;
        dialog.addWarnTips(g_TipTextManager[TIP_PREPARING_TOBUILD]);
        gallery.shootScene(QStringLiteral("dialog-progress-message"), dialog.scene());
        // The message is emptied before the ring is turned on, as both shots use the same dialog.
        dialog.addWarnTips(QString());
        dialog.showProgress(true);
        dialog.aroundBar()->setValue(12);
        gallery.shootScene(QStringLiteral("dialog-progress-ring"), dialog.scene());
    }
    {
        WarnSticks dialog(One_Button);
        dialog.addWarnTips(g_TipTextManager[TIP_CONNECT_TOETHERNET]);
        dialog.setButtonText(g_TipTextManager[TIP_ACCEPT]);
        gallery.shootScene(QStringLiteral("dialog-notice-one-button"), dialog.scene());
        // The press point works out to (432, 420.83). It is a fixed position, not one asked of the
        // button, so it has to follow if the button is moved.
        gallery.shootScenePressed(QStringLiteral("dialog-notice-one-button-pressed"), dialog.scene(),
                                  QPointF(427 + 5, 270 + 150.83));
    }
    {
        WarnSticks dialog(Two_Button);
        dialog.addWarnTips(g_TipTextManager[TIP_FACTORYRET_BACKG]);
        dialog.setButtonLeftText(g_TipTextManager[TIP_YES]);
        dialog.setButtonRightText(g_TipTextManager[TIP_NO]);
        gallery.shootScene(QStringLiteral("dialog-question-two-buttons"), dialog.scene());
    }
    {
        // No texts are set here, unlike in the dialogs above: the picture shows what the
        // constructor arguments alone produce.
        WarnSticks dialog(Two_Button, Icon_Warning, Later);
        gallery.shootScene(QStringLiteral("dialog-invalid-password"), dialog.scene());
    }
    // The number picks the dialog through the third constructor argument and also goes into the
    // file name. Two shots a round and one extra in the first make seven pictures.
    for (int n = 1; n <= 3; ++n) {
        WarnSticks dialog(One_Button, Icon_Ok, n);
        // Both buttons are hidden before the first shot of the round, so they are absent from the
        // later ones too.
        dialog.wifisuccess()->aButton()->hide();
        dialog.wifisuccess()->closeDialog()->hide();
        dialog.showHaveBackGround();
        gallery.shootScene(QStringLiteral("dialog-first-start-%1").arg(n), dialog.scene());
        dialog.showNotHaveBackGround();
        gallery.shootScene(QStringLiteral("dialog-first-start-%1-on-white").arg(n), dialog.scene());
        if (n == 1) {
            // Comes after the switch to no background, so this extra picture is taken in that
            // state as well.
            dialog.isShowNextNotEnable(false);
            gallery.shootScene(QStringLiteral("dialog-first-start-1-next-off"), dialog.scene());
        }
    }
}

}  // namespace

// Sets no language of its own: the captions come out in whichever one is loaded when this is
// called.
void shootDialogs(Gallery &gallery)
{
    shootBoxes(gallery);
    shootDialogPages(gallery);
}
