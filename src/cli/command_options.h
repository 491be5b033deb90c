#pragma once

#include <QStringList>
#include <functional>
#include <string>

#include "core/link/identity/model_table.h"
#include "core/link/ports/port_settings.h"

namespace veltro::cli {

// Whether a command knows the flag `option` (an option without a value), and takes it.
using FlagOption = std::function<bool(const QString& option)>;
// Whether a command knows `option` and takes `value`, the argument after it.
using ValuedOption = std::function<bool(const QString& option, const QString& value)>;

// Reads the options from arguments[first] on: flags through `flag`, every other option with the argument
// after it as its value through `valued`. False for wrong usage: an unknown option or value, or an option
// without its value.
bool ReadOptions(const QStringList& arguments, int first, const FlagOption& flag, const ValuedOption& valued);

// The instrument a command talks to: --port P, --baud B and --model KEY.
struct LinkOptions {
    QString Port;
    int Baud = kDefaultBaudRate;
    std::string Model{kAutoFindKey};
};

// Takes --port, --baud (a positive number) or --model into `link`; false for any other option or a wrong
// value.
bool TakeLinkOption(const QString& option, const QString& value, LinkOptions& link);

}  // namespace veltro::cli
