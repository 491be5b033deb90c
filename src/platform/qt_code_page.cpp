/*
 * Maps Windows code-page numbers to Qt's named converters "windows-N" and keeps one shared
 * converter per number requested.
 */
#include "platform/qt_code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace veltro {
namespace {
QByteArray CodecName(int codePage) {
    return "windows-" + QByteArray::number(codePage);
}
}  // namespace

QtCodePageConverter::QtCodePageConverter(int codePage) : codePage_(codePage), name_(CodecName(codePage)) {
    // When Qt knows no converter for the name, this one stands for the default code page, and
    // CodePage() reports that page rather than the number asked for.
    if (!QStringDecoder(name_.constData()).isValid()) {
        codePage_ = kDefaultCodePage;
        name_ = CodecName(kDefaultCodePage);
    }
}

std::string QtCodePageConverter::ToUtf8(std::string_view bytes) const {
    QStringDecoder decoder(name_.constData());
    const QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return text.toStdString();
}

std::string QtCodePageConverter::FromUtf8(std::string_view text) const {
    QStringEncoder encoder(name_.constData());
    const QByteArray bytes = encoder(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return bytes.toStdString();
}

std::shared_ptr<const CodePageConverter> QtCodePages::ForCodePage(int codePage) const {
    auto found = converters_.find(codePage);
    // The cache is keyed by the number requested, so an unknown number gets its own entry holding
    // a default-page converter.
    if (found == converters_.end())
        found = converters_.emplace(codePage, std::make_shared<QtCodePageConverter>(codePage)).first;
    return found->second;
}

}  // namespace veltro
