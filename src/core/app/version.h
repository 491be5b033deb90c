#pragma once

namespace veltro {

// The main window's title when no document is active: the program's name and two blanks. The About box,
// the byte traces and `veltro-cli --version` show the name without the blanks.
inline constexpr const char* kApplicationTitle = "Veltro - PRO  ";
// The program's version, shown with its name.
inline constexpr const char* kVersionText = "11.10";

}  // namespace veltro
