// korvid-count's option reading on arbitrary argument lists (zero bytes separate the arguments).
#include "CountOptions.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    const auto parsed = korvid::cli::ParseCountOptions(arguments);
    if (!parsed.options && parsed.error.empty())
        __builtin_trap();
    return 0;
}
