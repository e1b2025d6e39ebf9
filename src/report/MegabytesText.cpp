// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/MegabytesText.h"

#include "crt/CrtPrint.h"

namespace korvid {

// Divides by two to the tenth, so 1536 gives "1.500 MB".
std::string MegabytesText(std::int64_t kb) {
    return crt::FixedOfBinaryFraction(kb, 10, 3) + " MB";
}

} // namespace korvid
