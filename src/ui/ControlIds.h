#pragma once

#include <QVariant>
#include <QWidget>

// The dialogs' control identifiers, as the forms know them. Each control carries its identifier
// in the dynamic property "controlId" (set in the .ui form), so code and tests find a control by
// its identifier rather than by a name.
namespace korvid::ui {

inline constexpr const char* kControlIdProperty = "controlId";

// Dialog 102, the main window.
namespace MainDlgId {
inline constexpr int Ok = 1; // hidden, never shown
inline constexpr int Cancel = 2;
inline constexpr int PathEdit = 1000;
inline constexpr int OpenButton = 1001;
inline constexpr int ResultEdit = 1002;
inline constexpr int AdLink = 1003;
inline constexpr int AdText = 1004;
inline constexpr int InfoText = 1005;
inline constexpr int OperatorLink = 1006;
inline constexpr int UsePeriodsCheck = 1007;
inline constexpr int PeriodList = 1008;
inline constexpr int AddPeriodButton = 1009;
inline constexpr int DeletePeriodButton = 1010;
inline constexpr int EditPeriodButton = 1011;
inline constexpr int RenameByDateButton = 1029;
inline constexpr int ChartButton = 1035;
} // namespace MainDlgId

// The child of `dialog` that carries identifier `id`, or nullptr.
template <typename Control = QWidget>
Control* FindControl(const QWidget* dialog, int id) {
    const auto children = dialog->findChildren<QWidget*>();
    for (QWidget* child : children) {
        const QVariant value = child->property(kControlIdProperty);
        if (value.isValid() && value.toInt() == id)
            return qobject_cast<Control*>(child);
    }
    return nullptr;
}

} // namespace korvid::ui
