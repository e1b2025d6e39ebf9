// korvid-count's option reading on arbitrary argument lists (zero bytes separate the arguments).
#include "ArgumentList.h"
#include "CountOptions.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> arguments = korvid::fuzz::ArgumentList(data, size);
    const auto parsed = korvid::cli::ParseCountOptions(arguments);
    if (!parsed.options && parsed.error.empty())
        __builtin_trap();
    return 0;
}
