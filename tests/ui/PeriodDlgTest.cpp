/*
 * Drives the period dialog as a user would, with mouse clicks and key presses on controls looked
 * up by ID, then compares the shown texts, the collected messages and the caller's record. A test
 * builds a Period, passes its address to a dialog, acts on the controls and often ends with OK,
 * the step after which the record is compared for new values. Message texts gather in one list
 * shared by all tests, and reading it also empties it. A slot ending in _data supplies the rows
 * for the slot of the same name without that ending. Tests that need real geometry or keyboard
 * focus must show the dialog first, and focus also needs an active window.
 */
#include "PeriodDlg.h"

#include "ControlIds.h"
#include "DatePicker.h"
#include "MessageBox.h"
#include "PeriodTestSupport.h"
#include "SpinButton.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using korvid::Period;
using korvid::PeriodKind;
using korvid::SYSTEMTIME;
using korvid::test::DateTime;
using korvid::test::MakePeriod;
using korvid::ui::CPeriodDlg;
using korvid::ui::DatePicker;
using korvid::ui::FindControl;
using korvid::ui::MessageBox;
using korvid::ui::SpinButton;
namespace Id = korvid::ui::PeriodDlgId;

namespace {

// A Turbo-button period on one afternoon, with the day of week, second and millisecond a record
// made from the clock carries.
Period AfternoonPeriod() {
    // 14 March 2012 is a Wednesday, which is 3 when Sunday counts as 0. Seconds and milliseconds
    // are not zero, so a test can tell a carried value from a cleared one. The end is a copy of
    // the start, so it shares the date, 42 and 999, and differs only in showing 16:30.
    SYSTEMTIME from = DateTime(14, 3, 2012, 14, 0);
    from.wDayOfWeek = 3;
    from.wSecond = 42;
    from.wMilliseconds = 999;
    SYSTEMTIME to = from;
    to.wHour = 16;
    to.wMinute = 30;
    return MakePeriod(PeriodKind::TurboButton, from, to);
}

// The ID must belong to a line edit of this dialog, because Text and Type use the returned pointer
// without checking it.
QLineEdit* Edit(const CPeriodDlg& dialog, int id) {
    return FindControl<QLineEdit>(&dialog, id);
}

// Returns the raw text and not a number, so "7" and "07" compare as different. Many tests rely on
// this to tell typed text from text the dialog wrote.
QString Text(const CPeriodDlg& dialog, int id) {
    return Edit(dialog, id)->text();
}

// The order is hour 1, minute 1, hour 2, minute 2, and the expected lists in the tests have to
// follow it.
QStringList TimeTexts(const CPeriodDlg& dialog) {
    return {Text(dialog, Id::Hour1Edit), Text(dialog, Id::Minute1Edit), Text(dialog, Id::Hour2Edit),
            Text(dialog, Id::Minute2Edit)};
}

DatePicker* Picker(const CPeriodDlg& dialog, int id) {
    return FindControl<DatePicker>(&dialog, id);
}

QRadioButton* Radio(const CPeriodDlg& dialog, int id) {
    return FindControl<QRadioButton>(&dialog, id);
}

// Looking the control up by the common button base class lets one helper click both push buttons
// and radio buttons.
void Click(const CPeriodDlg& dialog, int id) {
    QTest::mouseClick(FindControl<QAbstractButton>(&dialog, id), Qt::LeftButton);
}

// Types `text` over whatever the edit holds, key by key as a user would.
void Type(QLineEdit* edit, const QString& text) {
    // Selecting all and pressing Delete empties the edit first, so an empty `text` simply leaves
    // it empty. The characters then arrive one at a time, and the edit judges each intermediate
    // text: "24" passes through "2".
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void Type(const CPeriodDlg& dialog, int id, const QString& text) {
    Type(Edit(dialog, id), text);
}

// Reading also clears the shared list, so a second call returns just the messages shown since the
// first. Tests with two refusals depend on that.
QStringList TakeShownTexts() {
    QStringList texts;
    for (const MessageBox::Shown& shown : MessageBox::TakeShown())
        texts.append(shown.text);
    return texts;
}

// These messages are compared in full, so a change of wording in the dialog must be repeated here.
const QString kHour1Message = QStringLiteral("Неправильно: Часы1 > 23");
const QString kMinute2Message = QStringLiteral("Неправильно: Минуты2 > 59");

// The two arrows stand for mouse clicks on the small buttons beside an edit, the two keys for
// presses inside the edit itself. Both routes must give the same result.
enum class Step { UpArrow, DownArrow, UpKey, DownKey };

} // namespace

// Test columns travel through QVariant, which needs these types registered. The macro has to stand
// at global scope and ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(korvid::Period)

class PeriodDlgTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test. The tests click OK and carry on at once after
    // a refusal, so message boxes must be answered without a user.
    void initTestCase() { MessageBox::EnableAnsweringForTests(); }
    // Runs after each test and each data row, even when a failed comparison left the function
    // early. Messages that were not read therefore cannot show up in the next test's list.
    void cleanup() { MessageBox::TakeShown(); }

    // Apart from the tab order, this pins the captions, the default button and the date format.
    // The dialog is never shown, so all of this has to be in place once the constructor returns.
    void showsEveryControlWithItsTextInTabOrder() {
        Period period = AfternoonPeriod();
        CPeriodDlg dialog(&period);
        QCOMPARE(dialog.windowTitle(), QString("Период"));

        // Radio buttons and push buttons share one table because both are looked up as
        // QAbstractButton.
        const struct {
            int id;
            QString text;
        } texts[] = {
            {Id::TurboButtonRadio, "Турбо-кнопка (от T1 до T2)"},
            {Id::TurboNightsRadio, "Турбо-ночи (для скольких-то дней одинаковые\nинтервалы от Ч1 до Ч2)"},
            {Id::Ok, "OK"},
            {Id::Cancel, "Cancel"},
            {Id::CopyDateButton, "Copy ->"},
            {Id::CopyTimeButton, "Copy ->"},
            {Id::CopyPlus2HoursButton, "Copy+2:0"},
            {Id::CopyPlus6HoursButton, "Copy+6:0"},
            {Id::NightPresetButton, "3:0 - 8:0"},
            {Id::CopyPlus20MinutesButton, "Copy+0:20"},
            {Id::CopyPlus1DayButton, "Copy+1д"},
        };
        for (const auto& t : texts) {
            auto* button = FindControl<QAbstractButton>(&dialog, t.id);
            // The loop gives no hint of which entry failed, so the ID is put into the failure
            // message.
            QVERIFY2(button, qPrintable(QString::number(t.id)));
            QCOMPARE(button->text(), t.text);
        }
        QCOMPARE(FindControl<QGroupBox>(&dialog, Id::KindGroup)->title(), QString("Тип периода"));
        // The default button is the one that Enter triggers.
        QVERIFY(FindControl<QPushButton>(&dialog, Id::Ok)->isDefault());
        for (const int id : {Id::Hour1Spin, Id::Minute1Spin, Id::Hour2Spin, Id::Minute2Spin})
            QVERIFY(FindControl<SpinButton>(&dialog, id));
        for (const int id : {Id::Date1Picker, Id::Date2Picker}) {
            QVERIFY(Picker(dialog, id)->calendarPopup());
            QCOMPARE(Picker(dialog, id)->displayFormat(), QString("dd.MM.yyyy"));
        }
        // The children come in creation order, which is of no interest here, so the texts are
        // sorted before comparing. Comparing the full list also catches a label too many.
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labels.append(label->text());
        labels.sort();
        QCOMPARE(labels, QStringList({"Время 1:", "Время 2:", "Дата 1:", "Дата 2:"}));

        // The order in which Tab visits the controls.
        const QList<int> tabOrder = {Id::TurboButtonRadio,
                                     Id::TurboNightsRadio,
                                     Id::Date1Picker,
                                     Id::Date2Picker,
                                     Id::Ok,
                                     Id::Cancel,
                                     Id::Hour1Edit,
                                     Id::Minute1Edit,
                                     Id::Hour2Edit,
                                     Id::Minute2Edit,
                                     Id::CopyDateButton,
                                     Id::CopyTimeButton,
                                     Id::CopyPlus2HoursButton,
                                     Id::CopyPlus6HoursButton,
                                     Id::NightPresetButton,
                                     Id::CopyPlus20MinutesButton,
                                     Id::CopyPlus1DayButton};
        // The focus chain is a ring. The walk starts at the first radio button and ends when it
        // comes round to it again, which is why the condition is tested after the step.
        QList<int> visited;
        QWidget* widget = FindControl(&dialog, Id::TurboButtonRadio);
        do {
            // The ring also holds widgets that are no stop of their own. Those without a control
            // ID, or with an ID but no Tab focus, are skipped, and the arrow pairs have to fall
            // under this as they are missing from the expected order.
            const QVariant id = widget->property(korvid::ui::kControlIdProperty);
            if (id.isValid() && (widget->focusPolicy() & Qt::TabFocus))
                visited.append(id.toInt());
            widget = widget->nextInFocusChain();
        } while (widget != FindControl(&dialog, Id::TurboButtonRadio));
        QCOMPARE(visited, tabOrder);
    }

    // Checks relations between positions and not pixel values, so another font or style may move
    // the controls as long as their arrangement holds.
    void placesTheControlsAsTheTemplateDoes() {
        Period period = AfternoonPeriod();
        CPeriodDlg dialog(&period);
        // Layouts assign final geometry when the dialog is shown; before that the rectangles mean
        // nothing.
        dialog.show();
        // A control's own position is relative to its parent, which may be a group box. Mapping to
        // the dialog puts all rectangles into one coordinate system so that they can be compared.
        const auto place = [&dialog](int id) {
            QWidget* control = FindControl(&dialog, id);
            return QRect(control->mapTo(&dialog, QPoint(0, 0)), control->size());
        };
        // Date 1 and time 1 on the left, the quick-fill buttons in the middle column from the top
        // down in the order "Copy ->", "Copy+1д", "Copy ->", "Copy+2:0", "Copy+6:0", "Copy+0:20",
        // "3:0 - 8:0", date 2 and time 2 on the right, OK and Cancel at the bottom.
        QVERIFY(place(Id::Date1Picker).right() < place(Id::CopyDateButton).left());
        QVERIFY(place(Id::CopyDateButton).right() < place(Id::Date2Picker).left());
        QVERIFY(place(Id::Minute1Edit).right() < place(Id::CopyTimeButton).left());
        QVERIFY(place(Id::CopyTimeButton).right() < place(Id::Hour2Edit).left());
        // Each entry must end above the start of the next, which proves the order from top to
        // bottom as well as the lack of overlap. OK closes the list because the bottom row lies
        // below the whole column.
        const QList<int> column = {
            Id::CopyDateButton,       Id::CopyPlus1DayButton,      Id::CopyTimeButton,    Id::CopyPlus2HoursButton,
            Id::CopyPlus6HoursButton, Id::CopyPlus20MinutesButton, Id::NightPresetButton, Id::Ok};
        for (int i = 1; i < column.size(); ++i)
            QVERIFY(place(column[i - 1]).bottom() < place(column[i]).top());
        QVERIFY(place(Id::Ok).right() < place(Id::Cancel).left());
        QVERIFY(place(Id::TurboNightsRadio).bottom() < place(Id::Date1Picker).top());
        // Each arrow pair sits at the right edge of its edit, not where the template parked it.
        const QList<QPair<int, int>> pairs = {{Id::Hour1Edit, Id::Hour1Spin},
                                              {Id::Minute1Edit, Id::Minute1Spin},
                                              {Id::Hour2Edit, Id::Hour2Spin},
                                              {Id::Minute2Edit, Id::Minute2Spin}};
        // QRect::right() is the last pixel inside the rectangle, hence the + 1: an edit at x 50
        // that is 100 wide has right() 149, and its arrows must start at 150 with no gap.
        for (const auto& [edit, spin] : pairs) {
            QCOMPARE(place(spin).left(), place(edit).right() + 1);
            QCOMPARE(place(spin).top(), place(edit).top());
        }
        // Everything lies inside the dialog, and no label or kind button has its text cut.
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            // Popups are windows of their own with their own coordinates, and hidden helper
            // widgets have no meaningful place, so neither is measured.
            if (control->isWindow() || !control->isVisibleTo(&dialog))
                continue;
            QVERIFY(dialog.rect().contains(QRect(control->mapTo(&dialog, QPoint(0, 0)), control->size())));
            if (qobject_cast<QLabel*>(control) || qobject_cast<QRadioButton*>(control))
                QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(control->objectName()));
        }
    }

    void theCalendarDropsDownAlignedWithThePickersRightEdge() {
        Period period = AfternoonPeriod();
        CPeriodDlg dialog(&period);
        // Moves the dialog off the screen's left and top edges, so the popup has room to the left
        // of the picker's right edge.
        dialog.move(300, 100);
        dialog.show();
        for (const int id : {Id::Date1Picker, Id::Date2Picker}) {
            DatePicker* picker = Picker(dialog, id);
            // Four pixels from the right edge lies on the drop-down button, so this click opens
            // the calendar instead of selecting part of the date.
            QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 4, picker->height() / 2));
            QWidget* popup = picker->calendarWidget()->window();
            QVERIFY(popup->isVisible());
            // Using the full width and height gives the point just outside the picker's corner.
            // The popup's last pixel column must be directly left of it, hence the + 1 in the
            // comparison, while below the picker a gap is allowed.
            const QPoint bottomRight = picker->mapToGlobal(QPoint(picker->width(), picker->height()));
            QCOMPARE(popup->geometry().right() + 1, bottomRight.x());
            QVERIFY(popup->geometry().top() >= bottomRight.y());
            // An open popup would take the next mouse click, so it is closed before the second
            // picker gets its turn.
            popup->hide();
        }
    }

    // Every row uses 14 March 2012 for both dates, which lets the test compare them with a fixed
    // date and needs no column for it.
    void opensARecordWithItsKindDatesAndTwoDigitTimes_data() {
        QTest::addColumn<Period>("period");
        QTest::addColumn<bool>("turboButton");
        QTest::addColumn<bool>("turboNights");
        QTest::addColumn<QStringList>("times");
        Period fresh = AfternoonPeriod();
        // 9:05 has one digit in both parts, so the row shows that opening a record pads with a
        // leading zero.
        fresh.dateTime1.wHour = fresh.dateTime2.wHour = 9;
        fresh.dateTime1.wMinute = fresh.dateTime2.wMinute = 5;
        QTest::newRow("new record") << fresh << true << false << QStringList{"09", "05", "09", "05"};
        QTest::newRow("Турбо-ночи") << MakePeriod(PeriodKind::TurboNights, DateTime(14, 3, 2012, 3, 0),
                                                  DateTime(14, 3, 2012, 8, 0))
                                    << false << true << QStringList{"03", "00", "08", "00"};
        // Kind 7 matches neither radio button, so both must stay unchecked. The end at 07:00 lies
        // before the start at 23:00 on the same day, and opening such a record is still allowed.
        QTest::newRow("kind from a hand-edited file")
            << MakePeriod(static_cast<PeriodKind>(7), DateTime(14, 3, 2012, 23, 0), DateTime(14, 3, 2012, 7, 0))
            << false << false << QStringList{"23", "00", "07", "00"};
    }

    void opensARecordWithItsKindDatesAndTwoDigitTimes() {
        QFETCH(Period, period);
        QFETCH(bool, turboButton);
        QFETCH(bool, turboNights);
        QFETCH(QStringList, times);
        CPeriodDlg dialog(&period);
        QCOMPARE(Radio(dialog, Id::TurboButtonRadio)->isChecked(), turboButton);
        QCOMPARE(Radio(dialog, Id::TurboNightsRadio)->isChecked(), turboNights);
        QCOMPARE(Picker(dialog, Id::Date1Picker)->date(), QDate(2012, 3, 14));
        QCOMPARE(Picker(dialog, Id::Date2Picker)->date(), QDate(2012, 3, 14));
        QCOMPARE(TimeTexts(dialog), times);
    }

    // Hours wrap between 23 and 00 and minutes between 59 and 00, and no carry passes from one to
    // the other. The rows spread the four fields and the four ways of stepping among them.
    void steppingWrapsAndShowsTwoDigits_data() {
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("spin");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hour 23 up") << Id::Hour1Edit << Id::Hour1Spin << "23" << Step::UpArrow << "00";
        QTest::newRow("minute 00 down") << Id::Minute2Edit << Id::Minute2Spin << "00" << Step::DownArrow << "59";
        QTest::newRow("hour 00 down") << Id::Hour2Edit << Id::Hour2Spin << "00" << Step::DownArrow << "23";
        QTest::newRow("minute 59 up key") << Id::Minute1Edit << Id::Minute1Spin << "59" << Step::UpKey << "00";
        // Typed text may be a single digit. The step reads it as 7 and writes its result with two
        // digits, "08".
        QTest::newRow("typed 7 up key") << Id::Hour1Edit << Id::Hour1Spin << "7" << Step::UpKey << "08";
        QTest::newRow("typed 7 down key") << Id::Minute2Edit << Id::Minute2Spin << "7" << Step::DownKey << "06";
        QTest::newRow("typed 7 up arrow") << Id::Hour2Edit << Id::Hour2Spin << "7" << Step::UpArrow << "08";
        // Text that is not a number in range steps from the last valid value, 16:30 here.
        QTest::newRow("hour 24 up") << Id::Hour2Edit << Id::Hour2Spin << "24" << Step::UpArrow << "17";
        // Empty text counts as no number, so the step starts from the minute the record was opened
        // with: 30 - 1 gives 29.
        QTest::newRow("empty minute down") << Id::Minute2Edit << Id::Minute2Spin << "" << Step::DownKey << "29";
    }

    void steppingWrapsAndShowsTwoDigits() {
        QFETCH(int, edit);
        QFETCH(int, spin);
        QFETCH(QString, typed);
        QFETCH(Step, step);
        QFETCH(QString, shown);
        Period period = AfternoonPeriod();
        const Period before = period;
        CPeriodDlg dialog(&period);
        dialog.show();
        // Typed text in every other field must survive the step as typed.
        for (const int other : {Id::Hour1Edit, Id::Minute1Edit, Id::Hour2Edit, Id::Minute2Edit})
            Type(dialog, other, "4");
        // Overwrites the "4" just typed into the tested field. For "24" the row expects 17, which
        // is 16 + 1, so neither that 4 nor the 2 passed on the way counts as the last valid value.
        Type(dialog, edit, typed);
        QCOMPARE(Text(dialog, edit), typed);

        auto* spinButton = FindControl<SpinButton>(&dialog, spin);
        // The arrow buttons are found by their object names "up" and "down". Keys are sent to the
        // edit and not to the arrow pair, since the edit is where the user's focus is.
        switch (step) {
        case Step::UpArrow:
            QTest::mouseClick(spinButton->findChild<QToolButton*>("up"), Qt::LeftButton);
            break;
        case Step::DownArrow:
            QTest::mouseClick(spinButton->findChild<QToolButton*>("down"), Qt::LeftButton);
            break;
        case Step::UpKey:
            QTest::keyClick(Edit(dialog, edit), Qt::Key_Up);
            break;
        case Step::DownKey:
            QTest::keyClick(Edit(dialog, edit), Qt::Key_Down);
            break;
        }

        QCOMPARE(Text(dialog, edit), shown);
        // The other fields must still read "4" and not "04": a step rewrites its own field and
        // leaves the rest unformatted.
        for (const int other : {Id::Hour1Edit, Id::Minute1Edit, Id::Hour2Edit, Id::Minute2Edit}) {
            if (other != edit)
                QCOMPARE(Text(dialog, other), QString("4"));
        }
        QCOMPARE(Radio(dialog, Id::TurboButtonRadio)->isChecked(), true);
        QCOMPARE(period.dateTime1, before.dateTime1); // nothing is written before OK
        QCOMPARE(period.dateTime2, before.dateTime2);
    }

    void arrowClickPutsTheFocusIntoItsEditSoKeysStepIt() {
        Period period = AfternoonPeriod();
        CPeriodDlg dialog(&period);
        dialog.show();
        // A widget reports focus only while its window is active, so the test waits for activation
        // before it relies on focus.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Focus starts on another control, so finding it in the hour edit later can only be the
        // effect of the arrow click.
        Radio(dialog, Id::TurboButtonRadio)->setFocus(Qt::TabFocusReason);
        QVERIFY(Radio(dialog, Id::TurboButtonRadio)->hasFocus());
        auto* spinButton = FindControl<SpinButton>(&dialog, Id::Hour1Spin);

        QTest::mouseClick(spinButton->findChild<QToolButton*>("up"), Qt::LeftButton);

        QCOMPARE(QApplication::focusWidget(), Edit(dialog, Id::Hour1Edit));
        QCOMPARE(Text(dialog, Id::Hour1Edit), QString("15"));
        // The whole new text is selected, so digits typed next would replace it.
        QCOMPARE(Edit(dialog, Id::Hour1Edit)->selectedText(), QString("15"));
        // Two presses take the hour from 15 to 13. They go to whichever widget has the focus,
        // which is the point of the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(Text(dialog, Id::Hour1Edit), QString("13"));
        // Arrow keys in a focused radio button would move the choice to its neighbour. The
        // unchanged choice confirms that the keys did not end up there.
        QVERIFY(Radio(dialog, Id::TurboButtonRadio)->isChecked());
    }

    void datePickerIsOneTabStop_data() {
        QTest::addColumn<int>("picker");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("next");
        QTest::newRow("Tab from date 1") << Id::Date1Picker << true << Id::Date2Picker;
        QTest::newRow("Tab from date 2") << Id::Date2Picker << true << Id::Ok;
        QTest::newRow("Shift+Tab from date 2") << Id::Date2Picker << false << Id::Date1Picker;
    }
    // A date picker contains widgets of its own. One press of Tab must leave the picker altogether
    // and not stop at any of them.
    void datePickerIsOneTabStop() {
        QFETCH(int, picker);
        QFETCH(bool, forward);
        QFETCH(int, next);
        Period period = AfternoonPeriod();
        CPeriodDlg dialog(&period);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Focus arrives with the reason that fits the direction of travel, as it would if the user
        // had tabbed there.
        Picker(dialog, picker)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        QVERIFY(Picker(dialog, picker)->hasFocus());

        // Backward tabbing reaches Qt as the Backtab key with Shift held, so both are sent.
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);

        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        // The ID is read from the focused widget itself. An inner widget without the property
        // would give 0 and fail the comparison.
        QCOMPARE(focus->property(korvid::ui::kControlIdProperty).toInt(), next);
    }

    void leftAndRightMoveBetweenDayMonthAndYear() {
        Period period = AfternoonPeriod();
        CPeriodDlg dialog(&period);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        DatePicker* picker = Picker(dialog, Id::Date1Picker);
        // Arriving by Tab selects the first part of the date, which is the day. The steps below
        // count from there.
        picker->setFocus(Qt::TabFocusReason);
        QCOMPARE(picker->currentSection(), QDateTimeEdit::DaySection);

        QTest::keyClick(picker, Qt::Key_Right);
        QCOMPARE(picker->currentSection(), QDateTimeEdit::MonthSection);
        QTest::keyClicks(picker, "07");
        // The year is the last part of dd.MM.yyyy, so after two presses it must be the current
        // one.
        QTest::keyClick(picker, Qt::Key_Right);
        QTest::keyClick(picker, Qt::Key_Right);
        QCOMPARE(picker->currentSection(), QDateTimeEdit::YearSection);
        QTest::keyClick(picker, Qt::Key_Left);
        QTest::keyClick(picker, Qt::Key_Left);
        QTest::keyClicks(picker, "02");

        // Starting from 14.03.2012, "07" replaced the month and "02" the day, while the year was
        // visited but not changed.
        QCOMPARE(picker->date(), QDate(2012, 7, 2));
    }

    void clickIntoADatePartSelectsItSoDigitsReplaceIt_data() {
        QTest::addColumn<int>("position"); // of the character clicked in "14.03.2012"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        // Counting from 0 in "14.03.2012", position 1 is the 4 of the day, 4 is the 3 of the month
        // and 8 lies inside the year. The clicks land within a part and not at its start, and
        // still the whole part must be replaced.
        QTest::newRow("day") << 1 << "25" << QDate(2012, 3, 25);
        QTest::newRow("month") << 4 << "11" << QDate(2012, 11, 14);
        QTest::newRow("year") << 8 << "2013" << QDate(2013, 3, 14);
    }
    void clickIntoADatePartSelectsItSoDigitsReplaceIt() {
        QFETCH(int, position);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        Period period = AfternoonPeriod();
        CPeriodDlg dialog(&period);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        DatePicker* picker = Picker(dialog, Id::Date1Picker);
        // The picker shows its date in an inner line edit, which can translate a pixel into a
        // character position.
        QLineEdit* text = picker->findChild<QLineEdit*>();
        // Just right of the character's left edge, where a user's pointer lands on it.
        QPoint at(0, text->height() / 2);
        // Goes right one pixel at a time until the edit reports the wanted position. No character
        // width has to be assumed, and the width limit ends the loop if the position is never
        // found.
        while (at.x() < text->width() && text->cursorPositionAt(at) != position)
            at.rx() += 1;
        at.rx() += 1;

        QTest::mouseClick(text, Qt::LeftButton, {}, at);
        // The digits go to the widget that the click gave the focus to, whichever one inside the
        // picker that is.
        QTest::keyClicks(QApplication::focusWidget(), typed);

        QCOMPARE(picker->date(), date);
    }

    // Refused keys are dropped singly and the rest still count: "9x9" loses the x and becomes
    // "99", while in "123" the third digit finds the field full.
    void editsTakeTwoDigitsAndNothingElse() {
        Period period = AfternoonPeriod();
        CPeriodDlg dialog(&period);
        const struct {
            QString keys;
            QString shown;
        } cases[] = {{"123", "12"}, {"a7", "7"}, {"-1", "1"}, {" 5", "5"}, {"9x9", "99"}};
        for (const auto& c : cases) {
            Type(dialog, Id::Minute1Edit, c.keys);
            QCOMPARE(Text(dialog, Id::Minute1Edit), c.shown);
        }
        // Pasted text goes through the same gate.
        QLineEdit* edit = Edit(dialog, Id::Hour1Edit);
        // The edit is emptied first so that the result shows just the inserted text. "1a" is
        // refused as a whole and not cut down to "1".
        edit->clear();
        edit->insert("1a");
        QCOMPARE(edit->text(), QString());
    }

    void selectingTheOtherKindChangesNothingElse() {
        Period period = AfternoonPeriod();
        CPeriodDlg dialog(&period);
        dialog.show();
        // An unpadded "7" is typed first, so any rewriting of the time fields by the change of
        // kind would show as "07".
        Type(dialog, Id::Hour1Edit, "7");
        const QStringList times = TimeTexts(dialog);
        Click(dialog, Id::TurboNightsRadio);
        QVERIFY(Radio(dialog, Id::TurboNightsRadio)->isChecked());
        QVERIFY(!Radio(dialog, Id::TurboButtonRadio)->isChecked());
        QCOMPARE(TimeTexts(dialog), times);
        QCOMPARE(Picker(dialog, Id::Date1Picker)->date(), QDate(2012, 3, 14));
        QCOMPARE(Picker(dialog, Id::Date2Picker)->date(), QDate(2012, 3, 14));
    }

    void timeButtonsFillTime2AndLeaveTypedTextAlone_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("hour1");
        QTest::addColumn<QString>("minute1");
        QTest::addColumn<QStringList>("times");
        // Time 1 keeps the typed "7" and "5", whereas the copy in time 2 is written with two
        // digits.
        QTest::newRow("Copy -> typed 7") << Id::CopyTimeButton << "7"
                                         << "5" << QStringList{"7", "5", "07", "05"};
        // 23 + 2 is 25, which wraps to 01. Date 2 does not move with it, as the test body checks
        // for every row.
        QTest::newRow("Copy+2:0 at 23:00") << Id::CopyPlus2HoursButton << "23"
                                           << "00" << QStringList{"23", "00", "01", "00"};
        QTest::newRow("Copy+6:0 at 23:00") << Id::CopyPlus6HoursButton << "23"
                                           << "00" << QStringList{"23", "00", "05", "00"};
        QTest::newRow("Copy+6:0 at 20:15") << Id::CopyPlus6HoursButton << "20"
                                           << "15" << QStringList{"20", "15", "02", "15"};
        // 39 + 20 is 59, the last sum that stays within the hour. One minute later, 40 + 20
        // reaches 60 and the hour goes from 10 to 11.
        QTest::newRow("Copy+0:20 at 10:39") << Id::CopyPlus20MinutesButton << "10"
                                            << "39" << QStringList{"10", "39", "10", "59"};
        QTest::newRow("Copy+0:20 at 10:40") << Id::CopyPlus20MinutesButton << "10"
                                            << "40" << QStringList{"10", "40", "11", "00"};
        // 45 + 20 is 65, so the minute becomes 05 and the carry takes hour 23 round to 00.
        QTest::newRow("Copy+0:20 at 23:45") << Id::CopyPlus20MinutesButton << "23"
                                            << "45" << QStringList{"23", "45", "00", "05"};
        // The preset is the one button here that also overwrites time 1. What was typed there
        // plays no part in the result.
        QTest::newRow("3:0 - 8:0") << Id::NightPresetButton << "7"
                                   << "5" << QStringList{"03", "00", "08", "00"};
        // A time 1 that is no clock time leaves time 2 as the user left it.
        QTest::newRow("Copy+2:0 at 24:00") << Id::CopyPlus2HoursButton << "24"
                                           << "00" << QStringList{"24", "00", "9", "9"};
        QTest::newRow("Copy -> from an empty minute") << Id::CopyTimeButton << "10"
                                                      << "" << QStringList{"10", "", "9", "9"};
        // Minute 75 is not converted into 11:15 before adding. An out-of-range part stops the
        // button from doing anything.
        QTest::newRow("Copy+0:20 at 10:75") << Id::CopyPlus20MinutesButton << "10"
                                            << "75" << QStringList{"10", "75", "9", "9"};
    }

    void timeButtonsFillTime2AndLeaveTypedTextAlone() {
        QFETCH(int, button);
        QFETCH(QString, hour1);
        QFETCH(QString, minute1);
        QFETCH(QStringList, times);
        Period period = AfternoonPeriod();
        const Period before = period;
        CPeriodDlg dialog(&period);
        dialog.show();
        Type(dialog, Id::Hour1Edit, hour1);
        Type(dialog, Id::Minute1Edit, minute1);
        // Time 2 is set to an unpadded "9" and "9", which none of the buttons could write. Finding
        // it unchanged proves that the button left the fields alone.
        Type(dialog, Id::Hour2Edit, "9");
        Type(dialog, Id::Minute2Edit, "9");
        Click(dialog, button);
        QCOMPARE(TimeTexts(dialog), times);
        // No time button touches a date or the kind, nor the record before OK.
        QCOMPARE(Picker(dialog, Id::Date1Picker)->date(), QDate(2012, 3, 14));
        QCOMPARE(Picker(dialog, Id::Date2Picker)->date(), QDate(2012, 3, 14));
        QVERIFY(Radio(dialog, Id::TurboButtonRadio)->isChecked());
        QCOMPARE(period.dateTime2, before.dateTime2);
        // A quick-fill button that cannot use time 1 does nothing and shows no message; complaints
        // about input are left to OK.
        QVERIFY(TakeShownTexts().isEmpty());
    }

    void dateButtonsFillDate2_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QDate>("date1");
        QTest::addColumn<QDate>("date2");
        // Date 1 differs from the record's 14 March 2012, so date 2 can reach the expected value
        // only through the button.
        QTest::newRow("Copy ->") << Id::CopyDateButton << QDate(2010, 4, 3) << QDate(2010, 4, 3);
        QTest::newRow("Copy+1д over the year") << Id::CopyPlus1DayButton << QDate(2009, 12, 31) << QDate(2010, 1, 1);
        // 2008 is a leap year, so the day after 28 February is the 29th; in 2009 it is 1 March.
        QTest::newRow("Copy+1д to a leap day") << Id::CopyPlus1DayButton << QDate(2008, 2, 28) << QDate(2008, 2, 29);
        QTest::newRow("Copy+1д without a leap day")
            << Id::CopyPlus1DayButton << QDate(2009, 2, 28) << QDate(2009, 3, 1);
        // There is no later date to show: date 2 stays where it was.
        QTest::newRow("Copy+1д at the last date")
            << Id::CopyPlus1DayButton << QDate(9999, 12, 31) << QDate(2012, 3, 14);
    }

    void dateButtonsFillDate2() {
        QFETCH(int, button);
        QFETCH(QDate, date1);
        QFETCH(QDate, date2);
        Period period = AfternoonPeriod();
        CPeriodDlg dialog(&period);
        dialog.show();
        // The typed "7" must still lack its leading zero afterwards, which shows that date buttons
        // do not rewrite the time fields.
        Type(dialog, Id::Hour2Edit, "7");
        Picker(dialog, Id::Date1Picker)->setDate(date1);
        Click(dialog, button);
        QCOMPARE(Picker(dialog, Id::Date2Picker)->date(), date2);
        QCOMPARE(Picker(dialog, Id::Date1Picker)->date(), date1);
        QCOMPARE(TimeTexts(dialog), QStringList({"14", "00", "7", "30"}));
    }

    // Two fields are wrong at once, but each click on OK reports one error, and hour 1 comes
    // before minute 2.
    void refusedOkShowsOneMessageAndChangesNothingShown() {
        Period period = AfternoonPeriod();
        CPeriodDlg dialog(&period);
        dialog.show();
        Type(dialog, Id::Hour1Edit, "24");
        Type(dialog, Id::Minute2Edit, "75");
        Click(dialog, Id::Ok);
        QCOMPARE(TakeShownTexts(), QStringList{kHour1Message});
        QVERIFY(dialog.isVisible());
        // The wrong entries stay as typed so that the user can correct them; nothing is reset or
        // clipped to the range.
        QCOMPARE(TimeTexts(dialog), QStringList({"24", "00", "16", "75"}));

        // With the hour corrected, the next click gets past it and reports the minute that was
        // wrong all along.
        Type(dialog, Id::Hour1Edit, "10");
        Click(dialog, Id::Ok);
        QCOMPARE(TakeShownTexts(), QStringList{kMinute2Message});
        QVERIFY(dialog.isVisible());
        QCOMPARE(TimeTexts(dialog), QStringList({"10", "00", "16", "75"}));
    }

    void okChecksInOrder_data() {
        QTest::addColumn<bool>("nights");
        QTest::addColumn<QDate>("date1");
        QTest::addColumn<QDate>("date2");
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QString>("message");
        const QDate march1(2010, 3, 1);
        const QDate march15(2010, 3, 15);
        const QDate march31(2010, 3, 31);
        // The dates and the remaining time fields of this row are valid, so the message can come
        // only from minute 60.
        QTest::newRow("minute 1") << false << march15 << march15 << QStringList{"10", "60", "11", "00"}
                                  << "Неправильно: Минуты1 > 59";
        // An empty hour gets the same message as one above 23.
        QTest::newRow("hour 2") << false << march15 << march15 << QStringList{"10", "00", "", "00"}
                                << "Неправильно: Часы2 > 23";
        QTest::newRow("date 1 after date 2")
            << true << march31 << march1 << QStringList{"03", "00", "08", "00"} << "Неправильно: Дата1 > Дата2";
        // For a button period 10:00 to 9:59 on one day runs backwards, and the message suggests
        // adding a day to date 2.
        QTest::newRow("button ending before it starts")
            << false << march15 << march15 << QStringList{"10", "00", "9", "59"}
            << "Неправильно: Время1 > Время2.\nВозможно, к Дата2 надо добавить 1 день?";
        // For nights the clock times are compared without the dates: 23:00 to 07:00 is refused
        // although date 2 is thirty days later. The message then omits the hint about adding a
        // day.
        QTest::newRow("nights crossing midnight")
            << true << march1 << march31 << QStringList{"23", "00", "07", "00"} << "Неправильно: Время1 > Время2";
    }

    void okChecksInOrder() {
        QFETCH(bool, nights);
        QFETCH(QDate, date1);
        QFETCH(QDate, date2);
        QFETCH(QStringList, times);
        QFETCH(QString, message);
        Period period = AfternoonPeriod();
        CPeriodDlg dialog(&period);
        dialog.show();
        if (nights)
            Click(dialog, Id::TurboNightsRadio);
        // Both dates are set directly on the pickers, because this test is about the checks behind
        // OK and not about entering dates.
        Picker(dialog, Id::Date1Picker)->setDate(date1);
        Picker(dialog, Id::Date2Picker)->setDate(date2);
        const int edits[] = {Id::Hour1Edit, Id::Minute1Edit, Id::Hour2Edit, Id::Minute2Edit};
        for (int i = 0; i < 4; ++i)
            Type(dialog, edits[i], times[i]);
        Click(dialog, Id::Ok);
        QCOMPARE(TakeShownTexts(), QStringList{message});
        QVERIFY(dialog.isVisible());
        // Rejected is also the result a dialog starts with, so this shows that OK did not accept
        // it. The check of visibility before it shows that it was not closed either.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(TimeTexts(dialog), times);
    }

    void refusedOkThenCancelLeavesTheCallersListUnchanged() {
        // The caller's side: the editor works on a copy, kept only when the editor is accepted.
        const QList<Period> list = {AfternoonPeriod()};
        // The dialog writes through the pointer it is given, so it gets a copy and the list itself
        // stays out of its reach.
        Period workingCopy = list[0];
        CPeriodDlg dialog(&workingCopy);
        bool stillOpenAfterRefusal = false;
        // exec() blocks in an event loop of its own. A timer of zero length fires once that loop
        // runs, and so the lambda can operate the open dialog from inside it.
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<CPeriodDlg*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            Type(*shown, Id::Hour1Edit, "24");
            Click(*shown, Id::TurboNightsRadio);
            Click(*shown, Id::Ok);
            // Recorded here and compared after exec() returns, since by then Cancel has closed the
            // dialog.
            stillOpenAfterRefusal = shown->isVisible();
            Click(*shown, Id::Cancel);
        });
        const int result = dialog.exec();
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(stillOpenAfterRefusal);
        QCOMPARE(TakeShownTexts(), QStringList{kHour1Message});
        QList<Period> after = list;
        // Repeats the caller's rule: the copy replaces the entry only after Accepted. The result
        // is Rejected here, so the entry must still equal the original.
        if (result == QDialog::Accepted)
            after[0] = workingCopy;
        QCOMPARE(after[0].kind, PeriodKind::TurboButton);
        QCOMPARE(after[0].dateTime1, list[0].dateTime1);
        // The refused values did reach the working copy, which the caller throws away.
        QCOMPARE(workingCopy.kind, PeriodKind::TurboNights);
    }

    void acceptedOkWritesTheRecordAndCarriesTheRestOfTheDateTimes() {
        Period period = AfternoonPeriod();
        const Period before = period;
        CPeriodDlg dialog(&period);
        // Runs inside the event loop of exec(), and the final click on OK is what lets exec()
        // return.
        QTimer::singleShot(0, [] {
            auto* shown = qobject_cast<CPeriodDlg*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            Click(*shown, Id::TurboNightsRadio);
            Click(*shown, Id::NightPresetButton);
            Click(*shown, Id::CopyPlus1DayButton);
            Click(*shown, Id::Ok);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(TakeShownTexts().isEmpty());

        QCOMPARE(period.kind, PeriodKind::TurboNights);
        // Only hour and minute differ from the original. Weekday, second and millisecond must come
        // through an edit that shows none of them.
        SYSTEMTIME expected1 = before.dateTime1;
        expected1.wHour = 3;
        expected1.wMinute = 0;
        QCOMPARE(period.dateTime1, expected1);
        // Date 2 is the day after date 1, with date 1's second and millisecond and its own weekday.
        SYSTEMTIME expected2 = before.dateTime1;
        // Adding one day to 14 March gives the 15th, a Thursday, hence weekday 4.
        expected2.wDay = 15;
        expected2.wDayOfWeek = 4;
        expected2.wHour = 8;
        expected2.wMinute = 0;
        QCOMPARE(period.dateTime2, expected2);
    }

    void aDateChangedInThePickerGetsItsDayOfWeek() {
        Period period = AfternoonPeriod();
        CPeriodDlg dialog(&period);
        dialog.show();
        Picker(dialog, Id::Date2Picker)->setDate(QDate(2012, 3, 18)); // a Sunday
        Click(dialog, Id::Ok);
        // No exec() is needed here: accepting a dialog that was merely shown sets its result as
        // well.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(period.dateTime2.wDay, 18);
        // Sunday is 0 in SYSTEMTIME. The record held 3 for Wednesday, so the weekday must be
        // worked out anew from the picked date.
        QCOMPARE(period.dateTime2.wDayOfWeek, 0);
        QCOMPARE(period.dateTime2.wSecond, 42);
        QCOMPARE(period.dateTime2.wMilliseconds, 999);
    }

    void sameDayButtonRefusedUntilADayIsAdded() {
        // The end is one minute before the start on the same day, the smallest overlap that has to
        // be refused.
        Period period = MakePeriod(PeriodKind::TurboButton, DateTime(15, 3, 2010, 10, 0), DateTime(15, 3, 2010, 9, 59));
        CPeriodDlg dialog(&period);
        dialog.show();
        Click(dialog, Id::Ok);
        QCOMPARE(TakeShownTexts(),
                 QStringList{"Неправильно: Время1 > Время2.\nВозможно, к Дата2 надо добавить 1 день?"});
        // The button counts from date 1, so date 2 becomes 16 March. From 10:00 to 9:59 the next
        // day the period runs forwards, and the second OK goes through.
        Click(dialog, Id::CopyPlus1DayButton);
        QCOMPARE(Picker(dialog, Id::Date2Picker)->date(), QDate(2010, 3, 16));
        Click(dialog, Id::Ok);
        QVERIFY(TakeShownTexts().isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        SYSTEMTIME expected = DateTime(16, 3, 2010, 9, 59);
        // 16 March 2010 is a Tuesday. The expected record needs the weekday set by hand, because
        // OK fills it in from the date.
        expected.wDayOfWeek = 2;
        QCOMPARE(period.dateTime2, expected);
    }

    void equalTimesAreAcceptedInBothKinds_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("Турбо-кнопка") << Id::TurboButtonRadio;
        QTest::newRow("Турбо-ночи") << Id::TurboNightsRadio;
    }

    // The checks refuse a start later than the end, not one equal to it, so a period from 03:00 to
    // 03:00 passes for either kind.
    void equalTimesAreAcceptedInBothKinds() {
        QFETCH(int, kind);
        Period period = MakePeriod(PeriodKind::TurboButton, DateTime(15, 3, 2010, 3, 0), DateTime(15, 3, 2010, 3, 0));
        CPeriodDlg dialog(&period);
        dialog.show();
        Click(dialog, kind);
        Click(dialog, Id::Ok);
        QVERIFY(TakeShownTexts().isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void aRecordOfAnotherKindKeepsItsKindAndHasNoTimeCheck() {
        // 23:00 to 07:00 on one day would be refused for both known kinds. Kind 7 passes, which
        // shows that the time check depends on the kind.
        Period period =
            MakePeriod(static_cast<PeriodKind>(7), DateTime(15, 3, 2010, 23, 0), DateTime(15, 3, 2010, 7, 0));
        CPeriodDlg dialog(&period);
        dialog.show();
        Click(dialog, Id::Ok);
        QVERIFY(TakeShownTexts().isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // With neither radio button checked OK has no kind to write, so the old number must
        // survive.
        QCOMPARE(static_cast<int>(period.kind), 7);
    }

    void aHandEditedRecordOutOfRangeOpensAndIsRefusedUntilMended() {
        // Month 13 and hour 99 read back from a settings file unchecked.
        Period period = MakePeriod(PeriodKind::TurboButton, DateTime(45, 13, 2012, 99, 0), DateTime(1, 3, 2012, 8, 0));
        CPeriodDlg dialog(&period);
        dialog.show();
        // Day 45 of month 13 cannot be shown by a picker, which then falls back to today. Date 2
        // is valid and keeps its own value.
        QCOMPARE(Picker(dialog, Id::Date1Picker)->date(), QDate::currentDate());
        QCOMPARE(Picker(dialog, Id::Date2Picker)->date(), QDate(2012, 3, 1));
        // Hour 99 fits into two digits and is shown as it stands, so the user sees what is wrong;
        // OK is what refuses it.
        QCOMPARE(TimeTexts(dialog), QStringList({"99", "00", "08", "00"}));
        Click(dialog, Id::Ok);
        QCOMPARE(TakeShownTexts(), QStringList{kHour1Message});

        Type(dialog, Id::Hour1Edit, "5");
        // Replaces today's date with a fixed one, so the result does not depend on the day the
        // test runs. It also puts date 1 before date 2, which is 1 March 2012.
        Picker(dialog, Id::Date1Picker)->setDate(QDate(2012, 2, 29));
        Click(dialog, Id::Ok);
        QVERIFY(TakeShownTexts().isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        SYSTEMTIME expected = DateTime(29, 2, 2012, 5, 0);
        // 29 February 2012 is a Wednesday, so the weekday becomes 3.
        expected.wDayOfWeek = 3;
        QCOMPARE(period.dateTime1, expected);
    }
};

// Supplies main() with the QApplication that widgets need. The class with Q_OBJECT is defined in a
// source file, so its moc output has to be included after it.
QTEST_MAIN(PeriodDlgTest)
#include "PeriodDlgTest.moc"
