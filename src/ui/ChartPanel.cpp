/*
 * Builds one scan's chart panel from its traffic sums: the constructor makes the day chart, then
 * the hour chart, then the billing period's chart if a forecast exists, and lays them out above a
 * line of sums. Each chart goes the same way: kilobytes become megabyte values at places 0, 1, 2
 * and so on, the series joins a chart, and a place axis and a megabyte axis are attached to it.
 * Place axes relabel themselves as the plot changes width. Hover handlers carry their own copies
 * of the kilobyte figures, so they work after the totals are gone.
 */
#include "ChartPanel.h"

#include "ChartTexts.h"
#include "DaySeries.h"
#include "PlanForecast.h"
#include "PlanSummary.h"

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
#include <functional>

namespace korvid::ui {

namespace {

// Two colours apart in hue and in lightness, so the sides stay apart also in grey print.
const QColor kLimitedColor(0x34, 0x65, 0xa4);
const QColor kUnlimitedColor(0xf5, 0x9a, 0x23);
// The forecast line reuses the limited side's colour and differs by its dashes; this colour is the
// allowance's alone.
const QColor kAllowanceColor(0xcc, 0x00, 0x00);

// A place's label takes its text's width and this much room beside it.
constexpr int kLabelGap = 14;
// The plot's width before the chart has laid itself out.
constexpr double kFirstPlotWidth = 800.0;

// Converts before dividing to keep the fraction: 1536 KB gives 1.5.
double Megabytes(std::int64_t kb) {
    return static_cast<double>(kb) / 1024.0;
}

// The new set has no owner until a series takes it in.
QBarSet* SideSet(const QString& name, const QColor& colour, const QList<qreal>& values) {
    auto* set = new QBarSet(name);
    set->setColor(colour);
    set->setBorderColor(colour.darker(130));
    set->append(values);
    return set;
}

// A value axis from 0 whose ticks fall on round numbers (1, 2 or 5 times a power of ten).
QValueAxis* MegabyteAxis(double largest) {
    auto* axis = new QValueAxis;
    // With no traffic the range would be 0 to 0, so the axis then runs to 1.
    axis->setRange(0.0, largest > 0.0 ? largest : 1.0);
    // Works on the range already set and may raise its top, so it has to follow setRange.
    axis->applyNiceNumbers();
    // Up to six significant digits without trailing zeros: 0.5 stays "0.5" and 50 stays "50".
    axis->setLabelFormat(QStringLiteral("%.6g"));
    axis->setTitleText(QStringLiteral("MB"));
    return axis;
}

QChart* NewChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    // titleFont() hands out a copy, so the bold font has to be set back on the chart.
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    // Drops the layout's own margins, leaving just the two pixels set above.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

// Stacked bars of both sides, one value per place on each side.
QStackedBarSeries* StackedSides(const QList<qreal>& limited, const QList<qreal>& unlimited) {
    // The series owns the sets it is given. The limited side goes in first and so lies at the
    // bottom of each stack.
    auto* series = new QStackedBarSeries;
    series->append(SideSet(QStringLiteral("с лимитом"), kLimitedColor, limited));
    series->append(SideSet(QStringLiteral("без лимита"), kUnlimitedColor, unlimited));
    // In units of one place, so neighbouring bars stand 0.2 of a place apart.
    series->setBarWidth(0.8);
    return series;
}

// The tallest bar once both sides are added up: 3 + 4 beside 6 + 0 gives 7. value(i) counts a
// missing entry as 0, and empty lists give 0, which MegabyteAxis copes with.
double LargestStack(const QList<qreal>& limited, const QList<qreal>& unlimited) {
    double largest = 0.0;
    for (qsizetype i = 0; i < limited.size(); ++i)
        largest = std::max(largest, limited[i] + unlimited.value(i));
    return largest;
}

using PlaceLabel = std::function<QString(std::int64_t place)>;

// Every `step`-th place of a day axis, and the other steps a label may take: one a day, every
// second or third day, or whole weeks, so labels fall on the same weekday.
std::int64_t DayStep(std::int64_t step) {
    // Beyond 3 rounds up to whole weeks: 4 gives 7 and 8 gives 14.
    return step <= 3 ? step : (step + 6) / 7 * 7;
}

// Hours are labelled at divisors of the day, so the labels stay at the same hours.
std::int64_t HourStep(std::int64_t step) {
    // Takes the first divisor not below the step, so 5 becomes 6 and anything above 12 becomes 24.
    for (std::int64_t divisor : {1, 2, 3, 4, 6, 12})
        if (step <= divisor)
            return divisor;
    return 24;
}

// Labels every step-th place of `count`, the step as small as lets the labels stand side by side
// in `width` pixels: a long span keeps readable labels while every place keeps its bar.
void LabelPlaces(QCategoryAxis* axis, std::int64_t count, const PlaceLabel& label,
                 std::int64_t (*roundStep)(std::int64_t), double width) {
    if (count <= 0)
        return;
    const QFontMetrics metrics(axis->labelsFont());
    // The last label stands for all of them, so labels should be of about equal width.
    const int labelWidth = metrics.horizontalAdvance(label(count - 1)) + kLabelGap;
    // At least one, since a plot narrower than a label would otherwise lead to a division by zero
    // below.
    const auto fitting = std::max<std::int64_t>(1, static_cast<std::int64_t>(width / labelWidth));
    // Rounds up: 100 places with room for 16 labels need a step of 7, which puts labels at 0, 7
    // and so on to 98. roundStep must not return less than it is given, or the labels would
    // overlap.
    const std::int64_t step = roundStep(std::max<std::int64_t>(1, (count + fitting - 1) / fitting));
    // The step in use is kept on the axis itself, so a resize that leaves it the same does not
    // rebuild the labels.
    const QVariant shown = axis->property("labelStep");
    if (shown.isValid() && shown.toLongLong() == step)
        return;
    // Stored before the labels change, so that a layout they set off finds the step already
    // current and stops here.
    axis->setProperty("labelStep", QVariant::fromValue<qlonglong>(step));
    // A copy, because each removal changes the axis's own list.
    const QStringList old = axis->categoriesLabels();
    for (const QString& text : old)
        axis->remove(text);
    // QCategoryAxis wants rising values and ignores a label it already has, so the labels must
    // differ from each other.
    for (std::int64_t place = 0; place < count; place += step)
        axis->append(label(place), static_cast<double>(place));
}

// An axis under `count` places 0 .. count-1, relabelled whenever the chart's plot changes width.
QCategoryAxis* PlaceAxis(QChart* chart, std::int64_t count, PlaceLabel label, std::int64_t (*roundStep)(std::int64_t)) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Bars are centred on whole numbers, so half a place at either end keeps the outer ones uncut:
    // 24 places run from -0.5 to 23.5. No places are treated as one, to keep the range from being
    // empty.
    axis->setRange(-0.5, static_cast<double>(std::max<std::int64_t>(count, 1)) - 0.5);
    axis->setGridLineVisible(false);
    LabelPlaces(axis, count, label, roundStep, kFirstPlotWidth);
    // Everything is captured by value because the handler outlives this call; with the axis as
    // context it is disconnected when the axis goes.
    QObject::connect(chart, &QChart::plotAreaChanged, axis,
                     [=](const QRectF& plot) { LabelPlaces(axis, count, label, roundStep, plot.width()); });
    return axis;
}

// A place is the number of days since `first`, so the bars above must stand for consecutive days.
QCategoryAxis* DayAxis(QChart* chart, CalendarDay first, std::int64_t count, bool withYear) {
    return PlaceAxis(
        chart, count, [=](std::int64_t place) { return DayAxisLabel(first + place, withYear); }, DayStep);
}

// Compares the year at the front of both day keys: 2011.12.31 and 2012.01.01 differ. The two ends
// are enough, as the days between them lie in order.
bool CrossesYear(CalendarDay first, CalendarDay last) {
    return DayKeyOf(first).substr(0, 4) != DayKeyOf(last).substr(0, 4);
}

} // namespace

// The totals pointer must not be null. It is read only during construction; new numbers need a new
// panel.
ChartPanel::ChartPanel(const ChartNumbers& numbers, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chartPanel"));
    setAutoFillBackground(true);
    QPalette white = palette();
    // Shows only together with setAutoFillBackground, which paints the widget in its Window
    // colour.
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);

    const TrafficTotals& totals = *numbers.totals;
    layout->addWidget(DayChartView(totals), 3);
    // The hour chart and the billing period share a row, so that three charts keep their height.
    auto* row = new QHBoxLayout;
    auto* hourColumn = new QVBoxLayout;
    hourColumn->addWidget(HourChartView(totals), 1);
    m_withoutHourLine = NewLine(WithoutHourText(totals), "withoutHourLine");
    // A hidden label takes no room in the layout, so the hour chart gets the height.
    m_withoutHourLine->setVisible(!m_withoutHourLine->text().isEmpty());
    hourColumn->addWidget(m_withoutHourLine);
    row->addLayout(hourColumn, 1);
    // PlanChartView also makes m_planSummary, so it has to run before the label is placed below.
    // Without a forecast both stay null and the hour chart takes the whole row.
    if (QWidget* planView = PlanChartView(totals, numbers.plan)) {
        auto* planColumn = new QVBoxLayout;
        planColumn->addWidget(planView, 1);
        planColumn->addWidget(m_planSummary);
        row->addLayout(planColumn, 1);
    }
    layout->addLayout(row, 2);
    m_sumsLine = NewLine(SumsText(totals), "sumsLine");
    layout->addWidget(m_sumsLine);
}

QWidget* ChartPanel::DayChartView(const TrafficTotals& totals) {
    const DaySeries series = DaySeriesOf(totals);
    QList<qreal> limited;
    QList<qreal> unlimited;
    for (const DayRow& row : series.rows) {
        limited.append(Megabytes(row.limitedKb));
        unlimited.append(Megabytes(row.unlimitedKb));
    }
    m_dayChart = NewChart(DayChartTitle(series));
    QStackedBarSeries* bars = StackedSides(limited, unlimited);
    m_dayChart->addSeries(bars);
    const auto count = static_cast<std::int64_t>(series.rows.size());
    // With no rows the 0 is never shown, as an axis without places gets no labels.
    const CalendarDay first = count ? series.rows.front().day : 0;
    QCategoryAxis* dayAxis = DayAxis(m_dayChart, first, count, count && CrossesYear(first, series.rows.back().day));
    m_dayChart->addAxis(dayAxis, Qt::AlignBottom);
    // Qt attaches an axis only when the series and the axis are both in the chart already.
    bars->attachAxis(dayAxis);
    QValueAxis* valueAxis = MegabyteAxis(LargestStack(limited, unlimited));
    m_dayChart->addAxis(valueAxis, Qt::AlignLeft);
    bars->attachAxis(valueAxis);

    for (QBarSet* set : bars->barSets()) {
        // The rows are copied into the handler, since `series` ends with this method. A set's
        // index is the row's index, because the values were appended in row order.
        connect(set, &QBarSet::hovered, this, [this, rows = series.rows](bool entered, int index) {
            if (!entered || index < 0 || index >= static_cast<int>(rows.size())) {
                emit barHovered(QString());
                return;
            }
            const DayRow& row = rows[static_cast<std::size_t>(index)];
            // Uses the exact kilobytes of the row, not the bar's converted value.
            emit barHovered(HoverText(DayTitle(row.day), row.limitedKb, row.unlimitedKb));
        });
    }
    return NewChartView(m_dayChart);
}

QWidget* ChartPanel::HourChartView(const TrafficTotals& totals) {
    QList<qreal> limited;
    QList<qreal> unlimited;
    // One index serves both sides, so the two hour arrays must be of equal length.
    for (std::size_t hour = 0; hour < totals.limitedHours.size(); ++hour) {
        limited.append(Megabytes(totals.limitedHours[hour]));
        unlimited.append(Megabytes(totals.unlimitedHours[hour]));
    }
    m_hourChart = NewChart(QStringLiteral("По часам суток"));
    // The day chart above names the two colours.
    m_hourChart->legend()->hide();
    QStackedBarSeries* bars = StackedSides(limited, unlimited);
    m_hourChart->addSeries(bars);
    QCategoryAxis* hourAxis = PlaceAxis(
        m_hourChart, 24, [](std::int64_t hour) { return QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')); },
        HourStep);
    m_hourChart->addAxis(hourAxis, Qt::AlignBottom);
    bars->attachAxis(hourAxis);
    QValueAxis* valueAxis = MegabyteAxis(LargestStack(limited, unlimited));
    m_hourChart->addAxis(valueAxis, Qt::AlignLeft);
    bars->attachAxis(valueAxis);

    for (QBarSet* set : bars->barSets()) {
        // Copies both hour arrays, as the totals may be gone by the time a bar is hovered.
        connect(set, &QBarSet::hovered, this,
                [this, hours = std::pair{totals.limitedHours, totals.unlimitedHours}](bool entered, int index) {
                    if (!entered || index < 0 || index >= 24) {
                        emit barHovered(QString());
                        return;
                    }
                    const auto hour = static_cast<std::size_t>(index);
                    // The one argument fills both markers: hour 7 reads "07:00–07:59".
                    emit barHovered(HoverText(QStringLiteral("%1:00–%1:59").arg(index, 2, 10, QLatin1Char('0')),
                                              hours.first[hour], hours.second[hour]));
                });
    }
    return NewChartView(m_hourChart);
}

// Leaves m_planChart and m_planSummary null when there is no forecast; otherwise sets both before
// it returns.
QWidget* ChartPanel::PlanChartView(const TrafficTotals& totals, const PlanSettings& plan) {
    const std::optional<PlanForecast> forecast = ForecastPlan(totals, plan);
    if (!forecast)
        return nullptr;
    const std::int64_t periodDays = forecast->period.Days();
    // Places count from 0, so after 10 elapsed days the last one is place 9.
    const auto lastPlace = static_cast<double>(forecast->elapsedDays - 1);

    auto* used = new QLineSeries;
    used->setName(QStringLiteral("с лимитом, нарастающим итогом"));
    used->setColor(kLimitedColor);
    used->setPointsVisible(true);
    for (std::size_t place = 0; place < forecast->runningUsedKb.size(); ++place)
        used->append(static_cast<double>(place), Megabytes(forecast->runningUsedKb[place]));

    auto* allowance = new QLineSeries;
    allowance->setName(QStringLiteral("лимит"));
    allowance->setPen(QPen(kAllowanceColor, 2));
    // Two points of equal height make a level line over the whole period, places 0 to 29 for 30
    // days.
    allowance->append(0.0, Megabytes(forecast->limitKb));
    allowance->append(static_cast<double>(periodDays - 1), Megabytes(forecast->limitKb));

    auto* projection = new QLineSeries;
    projection->setName(QStringLiteral("прогноз"));
    projection->setPen(QPen(kLimitedColor, 2, Qt::DashLine));
    // Runs from the usage so far on the last elapsed day to the forecast on the period's last day.
    projection->append(lastPlace, Megabytes(forecast->usedKb));
    projection->append(static_cast<double>(periodDays - 1), Megabytes(forecast->forecastKb));

    m_planChart = NewChart(QStringLiteral("Расчётный период: %1 - %2")
                               .arg(DayTitle(forecast->period.start), DayTitle(forecast->period.end)));
    QCategoryAxis* dayAxis = DayAxis(m_planChart, forecast->period.start, periodDays,
                                     CrossesYear(forecast->period.start, forecast->period.end));
    // PlaceAxis turns the grid off for bars; the lines here get it back.
    dayAxis->setGridLineVisible(true);
    m_planChart->addAxis(dayAxis, Qt::AlignBottom);
    // The largest of the three sets the top, so the allowance stays in view under low usage and
    // the forecast does when it passes the allowance.
    QValueAxis* valueAxis =
        MegabyteAxis(Megabytes(std::max({forecast->limitKb, forecast->forecastKb, forecast->usedKb})));
    m_planChart->addAxis(valueAxis, Qt::AlignLeft);
    for (QLineSeries* series : {used, allowance, projection}) {
        // The axes are in the chart by now; each series must join it too before it can be
        // attached.
        m_planChart->addSeries(series);
        series->attachAxis(dayAxis);
        series->attachAxis(valueAxis);
    }

    QStringList lines;
    for (const std::string& line : PlanSummaryLines(*forecast))
        lines.append(QString::fromStdString(line));
    // One label holds all the lines; as plain text it keeps the line breaks.
    m_planSummary = NewLine(lines.join(QLatin1Char('\n')), "planSummary");
    return NewChartView(m_planChart);
}

// The label belongs to the panel. Plain text keeps characters such as "<" from being read as
// markup.
QLabel* ChartPanel::NewLine(const QString& text, const char* name) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The view takes ownership of the chart, and the panel owns the view.
QWidget* ChartPanel::NewChartView(QChart* chart) {
    auto* view = new QChartView(chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(140);
    return view;
}

} // namespace korvid::ui
