// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/DisplayPath.h"

#include <QFile>

#include <filesystem>

namespace korvid::ui {

// Converts paths between raw bytes and text with QFile's name encoding; FullDisplayPath first
// makes the path absolute, or keeps it as given when that fails.
QString DecodedPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string EncodedPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString FullDisplayPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return DecodedPath(error ? path : full.string());
}

} // namespace korvid::ui
