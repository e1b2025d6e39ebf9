#include "ImageFileFormat.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

TEST(ImageFileFormat, followsTheExtensionOfTheFilesOwnName) {
    EXPECT_EQ(ImageFileFormatOfPath("chart.png"), ImageFileFormat::Png);
    EXPECT_EQ(ImageFileFormatOfPath("/var/www/traffic.PNG"), ImageFileFormat::Png);
    EXPECT_EQ(ImageFileFormatOfPath("a.b.Svg"), ImageFileFormat::Svg);
    EXPECT_EQ(ImageFileFormatOfPath("./x.svg"), ImageFileFormat::Svg);
    for (const char* other : {"", "png", ".png", "/tmp/.svg", "chart.jpg", "chart.png.txt", "chart.pn", "chart",
                              "dir.png/", "dir.png/chart", "chart.png ", "chart.svgz"}) {
        EXPECT_EQ(ImageFileFormatOfPath(other), std::nullopt) << other;
    }
}

} // namespace
} // namespace korvid
