// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/DialogUnits.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace korvid::ui {

namespace {

void WidenToText(QWidget* control) {
    if (!qobject_cast<QLabel*>(control) && !qobject_cast<QRadioButton*>(control))
        return;
    const int room = control->parentWidget()->contentsRect().right() - control->x();
    const int width = std::min(control->sizeHint().width(), room);
    if (width > control->width())
        control->resize(width, control->height());
}

void PlaceChildren(QWidget* parent, const DialogUnits& units) {
    const auto children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow())
            continue;
        child->setGeometry(units.toPixels(child->geometry()));
        if (qobject_cast<QGroupBox*>(child))
            PlaceChildren(child, units);
    }
    for (QWidget* child : children) {
        if (!child->isWindow())
            WidenToText(child);
    }
}

} // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // The Windows dialog manager averages the Latin alphabet and rounds to whole pixels. The forms'
    // texts are Russian, and many fonts draw Cyrillic wider than Latin compared with the fonts the
    // forms were made for, so both alphabets count here, and the exact average keeps more in view.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                           "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
    m_baseX = std::max(1.0, metrics.horizontalAdvance(letters) / double(letters.size()));
    m_baseY = std::max(1, metrics.height());
}

QRect DialogUnits::toPixels(const QRect& units) const {
    const auto x = [this](int dialogUnits) { return static_cast<int>(std::lround(dialogUnits * m_baseX / 4)); };
    const auto y = [this](int dialogUnits) { return static_cast<int>(std::lround(dialogUnits * m_baseY / 8)); };
    const int left = x(units.x());
    const int top = y(units.y());
    return QRect(left, top, x(units.x() + units.width()) - left, y(units.y() + units.height()) - top);
}

void DialogUnits::placeForm(QWidget* dialog) {
    const DialogUnits units(dialog->font());
    dialog->setFixedSize(units.toPixels(QRect(QPoint(0, 0), dialog->size())).size());
    PlaceChildren(dialog, units);
}

} // namespace korvid::ui
