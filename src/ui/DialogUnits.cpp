#include "DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

namespace korvid::ui {

namespace {

// a * b / c, rounded half away from zero (MulDiv).
int MulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

} // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    // The Windows dialog manager averages the Latin alphabet. The forms' texts are Russian, and
    // many fonts draw Cyrillic wider than Latin compared with the fonts the forms were made for,
    // so both alphabets count here: the texts then fit their boxes.
    const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
    const int sampleWidth = metrics.horizontalAdvance(sample);
    return {(2 * sampleWidth / static_cast<int>(sample.size()) + 1) / 2, metrics.height()};
}

QRect MapDialogRect(const QRect& units, DialogBaseUnits base) {
    return QRect(MulDiv(units.x(), base.x, 4), MulDiv(units.y(), base.y, 8), MulDiv(units.width(), base.x, 4),
                 MulDiv(units.height(), base.y, 8));
}

void PlaceInDialogUnits(QWidget* dialog, QSize templateSize) {
    const DialogBaseUnits base = BaseUnitsOf(dialog->font());
    const auto children = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (!child->isWindow())
            child->setGeometry(MapDialogRect(child->geometry(), base));
    }
    dialog->setFixedSize(MapDialogRect(QRect(QPoint(0, 0), templateSize), base).size());
}

} // namespace korvid::ui
