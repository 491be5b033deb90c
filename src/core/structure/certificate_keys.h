#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veltro {

// Certificate programs store the filled-in values of national installation certificates inside the item
// blocks of a project file, one "key: value" line each. This program keeps none of them, but must recognise
// them to pass them over. Keys of table rows carry the row number between the key and the colon.
struct CertificateKeyFamily {
    std::string Name;
    std::vector<std::string> Keys;
    // The file versions whose item blocks may carry this family's lines.
    std::vector<int32_t> Versions;
};

// Every family with its keys written out, in table order.
std::span<const CertificateKeyFamily> CertificateKeyFamilies();

// Whether line is a certificate value line in a file of this version: it begins with a key of a family
// that files of the version may carry.
bool IsCertificateLine(std::string_view line, int32_t version);

// Whether line starts a picture block (the bitmap of a general installation report, hex digit pairs up to
// "PictureEnd") in a file of this version.
bool StartsPictureBlock(std::string_view line, int32_t version);

}  // namespace veltro
