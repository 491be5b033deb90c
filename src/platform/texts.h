#pragma once

#include <QString>

#include "core/base/language.h"

namespace veltro {

// Language texts at the window's edge, as QString. Keys are written as string
// literals in the call (Tr("mmFile_15")) or marked with LangKey in tables, so
// the check of the language files finds them.
inline QString Tr(const char* key) {
    return QString::fromStdString(LangText(std::string_view(key)));
}
inline QString Tr(LangKey key) {
    return QString::fromStdString(LangText(key));
}

}  // namespace veltro
