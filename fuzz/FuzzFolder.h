// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace korvid::fuzz {

// A folder of this fuzzing process for the files a harness writes: in memory (/dev/shm) where
// there is one, as the same files are written again on every input.
inline const std::string& FuzzFolder() {
    static const std::string folder = [] {
        const std::string base =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
        std::string pattern = base + "/korvid-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    return folder;
}

} // namespace korvid::fuzz
