// SPDX-License-Identifier: GPL-3.0-or-later
// The report suite runs once on each scan path (KORVID_SCAN_PATH); on a path that this processor
// lacks it is skipped as a whole, with exit code 77, rather than failing every scan.
#include "report/wide/ScanPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace {

class ScanPathSkip : public ::testing::Environment {
public:
    void SetUp() override {
        const korvid::wide::ScanPathChoice& chosen = korvid::wide::ChosenScanPath();
        if (chosen.path)
            return;
        std::cout << "skipped: " << chosen.error << "\n";
        std::exit(77);
    }
};

const ::testing::Environment* const kScanPathSkip = ::testing::AddGlobalTestEnvironment(new ScanPathSkip);

} // namespace
