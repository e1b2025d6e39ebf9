#include "ChartView.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace korvid::ui {

namespace {

// Two colours apart in hue and in lightness, so the sides stay apart also in grey print.
const QColor kLimitedColor(0x34, 0x65, 0xa4);
const QColor kUnlimitedColor(0xf5, 0x9a, 0x23);
const QColor kAllowanceColor(0xcc, 0x00, 0x00);

// A place's label takes its text's width and this much room beside it.
constexpr int kLabelGap = 14;
// The plot's width before the chart has laid itself out.
constexpr double kFirstPlotWidth = 800.0;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QBarSet* SideSet(const char* name, const QColor& colour, const std::vector<double>& values) {
    auto* set = new QBarSet(QString::fromUtf8(name));
    set->setColor(colour);
    set->setBorderColor(colour.darker(130));
    set->append(QList<qreal>(values.begin(), values.end()));
    return set;
}

QValueAxis* MegabyteAxis(const ValueScale& scale) {
    auto* axis = new QValueAxis;
    axis->setRange(0.0, scale.top);
    axis->setTickCount(scale.tickCount);
    axis->setLabelFormat(QStringLiteral("%.6g"));
    axis->setTitleText(QStringLiteral("MB"));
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
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

QLineSeries* NewLine(const char* name, const std::vector<PlotPoint>& points) {
    auto* series = new QLineSeries;
    series->setName(QString::fromUtf8(name));
    for (const PlotPoint& point : points)
        series->append(point.place, point.mb);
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
// `model`, which the axis keeps.
QCategoryAxis* PlaceAxis(QChart* chart, std::shared_ptr<const ChartModel> model, const PlaceAxisModel& places) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const auto count = static_cast<std::int64_t>(places.labels.size());
    axis->setRange(-0.5, static_cast<double>(std::max<std::int64_t>(count, 1)) - 0.5);
    axis->setGridLineVisible(places.gridLines);
    LabelPlaces(axis, places, kFirstPlotWidth);
    QObject::connect(chart, &QChart::plotAreaChanged, axis,
                     [axis, model, &places](const QRectF& plot) { LabelPlaces(axis, places, plot.width()); });
    return axis;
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

    // The day chart and the history's months share the top row; the day chart takes the width a
    // long span needs.
    auto* top = new QHBoxLayout;
    m_dayChart = newStackedBarChart(m_model->days);
    connect(m_dayChart, &QChart::plotAreaChanged, this, &ChartView::regroupDays);
    m_dayChartView = static_cast<QChartView*>(newChartView(m_dayChart));
    top->addWidget(m_dayChartView, 2);
    if (m_model->months) {
        m_monthsChart = newMonthsChart(*m_model->months);
        top->addWidget(newChartView(m_monthsChart), 1);
    }
    layout->addLayout(top, 3);
    // The hour chart and the billing period share a row, so that three charts keep their height.
    auto* row = new QHBoxLayout;
    auto* hourColumn = new QVBoxLayout;
    m_hourChart = newStackedBarChart(m_model->hours);
    hourColumn->addWidget(newChartView(m_hourChart), 1);
    m_withoutHourLine = newLine(Text(m_model->withoutHourLine), "withoutHourLine");
    m_withoutHourLine->setVisible(!m_withoutHourLine->text().isEmpty());
    hourColumn->addWidget(m_withoutHourLine);
    row->addLayout(hourColumn, 1);
    if (m_model->plan) {
        m_planChart = newPlanChart(*m_model->plan);
        QStringList lines;
        for (const std::string& line : m_model->plan->summaryLines)
            lines.append(Text(line));
        m_planSummary = newLine(lines.join(QLatin1Char('\n')), "planSummary");
        QWidget* planView = newChartView(m_planChart);
        auto* planColumn = new QVBoxLayout;
        planColumn->addWidget(planView, 1);
        planColumn->addWidget(m_planSummary);
        row->addLayout(planColumn, 1);
    }
    layout->addLayout(row, 2);
    m_sumsLine = newLine(Text(m_model->sumsLine), "sumsLine");
    layout->addWidget(m_sumsLine);
}

// The day chart and the hour chart alike: both sides stacked, one bar per place.
QChart* ChartView::newStackedBarChart(const StackedBarChartModel& bars) {
    QChart* chart = NewChart(bars.title);
    if (!bars.legendVisible)
        chart->legend()->hide();
    auto* series = new QStackedBarSeries;
    series->append(SideSet(kLimitedSideName, kLimitedColor, bars.limitedMb));
    series->append(SideSet(kUnlimitedSideName, kUnlimitedColor, bars.unlimitedMb));
    series->setBarWidth(0.8);
    chart->addSeries(series);
    QCategoryAxis* placeAxis = PlaceAxis(chart, m_model, bars.places);
    chart->addAxis(placeAxis, Qt::AlignBottom);
    series->attachAxis(placeAxis);
    QValueAxis* valueAxis = MegabyteAxis(bars.scale);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(valueAxis);

    for (QBarSet* set : series->barSets()) {
        connect(set, &QBarSet::hovered, this,
                [this, model = m_model, &texts = bars.hoverTexts](bool entered, int index) {
                    if (!entered || index < 0 || static_cast<std::size_t>(index) >= texts.size()) {
                        emit barHovered(QString());
                        return;
                    }
                    emit barHovered(Text(texts[static_cast<std::size_t>(index)]));
                });
    }
    return chart;
}

QChart* ChartView::newPlanChart(const PlanChartModel& plan) {
    QLineSeries* used = NewLine(kRunningUsedName, plan.runningUsed);
    used->setColor(kLimitedColor);
    used->setPointsVisible(true);
    QLineSeries* allowance = NewLine(kAllowanceName, plan.allowance);
    allowance->setPen(QPen(kAllowanceColor, 2));
    QLineSeries* forecast = NewLine(kForecastName, plan.forecast);
    forecast->setPen(QPen(kLimitedColor, 2, Qt::DashLine));

    QChart* chart = NewChart(plan.title);
    QCategoryAxis* dayAxis = PlaceAxis(chart, m_model, plan.places);
    chart->addAxis(dayAxis, Qt::AlignBottom);
    QValueAxis* valueAxis = MegabyteAxis(plan.scale);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    for (QLineSeries* series : {used, allowance, forecast}) {
        chart->addSeries(series);
        series->attachAxis(dayAxis);
        series->attachAxis(valueAxis);
    }
    return chart;
}

QChart* ChartView::newMonthsChart(const MonthsChartModel& months) {
    QChart* chart = newStackedBarChart(months.bars);
    if (!months.allowance.empty()) {
        QLineSeries* allowance = NewLine(kAllowanceName, months.allowance);
        allowance->setPen(QPen(kAllowanceColor, 2));
        chart->addSeries(allowance);
        for (QAbstractAxis* axis : chart->axes())
            allowance->attachAxis(axis);
    }
    return chart;
}

QList<QChart*> ChartView::charts() const {
    QList<QChart*> shown;
    for (QChart* chart : {m_dayChart, m_monthsChart, m_hourChart, m_planChart}) {
        if (chart)
            shown.append(chart);
    }
    return shown;
}

const StackedBarChartModel& ChartView::dayBars(DayGrouping grouping) const {
    switch (grouping) {
    case DayGrouping::Weeks:
        return m_model->weeks;
    case DayGrouping::Months:
        return m_model->calendarMonths;
    case DayGrouping::Days:
        break;
    }
    return m_model->days;
}

void ChartView::regroupDays(const QRectF& plot) {
    const std::int64_t places[3] = {static_cast<std::int64_t>(m_model->days.limitedMb.size()),
                                    static_cast<std::int64_t>(m_model->weeks.limitedMb.size()),
                                    static_cast<std::int64_t>(m_model->calendarMonths.limitedMb.size())};
    const DayGrouping grouping = DayGroupingFor(places, plot.width());
    // A regrouped chart lays out its axes anew and may get a plot a few pixels wider or narrower:
    // it is regrouped again only once the view itself changes width, so two groupings never take
    // turns at a width between them.
    if (grouping == m_dayGrouping || m_dayChartView->width() == m_regroupedAtWidth)
        return;
    m_regroupedAtWidth = m_dayChartView->width();
    m_dayGrouping = grouping;
    QChart* old = m_dayChart;
    m_dayChart = newStackedBarChart(dayBars(grouping));
    connect(m_dayChart, &QChart::plotAreaChanged, this, &ChartView::regroupDays);
    m_dayChartView->setChart(m_dayChart);
    // The old chart is the sender of this call, and an export runs no event loop that would delete
    // it later: it goes with this view at the latest.
    old->disconnect(this);
    old->setParent(this);
    old->deleteLater();
}

QLabel* ChartView::newLine(const QString& text, const char* name) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget* ChartView::newChartView(QChart* chart) {
    auto* view = new QChartView(chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(140);
    return view;
}

} // namespace korvid::ui
