#ifndef UPDATEFONTS_H
#define UPDATEFONTS_H

// The update tools bring their own copy of the panel's brand faces into the
// font database at start: they run while the main program (which would
// otherwise have loaded them) is down.
namespace UpdateFonts {

// Adds the three Arquitecta faces from the device's font folder, in the order
// Book, Light, Medium; each one that loads becomes the application font at
// 9 points, so with all three the Medium face wins. A face that is missing or
// unreadable is skipped and Qt's default font stays.
void loadArquitecta();

}  // namespace UpdateFonts

#endif
