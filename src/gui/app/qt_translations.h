#pragma once

#include <string_view>

namespace veltro {

// Loads Qt's own texts (the buttons of message boxes, file dialogs, key names, error texts of Qt and of
// its serial port module) in the chosen language, so a German user answers "Ja" with J. English needs
// none; a language without Qt's catalogues stays with Qt's English.
void InstallQtTranslations(std::string_view activeLanguage);

}  // namespace veltro
