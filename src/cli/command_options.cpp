/*
 * Reads command-line options into callbacks, and takes the link options --port, --baud and --model
 * into LinkOptions.
 */
#include "cli/command_options.h"

namespace veltro::cli {

bool ReadOptions(const QStringList& arguments, int first, const FlagOption& flag,
                 const ValuedOption& valued) {
    for (int i = first; i < arguments.size(); ++i) {
        if (flag && flag(arguments[i]))
            continue;
        // An argument that the flag callback does not take must have a value after it, and the
        // valued callback must accept it. For "--port COM1 --x", "--x" has no value and fails;
        // when a value is accepted, ++i skips past it.
        if (i + 1 >= arguments.size() || !valued(arguments[i], arguments[i + 1]))
            return false;
        ++i;
    }
    return true;
}

bool TakeLinkOption(const QString& option, const QString& value, LinkOptions& link) {
    if (option == "--port") {
        link.Port = value;
        return true;
    }
    if (option == "--baud") {
        bool ok = false;
        link.Baud = value.toInt(&ok);
        return ok && link.Baud > 0;
    }
    if (option == "--model") {
        link.Model = value.toStdString();
        return true;
    }
    return false;
}

}  // namespace veltro::cli
