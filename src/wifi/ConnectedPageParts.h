#ifndef CONNECTEDPAGEPARTS_H
#define CONNECTEDPAGEPARTS_H

#include "classBase/InitialClasses/LocaleEnums.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class WarnSticksTip;

// The parts the three connection details pages (Wi-Fi, proxy, static
// address) share: the same panels, close icon, buttons, text lines and the
// "are you sure ?" box, so the three look alike in every language.
namespace ConnectedPageParts {

// The two panels and the close icon on a scene of the page rectangle.
void buildBackground(QGraphicsScene *scene, QGroupBox **upper, QGroupBox **lower, ButtonBase **close);
// An accept / disable / edit button: white text on the page's green.
ButtonBase *actionButton(QGraphicsScene *scene, const QString &caption, const QString &name, int fontSize,
                         qreal x, qreal y);
// A text line that takes no touch, its rect fitted to its text.
ButtonBase *textLine(QGraphicsScene *scene, const QString &name, int fontSize, qreal x, qreal y);
void setLine(ButtonBase *line, const QString &text);
// The confirmation box, its host in the scene and hidden.
WarnSticksTip *sureBox(QGraphicsScene *scene);
// Greys a button out (touch off) or gives it back its green.
void setGreyed(ButtonBase *button, bool greyed);
// Removes the box's host from the scene and deletes box and scene.
void destroy(QGraphicsScene *scene, WarnSticksTip *box);

// Font sizes of the buttons by language (Wi-Fi page: wifiPage true).
int acceptSize(LanguageManager l, bool wifiPage);
int disableSize(LanguageManager l, bool proxyPage);
int editSize(LanguageManager l);

}  // namespace ConnectedPageParts

#endif
