/*
 * Gives the program's own widgets their accessible interfaces through a factory registered with
 * Qt. The factory compares the class name it is asked about with the names in the widgets'
 * meta-objects and creates the matching interface, one kind serving all three dialog-like windows.
 * For other names it returns null, so Qt can look elsewhere.
 */
#include "AccessibleInterfaces.h"

#include "AboutDialog.h"
#include "DatePicker.h"
#include "DatePickerAccessible.h"
#include "DialogAccessible.h"
#include "HyperLink.h"
#include "HyperLinkAccessible.h"
#include "MainWindow.h"
#include "PeriodDialog.h"

#include <QAccessible>

namespace korvid::ui {

namespace {

bool IsClass(const QString& className, const QMetaObject& metaObject) {
    return className == QLatin1String(metaObject.className());
}

// Qt asks with each class name of the object's chain, the most derived first.
QAccessibleInterface* KorvidAccessibleInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The name comes from the object's own class chain, so a match also makes the static downcast
    // valid for a subclass.
    if (IsClass(className, HyperLink::staticMetaObject))
        return new HyperLinkAccessible(static_cast<HyperLink*>(widget));
    if (IsClass(className, DatePicker::staticMetaObject))
        return new DatePickerAccessible(static_cast<DatePicker*>(widget));
    if (IsClass(className, MainWindow::staticMetaObject) || IsClass(className, PeriodDialog::staticMetaObject) ||
        IsClass(className, AboutDialog::staticMetaObject))
        return new DialogAccessible(widget);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    // A static local is initialised once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&KorvidAccessibleInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace korvid::ui
