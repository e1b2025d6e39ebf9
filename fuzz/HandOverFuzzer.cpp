// What another process may send on the window's local socket: the reader never takes a path a
// drop could not have given (relative, with a zero byte, over the bound), and a message it takes
// is exactly what the writer makes of that path.
#include "HandOver.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using korvid::app::HandOverRead;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const HandOverRead read = korvid::app::ReadHandOver(bytes);
    if (read.state != HandOverRead::State::Done)
        return 0;
    const auto& path = read.handOver.reportPath;
    if (path && (path->empty() || path->front() != '/' || path->size() > korvid::app::kMaxHandOverPath ||
                 path->find('\0') != std::string::npos))
        std::abort();
    const auto again = korvid::app::EncodeHandOver(read.handOver);
    if (!again || read.used != again->size() || bytes.substr(0, read.used) != *again)
        std::abort();
    return 0;
}
