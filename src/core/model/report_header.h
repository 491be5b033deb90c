#pragma once

#include <string>
#include <vector>

namespace veltro {

// Who tested, where, the page footer and free comment lines of one document.
struct ReportHeader {
    std::string Operator1, Operator2, Operator3;
    std::string TestSite1, TestSite2, TestSite3;
    std::string Footer;
    std::vector<std::string> Comments;

    bool operator==(const ReportHeader&) const = default;
};

// The four identification texts printed in report headers: a second copy of
// fields of the instrument identification, kept with the document.
struct InstrumentIdentity {
    std::string InstrName, Model, SerialNumber, FirmData;
};

}  // namespace veltro
