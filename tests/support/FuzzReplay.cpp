// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a libFuzzer harness, built without libFuzzer, on every file of the folders it is given and
// on the cuts of each file that a fuzzer would try first (every length up to 300 bytes, and the
// file without its last bytes): the harnesses' checks in the plain test build, on every machine.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    std::size_t inputs = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& file : std::filesystem::directory_iterator(argv[i])) {
            std::ifstream in(file.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
            for (std::size_t length = 0; length <= bytes.size() && length <= 300; ++length, ++inputs)
                LLVMFuzzerTestOneInput(data, length);
            for (std::size_t cut = 0; cut < 40 && cut < bytes.size(); ++cut, ++inputs)
                LLVMFuzzerTestOneInput(data, bytes.size() - cut);
        }
    }
    std::printf("%zu inputs, no finding\n", inputs);
    return 0;
}
