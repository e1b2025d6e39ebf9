// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHeaderView>

namespace korvid::ui {

// A table's column headings with the unit under the name ("с лимитом," above "MB"), so that a
// column of short numbers is not as wide as its heading on one line. The heading's text stays as
// it is: a screen reader and the clipboard read "с лимитом, MB".
class UnitUnderHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit UnitUnderHeader(QWidget* parent);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

} // namespace korvid::ui
