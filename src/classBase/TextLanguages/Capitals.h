#ifndef CAPITALS_H
#define CAPITALS_H

#include "classBase/InitialClasses/LocaleEnums.h"

#include <QString>

// Every caption the panel shows in capitals is set in capitals here, by the
// rules of the language it is written in, never by a bare QString::toUpper:
//  - Greek capitals carry no accents (ΈΡΓΑ reads ΕΡΓΑ, εκτύπωση ΕΚΤΥΠΩΣΗ);
//    a dialytika stays, and an ι or υ after an accented vowel takes one, as
//    the accent kept the two apart (τσάι: ΤΣΑΪ, παϊδάκια: ΠΑΪΔΑΚΙΑ); the
//    word ή ("or") alone keeps its accent, or it would read as the article;
//  - Turkish upper-cases i to İ and ı to I;
//  - German writes ß as SS;
//  - every other language upper-cases as its QLocale does.
// Only Greek letters lose their accents: a Latin name inside a Greek text
// keeps its own.
namespace Capitals {

// In the UI language.
QString of(const QString &text);
QString of(const QString &text, LanguageManager language);

// The UI language: set where the text tables are loaded (English until
// then), so a caption is set by the rules of the language it is written in.
void setLanguage(LanguageManager language);
LanguageManager language();

}  // namespace Capitals

#endif
