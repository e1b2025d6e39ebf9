// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/ChartView.h"

#include "ui/chart/ChartPlot.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtMath>

#include <algorithm>

namespace korvid::ui {

namespace {

// Two colours apart in hue and in lightness, so the sides stay apart also in grey print.
const QColor kLimitedColor(0x34, 0x65, 0xa4);
const QColor kUnlimitedColor(0xf5, 0x9a, 0x23);
// The billing period's lines differ in colour and in line style, so the legend tells them apart
// without colour too.
const QColor kAllowanceColor(0xcc, 0x00, 0x00);
const QColor kForecastColor(0x75, 0x50, 0x7b);

// A place's label takes its text's width and this much room beside it.
constexpr int kLabelGap = 14;
// The plot's width before the chart has laid itself out.
constexpr double kFirstPlotWidth = 800.0;
constexpr int kChartMargin = 2;
// The plan's summary takes up to this share of the view's width.
constexpr double kSummaryShare = 0.36;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QBarSet* SideSet(const char* name, const QColor& colour, const std::vector<double>& values) {
    auto* set = new QBarSet(QString::fromStdString(LegendName(name)));
    set->setColor(colour);
    set->setBorderColor(colour.darker(130));
    set->append(QList<qreal>(values.begin(), values.end()));
    return set;
}

QValueAxis* AmountAxis(const ValueScale& scale) {
    auto* axis = new QValueAxis;
    axis->setRange(0.0, scale.top);
    axis->setTickCount(scale.tickCount);
    // Plain digits with as many places as the step needs: never "1e+14".
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(scale.decimals));
    axis->setTitleText(QString::fromLatin1(scale.UnitName()));
    return axis;
}

QChart* NewChart(const std::string& title) {
    auto* chart = new QChart;
    chart->setTitle(Text(title));
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(kChartMargin, kChartMargin, kChartMargin, kChartMargin));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

QLineSeries* NewLine(const char* name, const std::vector<PlotPoint>& points, const QPen& pen) {
    auto* series = new QLineSeries;
    series->setName(QString::fromStdString(LegendName(name)));
    series->setPen(pen);
    for (const PlotPoint& point : points)
        series->append(point.place, point.value);
    return series;
}

// Labels every step-th place, the step as small as lets the labels stand side by side in `width`
// pixels: a long span keeps readable labels while every place keeps its bar.
void LabelPlaces(QCategoryAxis* axis, const PlaceAxisModel& places, double width) {
    const auto count = static_cast<std::int64_t>(places.labels.size());
    if (count <= 0)
        return;
    const QFontMetrics metrics(axis->labelsFont());
    const int labelWidth = metrics.horizontalAdvance(Text(places.labels.back())) + kLabelGap;
    const std::int64_t step = LabelStep(places.steps, count, width, labelWidth);
    const QVariant shown = axis->property("labelStep");
    if (shown.isValid() && shown.toLongLong() == step)
        return;
    axis->setProperty("labelStep", QVariant::fromValue<qlonglong>(step));
    const QStringList old = axis->categoriesLabels();
    for (const QString& text : old)
        axis->remove(text);
    for (std::int64_t place = 0; place < count; place += step)
        axis->append(Text(places.labels[static_cast<std::size_t>(place)]), static_cast<double>(place));
}

// An axis under the places, relabelled whenever the chart's plot changes width. `places` lives in
// `model`, which the axis keeps. The chart keeps room at its right for half a label, which is how
// far the last label, centred under the last place, reaches past the plot.
QCategoryAxis* PlaceAxis(QChart* chart, std::shared_ptr<const ChartModel> model, const PlaceAxisModel& places) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const auto count = static_cast<std::int64_t>(places.labels.size());
    axis->setRange(-0.5, static_cast<double>(std::max<std::int64_t>(count, 1)) - 0.5);
    axis->setGridLineVisible(places.gridLines);
    if (count > 0) {
        const QFontMetrics metrics(axis->labelsFont());
        QMargins margins = chart->margins();
        margins.setRight(kChartMargin + metrics.horizontalAdvance(Text(places.labels.back())) / 2);
        chart->setMargins(margins);
    }
    LabelPlaces(axis, places, kFirstPlotWidth);
    QObject::connect(chart, &QChart::plotAreaChanged, axis,
                     [axis, model, &places](const QRectF& plot) { LabelPlaces(axis, places, plot.width()); });
    return axis;
}

// The forecast's value written where its line leaves the top of the chart, kept there as the chart
// is laid out anew: below the edge, to the right of the point, where the line no longer runs, or,
// where that would pass the plot, far enough to the left to keep clear of the rising line.
QGraphicsSimpleTextItem* NewMark(QChart* chart, QLineSeries* series, const ChartMark& mark) {
    auto* item = new QGraphicsSimpleTextItem(Text(mark.text), chart);
    item->setBrush(kForecastColor);
    item->setZValue(11);
    const QPointF at(mark.at.place, mark.at.value);
    const QPointF from = series->at(0);
    const auto place = [chart, series, item, at, from] {
        const QPointF point = chart->mapToPosition(at, series);
        const QPointF start = chart->mapToPosition(from, series);
        const QRectF text = item->boundingRect();
        const QRectF plot = chart->plotArea();
        const double top = point.y() + 2;
        const double right = point.x() + 6;
        // Where the line runs at the text's bottom edge, the text's lowest point nearest to it.
        const double rise = start.y() - point.y();
        const double lineX =
            rise > 0 ? point.x() - (point.x() - start.x()) * (top + text.height() - point.y()) / rise : start.x();
        const double left = lineX - 6 - text.width();
        const double x = right + text.width() <= plot.right() - 2 ? right : std::max(left, plot.left() + 2);
        item->setPos(x, top);
    };
    QObject::connect(chart, &QChart::plotAreaChanged, chart, place);
    place();
    return item;
}

// The width a chart needs to draw its title and its legend without eliding them: the wider of the
// two, and the chart's margins.
qreal TextRoomNeeded(const QChart& chart) {
    qreal left = 0, top = 0, right = 0, bottom = 0;
    chart.layout()->getContentsMargins(&left, &top, &right, &bottom);
    const QMargins margins = chart.margins();
    constexpr qreal kSlack = 8;
    const qreal title = QFontMetricsF(chart.titleFont()).horizontalAdvance(chart.title());
    const qreal legend =
        chart.legend()->isVisible() ? chart.legend()->effectiveSizeHint(Qt::PreferredSize).width() : 0.0;
    return std::max(title, legend) + left + right + margins.left() + margins.right() + kSlack;
}

// The plan's state in its colour, dark enough to read on the view's white, and bold: the words
// say it, the colour only marks it.
void ShowInStateColour(QLabel* label, PlanState state) {
    static const QColor kOnTrack(0x1b, 0x6e, 0x1b);
    static const QColor kWarning(0x9a, 0x52, 0x00);
    static const QColor kOver(0xb0, 0x00, 0x00);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, state == PlanState::Over      ? kOver
                                           : state == PlanState::Warning ? kWarning
                                                                         : kOnTrack);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

// Each chart keeps its whole title and legend, even in the smallest window: a chart beside it, or
// the plan's summary, gives up the width.
void KeepTextsWhole(ChartPlot* plot) {
    plot->setMinimumWidth(qCeil(TextRoomNeeded(*plot->chart())));
}

} // namespace

ChartView::ChartView(ChartModel model, QWidget* parent)
    : QWidget(parent), m_model(std::make_shared<const ChartModel>(std::move(model))) {
    setObjectName(QStringLiteral("chartView"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    if (!m_model->showsReport) {
        showHistoryAlone(layout);
        return;
    }

    // The day chart and the history's months share the top row; the day chart takes the width a
    // long span needs.
    m_dayRow = new QHBoxLayout;
    m_dayPlot = newDayPlot(DayGrouping::Days);
    m_dayRow->addWidget(m_dayPlot, 2);
    if (m_model->months) {
        m_monthsPlot = newMonthsPlot(*m_model->months);
        m_dayRow->addWidget(m_monthsPlot, 1);
    }
    layout->addLayout(m_dayRow, 3);
    // The hour chart and the billing period share a row, so that three charts keep their height.
    auto* row = new QHBoxLayout;
    auto* hourColumn = new QVBoxLayout;
    m_hourPlot = newStackedBarPlot(m_model->hours);
    hourColumn->addWidget(m_hourPlot, 1);
    m_withoutHourLine = newLine(Text(m_model->withoutHourLine), "withoutHourLine");
    m_withoutHourLine->setVisible(!m_withoutHourLine->text().isEmpty());
    hourColumn->addWidget(m_withoutHourLine);
    row->addLayout(hourColumn, 1);
    if (m_model->plan) {
        m_planPlot = newPlanPlot(*m_model->plan);
        row->addWidget(m_planPlot, 1);
        // Beside the chart rather than under it, so that however many lines the plan says, the
        // chart keeps its height; as wide as its lines, up to a little over a third of the view (see
        // resizeEvent), wrapped where that is too narrow.
        QStringList lines;
        for (const std::string& line : m_model->plan->summaryLines)
            lines.append(Text(line));
        m_planSummary = newLine(lines.join(QLatin1Char('\n')), "planSummary");
        m_planSummary->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_planState = newLine(Text(m_model->plan->stateText), "planState");
        ShowInStateColour(m_planState, m_model->plan->state);
        m_planBudget = newLine(Text(m_model->plan->budgetLine), "planBudget");
        lines.append({m_planState->text(), m_planBudget->text()});
        const QFontMetrics metrics(m_planState->font());
        for (const QString& line : std::as_const(lines))
            m_summaryWidth =
                std::max(m_summaryWidth, metrics.boundingRect(line).width() + 3 * metrics.averageCharWidth());
        // One block, in the middle of the chart's height: each part as tall as its text (see
        // eventFilter).
        auto* summary = new QVBoxLayout;
        summary->addStretch(1);
        for (QLabel* part : {m_planState, m_planSummary, m_planBudget})
            summary->addWidget(part);
        summary->addStretch(1);
        row->addLayout(summary);
    } else if (!m_model->planNote.empty()) {
        // A plan is set, so its place says why it stays empty rather than vanishing.
        m_planSummary = newLine(Text(m_model->planNote), "planSummary");
        m_planSummary->setAlignment(Qt::AlignCenter);
        row->addWidget(m_planSummary, 1);
    }
    layout->addLayout(row, 2);
    m_sumsLine = newLine(Text(m_model->sumsLine), "sumsLine");
    layout->addWidget(m_sumsLine);
    for (ChartPlot* plot : plots())
        KeepTextsWhole(plot);
}

// With no report open, the history's billing periods take the whole view.
void ChartView::showHistoryAlone(QVBoxLayout* layout) {
    if (m_model->months) {
        m_monthsPlot = newMonthsPlot(*m_model->months);
        // No day chart beside it names the bars' colours: its own legend does.
        QLegend* legend = m_monthsPlot->chart()->legend();
        for (QLegendMarker* marker : legend->markers())
            marker->setVisible(true);
        legend->show();
        KeepTextsWhole(m_monthsPlot);
        layout->addWidget(m_monthsPlot, 1);
        return;
    }
    // An empty history has no periods: the line under the charts says so.
    layout->addStretch(1);
}

void ChartView::resizeEvent(QResizeEvent* event) {
    if (m_planPlot) {
        for (QLabel* part : {m_planState, m_planSummary, m_planBudget})
            part->setFixedWidth(std::min(m_summaryWidth, static_cast<int>(width() * kSummaryShare)));
    }
    QWidget::resizeEvent(event);
}

QList<ChartPlot*> ChartView::plots() const {
    QList<ChartPlot*> shown;
    for (ChartPlot* plot : {m_dayPlot, m_monthsPlot, m_hourPlot, m_planPlot}) {
        if (plot)
            shown.append(plot);
    }
    return shown;
}

QChart* ChartView::dayChart() const {
    return m_dayPlot ? m_dayPlot->chart() : nullptr;
}

QChart* ChartView::monthsChart() const {
    return m_monthsPlot ? m_monthsPlot->chart() : nullptr;
}

QChart* ChartView::hourChart() const {
    return m_hourPlot ? m_hourPlot->chart() : nullptr;
}

QChart* ChartView::planChart() const {
    return m_planPlot ? m_planPlot->chart() : nullptr;
}

// The day chart and the hour chart alike: both sides stacked, one bar per place.
ChartPlot* ChartView::newStackedBarPlot(const StackedBarChartModel& bars) {
    QChart* chart = NewChart(bars.title);
    if (!bars.legendVisible)
        chart->legend()->hide();
    auto* series = new QStackedBarSeries;
    series->append(SideSet(kLimitedSideName, kLimitedColor, bars.limited));
    series->append(SideSet(kUnlimitedSideName, kUnlimitedColor, bars.unlimited));
    series->setBarWidth(0.8);
    chart->addSeries(series);
    QCategoryAxis* placeAxis = PlaceAxis(chart, m_model, bars.places);
    chart->addAxis(placeAxis, Qt::AlignBottom);
    series->attachAxis(placeAxis);
    QValueAxis* valueAxis = AmountAxis(bars.scale);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(valueAxis);
    return newPlot(chart, bars.hoverTexts, bars.name);
}

ChartPlot* ChartView::newPlanPlot(const PlanChartModel& plan) {
    QLineSeries* used = NewLine(kRunningUsedName, plan.runningUsed, QPen(kLimitedColor, 2));
    used->setPointsVisible(true);
    QLineSeries* allowance = NewLine(kAllowanceName, plan.allowance, QPen(kAllowanceColor, 2, Qt::DashDotLine));
    QLineSeries* forecast = NewLine(kForecastName, plan.forecast, QPen(kForecastColor, 2, Qt::DashLine));

    QChart* chart = NewChart(plan.title);
    // Each line's legend entry is a piece of that line, in its colour and its style.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    QCategoryAxis* dayAxis = PlaceAxis(chart, m_model, plan.places);
    chart->addAxis(dayAxis, Qt::AlignBottom);
    QValueAxis* valueAxis = AmountAxis(plan.scale);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    for (QLineSeries* series : {used, allowance, forecast}) {
        chart->addSeries(series);
        series->attachAxis(dayAxis);
        series->attachAxis(valueAxis);
    }
    if (plan.forecastMark)
        m_forecastMark = NewMark(chart, forecast, *plan.forecastMark);
    return newPlot(chart, plan.hoverTexts, plan.name);
}

ChartPlot* ChartView::newPlot(QChart* chart, const std::vector<std::string>& placeTexts, const std::string& name) {
    auto* plot = new ChartPlot(chart, this);
    plot->setAccessibleName(Text(name));
    plot->setRenderHint(QPainter::Antialiasing);
    plot->setMinimumHeight(140);
    plot->setPlaceTexts(&placeTexts);
    connect(plot, &ChartPlot::placeHovered, this, &ChartView::barHovered);
    return plot;
}

ChartPlot* ChartView::newMonthsPlot(const MonthsChartModel& months) {
    ChartPlot* plot = newStackedBarPlot(months.bars);
    if (!months.allowance.empty()) {
        QChart* chart = plot->chart();
        QLineSeries* allowance = NewLine(kAllowanceName, months.allowance, QPen(kAllowanceColor, 2, Qt::DashDotLine));
        chart->addSeries(allowance);
        for (QAbstractAxis* axis : chart->axes())
            allowance->attachAxis(axis);
        // Only the allowance is named: the day chart beside it names the bars' colours.
        chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
        for (QLegendMarker* marker : chart->legend()->markers(chart->series().constFirst()))
            marker->setVisible(false);
        chart->legend()->show();
    }
    return plot;
}

ChartPlot* ChartView::newDayPlot(DayGrouping grouping) {
    const StackedBarChartModel& bars = grouping == DayGrouping::Weeks    ? m_model->weeks
                                       : grouping == DayGrouping::Months ? m_model->calendarMonths
                                                                         : m_model->days;
    ChartPlot* plot = newStackedBarPlot(bars);
    connect(plot->chart(), &QChart::plotAreaChanged, this, &ChartView::regroupDays);
    return plot;
}

void ChartView::regroupDays(const QRectF& plot) {
    const std::int64_t places[3] = {static_cast<std::int64_t>(m_model->days.limited.size()),
                                    static_cast<std::int64_t>(m_model->weeks.limited.size()),
                                    static_cast<std::int64_t>(m_model->calendarMonths.limited.size())};
    const DayGrouping grouping = DayGroupingFor(places, plot.width());
    // A regrouped chart lays out its axes anew and may get a plot a few pixels wider or narrower:
    // it is regrouped again only once this view changes width, so two groupings never take turns
    // at a width between them.
    if (grouping == m_dayGrouping || width() == m_regroupedAtWidth)
        return;
    m_regroupedAtWidth = width();
    m_dayGrouping = grouping;
    ChartPlot* old = m_dayPlot;
    m_dayPlot = newDayPlot(grouping);
    KeepTextsWhole(m_dayPlot);
    delete m_dayRow->replaceWidget(old, m_dayPlot);
    setTabOrder(old, m_dayPlot);
    if (old->hasFocus())
        m_dayPlot->setFocus();
    // The old chart is the sender of this call.
    old->chart()->disconnect(this);
    old->hide();
    old->deleteLater();
}

QLabel* ChartView::newLine(const QString& text, const char* name) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    // A label whose height follows its width makes the page around the view lay it out at the
    // charts' preferred heights, and scroll where their least would fit. So the lines say no such
    // thing, and take the height their wrapped text needs once they know their width.
    QSizePolicy policy = label->sizePolicy();
    policy.setHeightForWidth(false);
    label->setSizePolicy(policy);
    label->installEventFilter(this);
    return label;
}

bool ChartView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        auto* label = static_cast<QLabel*>(watched);
        // The text's own height at this width: QLabel's heightForWidth never goes below the minimum
        // height set before, so a line that grew while it was narrow would stay tall when wide.
        const QMargins margins = label->contentsMargins();
        const int spare = 2 * label->margin();
        const int textWidth = std::max(1, label->width() - margins.left() - margins.right() - spare);
        const int height = label->fontMetrics()
                               .boundingRect(QRect(0, 0, textWidth, QWIDGETSIZE_MAX), Qt::TextWordWrap, label->text())
                               .height() +
                           margins.top() + margins.bottom() + spare;
        if (height != label->minimumHeight())
            label->setMinimumHeight(height);
        // The parts of the plan's summary stand together, the room left above and below them.
        if (m_planState && (label == m_planState || label == m_planSummary || label == m_planBudget))
            label->setMaximumHeight(height);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace korvid::ui
