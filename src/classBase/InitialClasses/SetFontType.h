#ifndef SETFONTTYPE_H
#define SETFONTTYPE_H

#include "classBase/InitialClasses/LocaleEnums.h"

#include <QString>

// The font family of the UI language stored in the settings file, read once
// when the object is made. The three getters give the family only: callers
// pick the face through the weight of the font they build.
class SetFontType
{
public:
    SetFontType();

    QString getArquitectaMedium() const;
    QString getArquitectaBook() const;
    QString getArquitectaLight() const;

private:
    QString family() const;

    QString m_language;
    LanguageManager m_languageManager;
};

// The family chosen while the program loads, for the picture widget and the
// print pages; it does not change during the run.
extern QString fontNameChoose;

#endif
