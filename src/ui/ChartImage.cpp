/*
 * Turns a chart model into image bytes in memory and then puts them at a path. The extension is
 * checked first; a temporary ChartView is then built, laid out at the requested size and painted
 * by the encoder for that format. Both encoders rely on LayOut having run, since they paint the
 * view as it stands.
 */
#include "ChartImage.h"

#include "AtomicFile.h"
#include "ChartView.h"
#include "ImageFileFormat.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace korvid::ui {

namespace {

// The view laid out at `size` as a window of that size would show it, without reaching the screen.
void LayOut(ChartView& view, QSize size) {
    // Has to be set before show(), which would otherwise open a real window.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(size);
    view.show();
    // The charts place their axes and bars on the layout requests the resize has posted.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

QByteArray PngBytes(ChartView& view, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        view.render(&painter);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray SvgBytes(ChartView& view, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Korvid"));
    {
        // The generator completes the document when painting ends, so this painter must be gone
        // before the bytes are returned.
        QPainter painter(&generator);
        view.render(&painter);
    }
    return bytes;
}

} // namespace

std::optional<ChartImageError> WriteChartImage(const ChartModel& model, QSize size, const std::string& path) {
    const std::optional<ImageFileFormat> format = ImageFileFormatOfPath(path);
    // An unknown extension ends here, before anything is drawn or written.
    if (!format)
        return ChartImageError{true, {}};
    ChartView view(model);
    LayOut(view, size);
    const QByteArray bytes = *format == ImageFileFormat::Png ? PngBytes(view, size) : SvgBytes(view, size);
    if (const std::optional<FileError> failure =
            ReplaceFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        return ChartImageError{false, failure->reason};
    return std::nullopt;
}

} // namespace korvid::ui
