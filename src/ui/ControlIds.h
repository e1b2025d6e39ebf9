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

// Dialog 129, the period editor.
namespace PeriodDlgId {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int TurboButtonRadio = 1012;
inline constexpr int TurboNightsRadio = 1013;
inline constexpr int KindGroup = 1014;
inline constexpr int Date1Picker = 1015;
inline constexpr int Date2Picker = 1016;
inline constexpr int Hour1Edit = 1020;
inline constexpr int Minute1Edit = 1021;
inline constexpr int Hour1Spin = 1022;
inline constexpr int Minute1Spin = 1023;
inline constexpr int Hour2Edit = 1024;
inline constexpr int Minute2Edit = 1025;
inline constexpr int Hour2Spin = 1026;
inline constexpr int Minute2Spin = 1027;
inline constexpr int CopyDateButton = 1028;
inline constexpr int CopyTimeButton = 1029;
inline constexpr int CopyPlus2HoursButton = 1030;
inline constexpr int CopyPlus6HoursButton = 1031;
inline constexpr int NightPresetButton = 1032;
inline constexpr int CopyPlus20MinutesButton = 1033;
inline constexpr int CopyPlus1DayButton = 1034;
} // namespace PeriodDlgId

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
