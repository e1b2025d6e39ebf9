// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QFont;
class QWidget;

namespace korvid::ui {

// Dialog units, the way the Windows dialog templates placed controls so that a dialog grows with
// its font: a horizontal unit is a quarter of the font's average character width, a vertical unit
// an eighth of its height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    QRect toPixels(const QRect& units) const;

    // Turns a form laid out in dialog units into pixels for the dialog's font: the dialog's own
    // size (fixed from then on), and the place of each control on it or inside one of its group boxes. A label or a
    // radio button whose text would be cut then widens as far as its parent allows: fonts differ
    // in width from the one the template was drawn for.
    static void placeForm(QWidget* dialog);

private:
    double m_baseX;
    double m_baseY;
};

} // namespace korvid::ui
