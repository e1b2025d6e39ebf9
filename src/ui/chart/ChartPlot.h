// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QGraphicsRectItem;

namespace korvid::ui {

// One chart on screen, read place by place: the pointer anywhere over a place's column, or the
// keyboard (Left, Right, Home, End) while the chart has the focus, highlights that place and says
// what it stands for. A focused chart shows a frame.
class ChartPlot : public QChartView {
    Q_OBJECT

public:
    ChartPlot(QChart* chart, QWidget* parent);

    // What each place stands for, one text per place, owned by the caller and kept alive while
    // shown; replacing them takes the highlight away.
    void setPlaceTexts(const std::vector<std::string>* texts);
    std::optional<std::int64_t> highlighted() const { return m_highlighted; }

signals:
    // The text of the highlighted place, or an empty text when none is.
    void placeHovered(const QString& text);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::int64_t placeCount() const;
    std::optional<std::int64_t> placeAt(QPoint position) const;
    void highlight(std::optional<std::int64_t> place);
    void placeMark();
    // Keeps the plot high enough for its value axis to show every tick's label and its title:
    // laid out lower, the chart would leave labels out or elide the title to "…".
    void keepValueAxisReadable(const QRectF& plotArea);

    const std::vector<std::string>* m_texts = nullptr;
    std::optional<std::int64_t> m_highlighted;
    QGraphicsRectItem* m_mark = nullptr;
};

} // namespace korvid::ui
