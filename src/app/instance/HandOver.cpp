// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/HandOver.h"

#include <cstdint>
#include <cstdio>

namespace korvid::app {

namespace {

// Its four bytes and the four of the length make up kHandOverHeaderSize. The reader takes the
// length from the bytes between the two, so a tag of another size needs that constant changed as
// well.
constexpr std::string_view kTag = "KVH1";

bool IsAcceptablePath(std::string_view path) {
    return !path.empty() && path.size() <= kMaxHandOverPath && path.front() == '/' &&
           path.find('\0') == std::string_view::npos;
}

HandOverRead Bad(std::string reason) {
    HandOverRead read;
    read.state = HandOverRead::State::Bad;
    read.reason = std::move(reason);
    return read;
}

} // namespace

std::optional<std::string> EncodeHandOver(const HandOver& handOver) {
    const std::string_view path = handOver.reportPath ? std::string_view(*handOver.reportPath) : std::string_view();
    // A path that is present but empty is refused, because a length of 0 would reach the window as
    // a request only to come to the front.
    if (handOver.reportPath && !IsAcceptablePath(path))
        return std::nullopt;
    std::string bytes(kTag);
    const auto length = static_cast<std::uint32_t>(path.size());
    // A path of 300 bytes (0x12C) gives the length bytes 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((length >> shift) & 0xFF);
    bytes += path;
    return bytes;
}

HandOverRead ReadHandOver(std::string_view received) {
    // Compares only as much of the tag as has arrived: "KV" may still become a message, while "KX"
    // is refused at once.
    const std::string_view tagPart = received.substr(0, kTag.size());
    if (tagPart != kTag.substr(0, tagPart.size()))
        return Bad("not a hand-over message");
    if (received.size() < kHandOverHeaderSize)
        return {};
    // Each byte goes through unsigned char, since a negative char would be sign-extended and set
    // all the higher bits of the length.
    std::uint32_t length = 0;
    for (std::size_t i = kTag.size(); i < kHandOverHeaderSize; ++i)
        length = (length << 8) | static_cast<unsigned char>(received[i]);
    if (length > kMaxHandOverPath)
        return Bad("path too long");
    // May be shorter than `length` while bytes are still on their way. The checks below run on the
    // part received, so a bad path is refused without waiting for the rest.
    const std::string_view path = received.substr(kHandOverHeaderSize, length);
    if (path.find('\0') != std::string_view::npos)
        return Bad("zero byte in the path");
    if (!path.empty() && path.front() != '/')
        return Bad("path not absolute");
    if (path.size() < length)
        return {};
    HandOverRead read;
    read.state = HandOverRead::State::Done;
    read.used = kHandOverHeaderSize + length;
    if (length > 0)
        read.handOver.reportPath = std::string(path);
    return read;
}

// Only joins the texts: "../a.html" started in "/home/u" becomes "/home/u/../a.html". An empty
// folder leaves the path relative.
std::string AbsoluteReportPath(const std::string& path, const std::string& currentFolder) {
    if (path.empty() || path.front() == '/')
        return path;
    if (currentFolder.empty() || currentFolder.back() == '/')
        return currentFolder + path;
    return currentFolder + "/" + path;
}

HandOverMessage PrepareHandOver(const std::optional<std::string>& reportPath,
                                const std::optional<std::string>& currentFolder) {
    HandOverMessage message;
    HandOver handOver;
    if (reportPath) {
        // An absolute path needs no folder, so it can still be handed over when the start folder
        // is gone.
        if (!reportPath->starts_with('/') && !currentFolder) {
            message.problem = HandOverMessage::Problem::StartFolderGone;
            return message;
        }
        handOver.reportPath = AbsoluteReportPath(*reportPath, currentFolder.value_or(std::string()));
    }
    // The size limit applies to the joined path, so a short relative path can fail in a deep
    // folder.
    message.bytes = EncodeHandOver(handOver);
    if (!message.bytes)
        message.problem = HandOverMessage::Problem::PathTooLong;
    return message;
}

std::string InstanceSocketName(unsigned userId, std::string_view settingsPath) {
    // FNV-1a: a short, stable name for a path of any length and bytes.
    std::uint64_t hash = 14695981039346656037ull;
    // Both starts must compute the same name to meet, so the text of the settings path matters
    // byte for byte: two spellings of one file's path give two different inputs.
    for (const char c : settingsPath) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char name[64];
    // The hash is padded to 16 digits. With a user id of 10 digits the name has 34 characters,
    // well within the buffer.
    std::snprintf(name, sizeof name, "korvid-%u-%016llx", userId, static_cast<unsigned long long>(hash));
    return name;
}

} // namespace korvid::app
