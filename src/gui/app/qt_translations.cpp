#include "gui/app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>
#include <utility>

#include "core/base/language.h"

namespace veltro {
namespace {

// The language sections of the program and the locale of Qt's catalogues for them.
constexpr std::array<std::pair<std::string_view, const char*>, 1> kQtLocales = {{{kGermanSection, "de"}}};

}  // namespace

void InstallQtTranslations(std::string_view activeLanguage) {
    const char* locale = nullptr;
    for (const auto& [language, qtLocale] : kQtLocales) {
        if (language == activeLanguage)
            locale = qtLocale;
    }
    if (locale == nullptr || QCoreApplication::instance() == nullptr)
        return;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* catalogue : {"qtbase", "qtserialport"}) {
        // The application owns the translator, so its texts last as long as the program.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QString("%1_%2").arg(catalogue, locale), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

}  // namespace veltro
