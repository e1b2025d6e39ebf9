#include "ChartImage.h"

#include "AtomicFile.h"
#include "ImageFileFormat.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace korvid::ui {

namespace {

// The panel laid out at `size` as a window of that size would show it, without reaching the screen.
void LayOut(ChartPanel& panel, QSize size) {
    panel.setAttribute(Qt::WA_DontShowOnScreen);
    panel.resize(size);
    panel.show();
    // The charts place their axes and bars on the layout requests the resize has posted.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

QByteArray PngBytes(ChartPanel& panel, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        panel.render(&painter);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray SvgBytes(ChartPanel& panel, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Korvid"));
    {
        QPainter painter(&generator);
        panel.render(&painter);
    }
    return bytes;
}

} // namespace

std::optional<ChartImageError> WriteChartImage(const ChartNumbers& numbers, QSize size, const std::string& path) {
    const std::optional<ImageFileFormat> format = ImageFileFormatOfPath(path);
    if (!format)
        return ChartImageError{true, {}};
    ChartPanel panel(numbers);
    LayOut(panel, size);
    const QByteArray bytes = *format == ImageFileFormat::Png ? PngBytes(panel, size) : SvgBytes(panel, size);
    if (const std::optional<FileError> failure =
            ReplaceFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        return ChartImageError{false, failure->reason};
    return std::nullopt;
}

} // namespace korvid::ui
