#include "ChartPanel.h"

#include "ChartTexts.h"
#include "DaySeries.h"
#include "PlanForecast.h"
#include "PlanSummary.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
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

// Day labels that still fit side by side under a chart of usual width; more are thinned to every
// second, third, ... day, and labels stand upright when more than a few remain.
constexpr int kMaxDayLabels = 31;
constexpr int kLevelDayLabels = 12;

double Megabytes(std::int64_t kb) {
    return static_cast<double>(kb) / 1024.0;
}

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
    axis->setRange(0.0, largest > 0.0 ? largest : 1.0);
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%.6g"));
    axis->setTitleText(QStringLiteral("MB"));
    return axis;
}

QChart* NewChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignTop);
    return chart;
}

// Stacked bars of both sides, one value per place on each side.
QStackedBarSeries* StackedSides(const QList<qreal>& limited, const QList<qreal>& unlimited) {
    auto* series = new QStackedBarSeries;
    series->append(SideSet(QStringLiteral("с лимитом"), kLimitedColor, limited));
    series->append(SideSet(QStringLiteral("без лимита"), kUnlimitedColor, unlimited));
    series->setBarWidth(0.8);
    return series;
}

double LargestStack(const QList<qreal>& limited, const QList<qreal>& unlimited) {
    double largest = 0.0;
    for (qsizetype i = 0; i < limited.size(); ++i)
        largest = std::max(largest, limited[i] + unlimited.value(i));
    return largest;
}

// An axis over day places 0 .. count-1 that labels every `step`-th day, so a long span keeps
// readable labels while every day keeps its bar.
QCategoryAxis* DayAxis(CalendarDay first, std::int64_t count, bool withYear) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(-0.5, static_cast<double>(count) - 0.5);
    const std::int64_t step = std::max<std::int64_t>(1, (count + kMaxDayLabels - 1) / kMaxDayLabels);
    for (std::int64_t place = 0; place < count; place += step)
        axis->append(DayAxisLabel(first + place, withYear), static_cast<double>(place));
    if ((count + step - 1) / step > kLevelDayLabels)
        axis->setLabelsAngle(-90);
    axis->setGridLineVisible(false);
    return axis;
}

bool CrossesYear(CalendarDay first, CalendarDay last) {
    return DayKeyOf(first).substr(0, 4) != DayKeyOf(last).substr(0, 4);
}

} // namespace

ChartPanel::ChartPanel(const ChartNumbers& numbers, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chartPanel"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);

    const TrafficTotals& totals = *numbers.totals;
    AddDayChart(totals);
    AddHourChart(totals);
    m_withoutHourLine = AddLine(WithoutHourText(totals), "withoutHourLine");
    m_withoutHourLine->setVisible(!m_withoutHourLine->text().isEmpty());
    AddPlanChart(totals, numbers.plan);
    m_sumsLine = AddLine(SumsText(totals), "sumsLine");
}

void ChartPanel::AddDayChart(const TrafficTotals& totals) {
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
    const CalendarDay first = count ? series.rows.front().day : 0;
    QCategoryAxis* dayAxis = DayAxis(first, count, count && CrossesYear(first, series.rows.back().day));
    m_dayChart->addAxis(dayAxis, Qt::AlignBottom);
    bars->attachAxis(dayAxis);
    QValueAxis* valueAxis = MegabyteAxis(LargestStack(limited, unlimited));
    m_dayChart->addAxis(valueAxis, Qt::AlignLeft);
    bars->attachAxis(valueAxis);
    AddChartView(m_dayChart, 3);

    for (QBarSet* set : bars->barSets()) {
        connect(set, &QBarSet::hovered, this, [this, rows = series.rows](bool entered, int index) {
            if (!entered || index < 0 || index >= static_cast<int>(rows.size())) {
                emit barHovered(QString());
                return;
            }
            const DayRow& row = rows[static_cast<std::size_t>(index)];
            emit barHovered(HoverText(DayTitle(row.day), row.limitedKb, row.unlimitedKb));
        });
    }
}

void ChartPanel::AddHourChart(const TrafficTotals& totals) {
    QStringList hours;
    QList<qreal> limited;
    QList<qreal> unlimited;
    for (std::size_t hour = 0; hour < totals.limitedHours.size(); ++hour) {
        hours.append(QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')));
        limited.append(Megabytes(totals.limitedHours[hour]));
        unlimited.append(Megabytes(totals.unlimitedHours[hour]));
    }
    m_hourChart = NewChart(QStringLiteral("По часам суток"));
    QStackedBarSeries* bars = StackedSides(limited, unlimited);
    m_hourChart->addSeries(bars);
    auto* hourAxis = new QBarCategoryAxis;
    hourAxis->append(hours);
    hourAxis->setGridLineVisible(false);
    m_hourChart->addAxis(hourAxis, Qt::AlignBottom);
    bars->attachAxis(hourAxis);
    QValueAxis* valueAxis = MegabyteAxis(LargestStack(limited, unlimited));
    m_hourChart->addAxis(valueAxis, Qt::AlignLeft);
    bars->attachAxis(valueAxis);
    AddChartView(m_hourChart, 2);

    for (QBarSet* set : bars->barSets()) {
        connect(set, &QBarSet::hovered, this, [this, totals = std::pair{totals.limitedHours, totals.unlimitedHours}](
                                                  bool entered, int index) {
            if (!entered || index < 0 || index >= 24) {
                emit barHovered(QString());
                return;
            }
            const auto hour = static_cast<std::size_t>(index);
            emit barHovered(HoverText(QStringLiteral("%1:00–%1:59").arg(index, 2, 10, QLatin1Char('0')),
                                      totals.first[hour], totals.second[hour]));
        });
    }
}

void ChartPanel::AddPlanChart(const TrafficTotals& totals, const PlanSettings& plan) {
    const std::optional<PlanForecast> forecast = ForecastPlan(totals, plan);
    if (!forecast)
        return;
    const std::int64_t periodDays = forecast->period.Days();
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
    allowance->append(0.0, Megabytes(forecast->limitKb));
    allowance->append(static_cast<double>(periodDays - 1), Megabytes(forecast->limitKb));

    auto* projection = new QLineSeries;
    projection->setName(QStringLiteral("прогноз"));
    projection->setPen(QPen(kLimitedColor, 2, Qt::DashLine));
    projection->append(lastPlace, Megabytes(forecast->usedKb));
    projection->append(static_cast<double>(periodDays - 1), Megabytes(forecast->forecastKb));

    m_planChart = NewChart(QStringLiteral("Расчётный период: %1 - %2")
                               .arg(DayTitle(forecast->period.start), DayTitle(forecast->period.end)));
    QCategoryAxis* dayAxis =
        DayAxis(forecast->period.start, periodDays, CrossesYear(forecast->period.start, forecast->period.end));
    dayAxis->setGridLineVisible(true);
    m_planChart->addAxis(dayAxis, Qt::AlignBottom);
    QValueAxis* valueAxis = MegabyteAxis(
        Megabytes(std::max({forecast->limitKb, forecast->forecastKb, forecast->usedKb})));
    m_planChart->addAxis(valueAxis, Qt::AlignLeft);
    for (QLineSeries* series : {used, allowance, projection}) {
        m_planChart->addSeries(series);
        series->attachAxis(dayAxis);
        series->attachAxis(valueAxis);
    }
    AddChartView(m_planChart, 2);

    QStringList lines;
    for (const std::string& line : PlanSummaryLines(*forecast))
        lines.append(QString::fromStdString(line));
    m_planSummary = AddLine(lines.join(QLatin1Char('\n')), "planSummary");
}

QLabel* ChartPanel::AddLine(const QString& text, const char* name) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    layout()->addWidget(label);
    return label;
}

void ChartPanel::AddChartView(QChart* chart, int stretch) {
    auto* view = new QChartView(chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(140);
    static_cast<QVBoxLayout*>(layout())->addWidget(view, stretch);
}

} // namespace korvid::ui
