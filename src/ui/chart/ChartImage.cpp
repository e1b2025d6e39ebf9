// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/ChartImage.h"

#include "chart/ImageFileFormat.h"
#include "chart/SvgText.h"
#include "platform/AtomicFile.h"
#include "ui/chart/ChartPlot.h"
#include "ui/chart/ChartView.h"

#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLayout>
#include <QPainter>
#include <QSvgGenerator>

#include <utility>

namespace korvid::ui {

namespace {

ChartImageMaker& ImageMaker() {
    static ChartImageMaker maker = [](QSize size) { return QImage(size, QImage::Format_ARGB32_Premultiplied); };
    return maker;
}

// The view laid out at `size` as a window of that size would show it, without reaching the screen.
// Showing it lays out the widgets and gives each chart its size; the charts then place their axes
// and bars on the layout requests this posted, to the widgets, to the charts and to their scenes,
// and post more when a place axis relabels for its plot's width. Only those events are delivered
// here: the event loop does not run, so no click, key or report handed over by another start is
// taken in the middle of a save. A pass also delivers what it posts itself; three are to spare.
void LayOut(ChartView& view, QSize size) {
    view.setAttribute(Qt::WA_DontShowOnScreen);
    // An image smaller than the charts' least readable size gets them squeezed into it, rather
    // than cut off at its edges.
    view.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    view.resize(size);
    view.show();
    // A pass may give a long span's day chart its week or month bars, a chart of its own: the
    // charts are asked for anew each pass.
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QList<ChartPlot*> plots = view.plots();
        for (ChartPlot* plot : plots) {
            QCoreApplication::sendPostedEvents(plot->chart()->scene(), 0);
            QCoreApplication::sendPostedEvents(plot->chart(), 0);
        }
    }
}

std::optional<QByteArray> PngBytes(ChartView& view, QImage image) {
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        if (!painter.isActive())
            return std::nullopt;
        view.render(&painter);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> SvgBytes(ChartView& view, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // At the window's resolution the text is laid out and sized as in the window and the PNG; the
    // generator's own 72 dpi would write it smaller than the places it was laid out for.
    generator.setResolution(view.logicalDpiY());
    generator.setTitle(QStringLiteral("Korvid"));
    {
        QPainter painter(&generator);
        if (!painter.isActive())
            return std::nullopt;
        view.render(&painter);
    }
    const std::string readable = SvgWithFontSizeUnits(std::string_view(bytes.constData(), bytes.size()));
    return QByteArray(readable.data(), static_cast<qsizetype>(readable.size()));
}

std::string TooLarge(QSize size) {
    return QCoreApplication::translate("ChartImage", "изображение %1×%2 не помещается в памяти")
        .arg(size.width())
        .arg(size.height())
        .toStdString();
}

} // namespace

std::optional<ChartImageError> WriteChartImage(const ChartModel& model, QSize size, const std::string& path) {
    const std::optional<ImageFileFormat> format = ImageFileFormatOfPath(path);
    if (!format)
        return ChartImageError{true, {}};
    // Made before anything is drawn, so that a size too large for memory costs no layout.
    QImage image;
    if (*format == ImageFileFormat::Png) {
        image = ImageMaker()(size);
        if (image.isNull())
            return ChartImageError{false, TooLarge(size)};
    }
    ChartView view(model);
    LayOut(view, size);
    const std::optional<QByteArray> bytes =
        *format == ImageFileFormat::Png ? PngBytes(view, std::move(image)) : SvgBytes(view, size);
    if (!bytes)
        return ChartImageError{
            false, QCoreApplication::translate("ChartImage", "не удалось нарисовать изображение").toStdString()};
    if (const std::optional<FileError> failure =
            ReplaceFileAtomically(path, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size()))))
        return ChartImageError{false, failure->reason};
    return std::nullopt;
}

ChartImageMaker ReplaceChartImageMaker(ChartImageMaker maker) {
    return std::exchange(ImageMaker(), std::move(maker));
}

} // namespace korvid::ui
