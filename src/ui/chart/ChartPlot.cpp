// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/ChartPlot.h"

#include "chart/PlaceOfValue.h"
#include "chart/ValueScale.h"
#include "ui/accessibility/AccessibleInterfaces.h"

#include <QAbstractAxis>
#include <QFontMetrics>
#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <QPainter>
#include <QValueAxis>

#include <cmath>

namespace korvid::ui {

namespace {

// Turns pointer and key input into one highlighted place, shades that place's column and emits its
// text. Mouse moves find their place through placeAt and keys compute it from the current one;
// both end in highlight, which keeps m_highlighted, the shading and the signal in step. Each
// change of the plot area repositions the shading and recalculates the minimum height. Places
// count from 0 and index the caller's texts, so one may be highlighted only while those texts are
// set.
const QColor kMarkColor(0, 0, 0, 36);

} // namespace

ChartPlot::ChartPlot(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
    InstallAccessibleInterfaces();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Mouse events of a scroll area arrive through its viewport, which needs tracking of its own
    // to report moves with no button held.
    viewport()->setMouseTracking(true);
    // As a child of the chart, the mark is deleted with it and shares the coordinates of
    // plotArea() and mapToPosition().
    m_mark = new QGraphicsRectItem(chart);
    m_mark->setPen(Qt::NoPen);
    m_mark->setBrush(kMarkColor);
    m_mark->setZValue(10);
    m_mark->hide();
    connect(chart, &QChart::plotAreaChanged, this, &ChartPlot::placeMark);
    connect(chart, &QChart::plotAreaChanged, this, &ChartPlot::keepValueAxisReadable);
}

void ChartPlot::keepValueAxisReadable(const QRectF& plotArea) {
    const QList<QAbstractAxis*> axes = chart()->axes(Qt::Vertical);
    if (axes.isEmpty() || axes.constFirst()->type() != QAbstractAxis::AxisTypeValue)
        return;
    const auto* axis = static_cast<const QValueAxis*>(axes.constFirst());
    ValueScale scale;
    scale.tickCount = axis->tickCount();
    // The title runs along the vertical axis, so its text width counts as height here.
    const int needed = std::max(ReadableAxisHeight(scale, QFontMetrics(axis->labelsFont()).height()),
                                QFontMetrics(axis->titleFont()).horizontalAdvance(axis->titleText()));
    // What the chart keeps around its plot (title, legend, the place labels, margins) is what it
    // kept in this layout; it stays the same at any height.
    const int around = height() - static_cast<int>(std::floor(plotArea.height()));
    // A widget 400 high with a plot of 250.6 keeps 150 around it; if the axis needs 180, the
    // minimum becomes 330. Raising it can cause another layout and another call, which ends here
    // because the sum is then unchanged.
    if (around > 0 && around + needed != minimumHeight())
        setMinimumHeight(around + needed);
}

void ChartPlot::setPlaceTexts(const std::vector<std::string>* texts) {
    m_texts = texts;
    // An old place could lie past the end of a shorter new list, so it is dropped. Clearing reads
    // no text, which makes a null list acceptable.
    highlight(std::nullopt);
}

std::int64_t ChartPlot::placeCount() const {
    return m_texts ? static_cast<std::int64_t>(m_texts->size()) : 0;
}

std::optional<std::int64_t> ChartPlot::placeAt(QPoint position) const {
    // The position goes from viewport to scene to chart coordinates, those of the plot area.
    // Points on the axes or margins name no place, and without a series there is nothing to map
    // values by.
    const QPointF point = chart()->mapFromScene(mapToScene(position));
    const QRectF plot = chart()->plotArea();
    if (chart()->series().isEmpty() || point.x() < plot.left() || point.x() > plot.right() || point.y() < plot.top() ||
        point.y() > plot.bottom())
        return std::nullopt;
    const QPointF value = chart()->mapToValue(point, chart()->series().constFirst());
    return PlaceOfValue(value.x(), placeCount());
}

void ChartPlot::highlight(std::optional<std::int64_t> place) {
    // Moves within one column stop here, so the text is emitted once per place. Clearing still
    // goes through if the mark is visible, so that it gets hidden.
    if (place == m_highlighted && (place || !m_mark->isVisible()))
        return;
    m_highlighted = place;
    placeMark();
    emit placeHovered(place ? QString::fromStdString((*m_texts)[static_cast<std::size_t>(*place)]) : QString());
}

// The highlighted place's column over the whole height of the plot.
void ChartPlot::placeMark() {
    if (!m_highlighted || chart()->series().isEmpty()) {
        m_mark->hide();
        return;
    }
    QAbstractSeries* series = chart()->series().constFirst();
    const double place = static_cast<double>(*m_highlighted);
    const QRectF plot = chart()->plotArea();
    // A place's column reaches half a unit to each side: place 3 covers 2.5 to 3.5. The ends are
    // cut to the plot, so the mark never spills over the axes.
    const double left = chart()->mapToPosition(QPointF(place - 0.5, 0.0), series).x();
    const double right = chart()->mapToPosition(QPointF(place + 0.5, 0.0), series).x();
    m_mark->setRect(QRectF(QPointF(std::max(left, plot.left()), plot.top()),
                           QPointF(std::min(right, plot.right()), plot.bottom())));
    m_mark->show();
}

void ChartPlot::mouseMoveEvent(QMouseEvent* event) {
    highlight(placeAt(event->position().toPoint()));
    QChartView::mouseMoveEvent(event);
}

void ChartPlot::leaveEvent(QEvent* event) {
    highlight(std::nullopt);
    QChartView::leaveEvent(event);
}

void ChartPlot::keyPressEvent(QKeyEvent* event) {
    const std::int64_t count = placeCount();
    // Arrows on the keypad carry KeypadModifier and count as plain ones; any other modifier leaves
    // the key to the base class.
    if (count == 0 || event->modifiers() & ~Qt::KeypadModifier) {
        QChartView::keyPressEvent(event);
        return;
    }
    std::optional<std::int64_t> place;
    switch (event->key()) {
    case Qt::Key_Left:
        // With nothing highlighted, Left starts at the last place and Right at the first.
        // Otherwise they stop at the ends: of 5 places, Left from 0 stays at 0 and Right from 4
        // stays at 4.
        place = m_highlighted ? std::max<std::int64_t>(*m_highlighted - 1, 0) : count - 1;
        break;
    case Qt::Key_Right:
        place = m_highlighted ? std::min(*m_highlighted + 1, count - 1) : 0;
        break;
    case Qt::Key_Home:
        place = 0;
        break;
    case Qt::Key_End:
        place = count - 1;
        break;
    default:
        QChartView::keyPressEvent(event);
        return;
    }
    // Said again at either end, so that the line is read out once more.
    if (place == m_highlighted)
        m_highlighted.reset();
    highlight(place);
    event->accept();
}

void ChartPlot::focusInEvent(QFocusEvent* event) {
    QChartView::focusInEvent(event);
    // The frame lies at the edges, which a repaint of the changed places alone would leave out.
    viewport()->update();
}

void ChartPlot::focusOutEvent(QFocusEvent* event) {
    highlight(std::nullopt);
    QChartView::focusOutEvent(event);
    viewport()->update();
}

void ChartPlot::paintEvent(QPaintEvent* event) {
    QChartView::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // Half of the 2-wide pen falls outside the rectangle it draws, so the inset of 1 keeps the
    // frame whole inside the viewport.
    painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
}

} // namespace korvid::ui
