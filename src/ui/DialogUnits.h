#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

namespace korvid::ui {

// Dialog units: the measure of the original dialog templates. One horizontal unit is a quarter of
// the dialog font's average character width and one vertical unit an eighth of its height, so a
// form laid out in them keeps its proportions with whatever font the desktop gives.
struct DialogBaseUnits {
    int x; // average character width in pixels
    int y; // character height in pixels
};

DialogBaseUnits BaseUnitsOf(const QFont& font);
QRect MapDialogRect(const QRect& units, DialogBaseUnits base);

// For a form whose controls are placed in dialog units: places every direct child of `dialog` in
// pixels of the dialog's font and fixes the dialog's size to `templateSize` dialog units.
void PlaceInDialogUnits(QWidget* dialog, QSize templateSize);

} // namespace korvid::ui
