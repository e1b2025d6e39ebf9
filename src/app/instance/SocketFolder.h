// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvid::app {

struct SocketFolder {
    std::optional<std::string> folder; // a folder only this user can use
    std::string reason;                // why there is none
    bool made = false;                 // made for this window alone, to be removed when it ends
};

// The folder for the window's local socket: $XDG_RUNTIME_DIR when it is set, absolute and a folder
// of this user that no one else may enter; else a new folder "korvid-<uid>-XXXXXX" that mkdtemp makes
// for the user alone in $TMPDIR (or /tmp, when $TMPDIR is unset, relative or refuses it). No other
// user can know that name beforehand and take it first; the lock file tells later starts where it
// is. A runtime folder that is a symbolic link, belongs to someone else or lets others in is passed
// over, since another user could then answer in the window's place.
SocketFolder UserOnlySocketFolder(const std::optional<std::string>& runtimeDir,
                                  const std::optional<std::string>& temporaryDir, unsigned userId);

// The same from this process's environment.
SocketFolder UserOnlySocketFolder();

// Why `folder` is not one only this user can use (missing, not a folder itself but a link or a file,
// another user's, or open to others), or none when it is.
std::optional<std::string> WhyNotUserOnlyFolder(const std::string& folder, unsigned userId);

// The full path of the window's socket for `settingsPath` in `folder`, the folder written as the
// system resolves it, since a later start takes no way through links (WhyNotOwnSocket).
std::string InstanceSocketPath(const std::string& folder, unsigned userId, std::string_view settingsPath);

// Removes what a window that was killed left of its socket at `socketPath`: the socket, when it is
// this user's, and its folder, when UserOnlySocketFolder made that folder (by its name, and only when
// it is this user's alone and holds nothing else). A runtime folder is never removed. Only the lock's
// holder may call this: no other window then listens there.
void RemoveLeftoverSocketFolder(const std::string& socketPath, unsigned userId);

// Why a report must not be sent to the socket at `socketPath`: its folder is reached through a link
// or is not one only this user can use, or the entry is no socket of this user. None when it may.
std::optional<std::string> WhyNotOwnSocket(const std::string& socketPath, unsigned userId);

} // namespace korvid::app
