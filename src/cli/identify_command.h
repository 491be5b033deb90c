#pragma once

#include <QStringList>

namespace veltro::cli {

// identify --port P [--baud B] [--model KEY]: identifies the instrument on port P (a port name or a device
// path) as the model KEY, or by automatic identification when no model is given, and prints its identity
// fields, the edition key and the model key.
int IdentifyCommand(const QStringList& arguments);

}  // namespace veltro::cli
