// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ImageFileFormat.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

// Checks how the path of a saved chart image and its format determine each other. An extension in
// the path names the format in any letter case, a chosen format fills in a missing extension, and
// the report's path gives the suggested one.
TEST(ImageFileFormat, followsTheExtensionOfTheFilesOwnName) {
    EXPECT_EQ(ImageFileFormatOfPath("chart.png"), ImageFileFormat::Png);
    EXPECT_EQ(ImageFileFormatOfPath("/var/www/traffic.PNG"), ImageFileFormat::Png);
    EXPECT_EQ(ImageFileFormatOfPath("a.b.Svg"), ImageFileFormat::Svg);
    EXPECT_EQ(ImageFileFormatOfPath("./x.svg"), ImageFileFormat::Svg);
    // Only the last extension of the file's own name counts. A dot that begins the name starts no
    // extension, so ".png" has none, nor does a dot in a directory's name count.
    for (const char* other : {"", "png", ".png", "/tmp/.svg", "chart.jpg", "chart.png.txt", "chart.pn", "chart",
                              "dir.png/", "dir.png/chart", "chart.png ", "chart.svgz"}) {
        EXPECT_EQ(ImageFileFormatOfPath(other), std::nullopt) << other;
    }
}

TEST(ImageFileFormat, theChosenTypeSuppliesTheExtensionOfANameWithout) {
    using enum ImageFileFormat;
    // The extension is added only to a name that has none, and "march.2012" counts as having one.
    // A path without a file name, empty or ending in a slash, comes back unchanged.
    const struct {
        const char* typed;
        ImageFileFormat chosen;
        const char* written;
    } cases[] = {
        {"chart5", Svg, "chart5.svg"},
        {"/tmp/chart5", Png, "/tmp/chart5.png"},
        {"/tmp/my.charts/chart5", Svg, "/tmp/my.charts/chart5.svg"},
        {"/tmp/.chart", Svg, "/tmp/.chart.svg"},
        // A typed extension stands, and names the format itself (or is refused as unknown).
        {"chart.png", Svg, "chart.png"},
        {"chart.SVG", Png, "chart.SVG"},
        {"chart.jpg", Png, "chart.jpg"},
        {"march.2012", Svg, "march.2012"},
        {"/tmp/", Png, "/tmp/"},
        {"", Png, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImagePathForChosenType(c.typed, c.chosen), c.written) << c.typed;
    // The extension comes without its dot, and EXPECT_STREQ compares the characters where
    // EXPECT_EQ would compare pointers.
    EXPECT_STREQ(ExtensionOf(Png), "png");
    EXPECT_STREQ(ExtensionOf(Svg), "svg");
}

TEST(ImageFileFormat, suggestsTheReportsNameAsAPng) {
    // Only the last extension is replaced, so "report.tar.html" keeps ".tar". A name without one
    // gets ".png" added, and an empty path falls back to a fixed name.
    const struct {
        const char* report;
        const char* image;
    } cases[] = {
        {"march.htm", "march.png"},
        {"/home/u/reports/2012.03.01 - 2012.03.04.html", "/home/u/reports/2012.03.01 - 2012.03.04.png"},
        {"/home/u/report.tar.html", "/home/u/report.tar.png"},
        {"/home/u.d/report", "/home/u.d/report.png"},
        {"/home/u/.report", "/home/u/.report.png"},
        {"", "korvid.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SuggestedImagePath(c.report), c.image) << c.report;
}

} // namespace
} // namespace korvid
