// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/UnitUnderHeader.h"

#include <QFontMetrics>

#include <algorithm>

namespace korvid::ui {

namespace {

// What comes before the unit of "с лимитом, MB", and the unit.
constexpr QLatin1StringView kUnitMark(", ");

} // namespace

UnitUnderHeader::UnitUnderHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // The style breaks the text where the section is too narrow for one line: after the comma,
    // since the section is made as wide as the longer of the two lines.
    setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
}

QSize UnitUnderHeader::sectionSizeFromContents(int logicalIndex) const {
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    const qsizetype mark = text.lastIndexOf(kUnitMark);
    if (mark < 0)
        return size;
    const QFontMetrics metrics(font());
    const int oneLine = metrics.horizontalAdvance(text);
    const int twoLines = std::max(metrics.horizontalAdvance(text.left(mark + 1)),
                                  metrics.horizontalAdvance(text.mid(mark + kUnitMark.size())));
    size.setWidth(size.width() - oneLine + twoLines);
    size.setHeight(size.height() + metrics.lineSpacing());
    return size;
}

} // namespace korvid::ui
