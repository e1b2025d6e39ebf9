#pragma once

#include <optional>
#include <string>

namespace korvid::app {

struct SocketFolder {
    std::optional<std::string> folder; // a folder only this user can use
    std::string reason;                // why there is none
};

// The folder for the window's local socket: $XDG_RUNTIME_DIR when it is set, absolute and a folder
// of this user that no one else may enter; else "korvid-<uid>" in $TMPDIR (or /tmp), made for the user
// alone when missing. A folder that is a symbolic link, belongs to someone else or lets others in is
// refused, since another user could then answer in the window's place.
SocketFolder UserOnlySocketFolder(const std::optional<std::string>& runtimeDir,
                                  const std::optional<std::string>& temporaryDir, unsigned userId);

// The same from this process's environment.
SocketFolder UserOnlySocketFolder();

} // namespace korvid::app
