// The on-screen keyboard in its modes and sheets.
#include "Gallery.h"

#include "classBase/TextLanguages/TextLanguages.h"
#include "keyboard/CKeyBoard.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QMetaObject>

namespace {

// Invokes the slot by its bare name, without parentheses, so it must match the declared name
// exactly. The direct connection runs the slot before this returns, so a shot can follow at once.
void press(CKeyBoard &kb, const char *slot)
{
    QMetaObject::invokeMethod(&kb, slot, Qt::DirectConnection);
}

}  // namespace

// Every block starts with a new keyboard, so neither mode nor typed text passes from one to the
// next. No language is set here: the labels come from whichever texts are loaded at the time.
void shootKeyboard(Gallery &gallery)
{
    {
        CKeyBoard kb;
        kb.needInputAllKey();
        kb.setLabelText(Capitals::of(g_TextManager[T_SERVERADDRESS]) + QLatin1Char(':'));
        kb.setInputStr(QStringLiteral("proxy.example.com"), false);
        gallery.shootScene(QStringLiteral("keyboard-letters"), kb.scene());
        press(kb, "slot_change");
        gallery.shootScene(QStringLiteral("keyboard-capitals"), kb.scene());
        // Pressed a second time without a shot, so the symbols are not opened straight from the
        // state shown as capitals.
        press(kb, "slot_change");
        press(kb, "slot_secondSheet");
        gallery.shootScene(QStringLiteral("keyboard-symbols"), kb.scene());
        // Address mode is switched on before finish is pressed. "192.168.1" has three groups where
        // an IPv4 address needs four.
        kb.setIsIpAddress(true);
        kb.setInputStr(QStringLiteral("192.168.1"), false);
        press(kb, "slot_finish");
        gallery.shootScene(QStringLiteral("keyboard-invalid-address"), kb.scene());
    }
    {
        CKeyBoard kb;
        kb.needInputAllKey();
        kb.setLabelText(Capitals::of(g_TextManager[T_USER_NAME]) + QLatin1Char(':'));
        // The finger lands at x = 79 + 280 + 33 = 392. The point is fixed and not read from a key,
        // so it must be changed along with the keyboard's layout.
        gallery.shootScenePressed(QStringLiteral("keyboard-key-pressed"), kb.scene(), QPointF(79 + 70 * 4 + 33, 247));
    }
    {
        CKeyBoard kb;
        kb.slot_setSSID(QStringLiteral("Workshop"));
        kb.needInputAllKey();
        kb.setIsInputPass(true);
        kb.setInputStr(QStringLiteral("tolvan2"), true);
        gallery.shootScene(QStringLiteral("keyboard-password"), kb.scene());
    }
    {
        CKeyBoard kb;
        kb.needInputServer();
        kb.setLabelText(Capitals::of(g_TextManager[T_SERVERADDRESS]) + QLatin1Char(':'));
        kb.setIpAddress(QString());
        // Spells 192, 168, 1 and 2. The next key is pressed only after the single digit 1; nothing
        // is pressed between the two three-digit groups.
        for (const char *digit : {"slot_btnNum1", "slot_btnNum9", "slot_btnNum2", "slot_btnNum1", "slot_btnNum6",
                                  "slot_btnNum8", "slot_btnNum1", "slot_btnAddressNext", "slot_btnNum2"})
            press(kb, digit);
        gallery.shootScene(QStringLiteral("keyboard-address"), kb.scene());
        // Steps back, deletes, then types 256, one more than the 255 an address group can hold.
        press(kb, "slot_btnAddressFront");
        press(kb, "slot_btnDelete");
        for (const char *digit : {"slot_btnNum2", "slot_btnNum5", "slot_btnNum6"})
            press(kb, digit);
        press(kb, "slot_btnTypeNext");
        gallery.shootScene(QStringLiteral("keyboard-address-invalid"), kb.scene());
    }
    {
        CKeyBoard kb;
        kb.needInputPort();
        kb.setLabelText(Capitals::of(g_TextManager[T_PORT_NUMBER]) + QLatin1Char(':'));
        kb.setInputPortDoneText();
        for (const char *digit : {"slot_btnNum8", "slot_btnNum0", "slot_btnNum8", "slot_btnNum0"})
            press(kb, digit);
        gallery.shootScene(QStringLiteral("keyboard-number"), kb.scene());
    }
}
