// SPDX-License-Identifier: GPL-3.0-or-later
// What another process may send on the window's local socket: the reader never takes a path a
// drop could not have given (relative, with a zero byte, over the bound), and a message it takes
// is exactly what the writer makes of that path. The same bytes as a report path on a later start's
// command line: a message made of it carries that path, made absolute.
#include "app/instance/HandOver.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void CheckMessageOfCommandLinePath(const std::string& path) {
    using korvid::app::HandOverMessage;
    const std::string folder = "/home/u";
    const HandOverMessage message = korvid::app::PrepareHandOver(path, folder);
    if (message.problem != HandOverMessage::Problem::None) {
        if (message.bytes)
            std::abort();
        return;
    }
    const auto read = korvid::app::ReadHandOver(message.bytes.value_or(std::string()));
    if (read.state != korvid::app::HandOverRead::State::Done ||
        read.handOver.reportPath != korvid::app::AbsoluteReportPath(path, folder))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using korvid::app::HandOverRead;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckMessageOfCommandLinePath(std::string(bytes));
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
