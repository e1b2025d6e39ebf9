// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/AccessibleInterfaces.h"

#include "ui/about/AboutDialog.h"
#include "ui/accessibility/ChartPlotAccessible.h"
#include "ui/accessibility/DatePickerAccessible.h"
#include "ui/accessibility/DialogAccessible.h"
#include "ui/accessibility/HyperLinkAccessible.h"
#include "ui/accessibility/StatusLineAccessible.h"
#include "ui/chart/ChartPlot.h"
#include "ui/chart/ChartWindow.h"
#include "ui/chart/StatusLine.h"
#include "ui/controls/DatePicker.h"
#include "ui/controls/HyperLink.h"
#include "ui/main/MainWindow.h"
#include "ui/period/PeriodDialog.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace korvid::ui {

namespace {

// Chooses the accessibility object for a widget from the class name Qt asks about.
// InstallAccessibleInterfaces registers the factory, and Qt then calls it once per class name
// until it gets an object. A null answer hands the question on, to other factories and then to the
// base class, so widgets not named here keep Qt's own interfaces. Both sides of the comparison are
// meta-object names, which include the namespace.
bool IsClass(const QString& className, const QMetaObject& metaObject) {
    return className == QLatin1String(metaObject.className());
}

// Qt asks with each class name of the object's chain, the most derived first.
QAccessibleInterface* KorvidAccessibleInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The name comes from the object's own class chain, so a match proves the type and the static
    // casts here hold for derived classes too.
    if (IsClass(className, HyperLink::staticMetaObject))
        return new HyperLinkAccessible(static_cast<HyperLink*>(widget));
    if (IsClass(className, DatePicker::staticMetaObject))
        return new DatePickerAccessible(static_cast<DatePicker*>(widget));
    if (IsClass(className, MainWindow::staticMetaObject) || IsClass(className, PeriodDialog::staticMetaObject) ||
        IsClass(className, AboutDialog::staticMetaObject))
        return new DialogAccessible(widget);
    // Qt would expose a window that is a plain widget as a filler without a title.
    if (IsClass(className, ChartWindow::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (IsClass(className, ChartPlot::staticMetaObject))
        return new ChartPlotAccessible(static_cast<ChartPlot*>(widget));
    if (IsClass(className, StatusLine::staticMetaObject))
        return new StatusLineAccessible(static_cast<StatusLine*>(widget));
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    // The initialiser of a local static runs on the first call alone, so making many widgets
    // registers the factory just once.
    static const bool installed = [] {
        QAccessible::installFactory(&KorvidAccessibleInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace korvid::ui
