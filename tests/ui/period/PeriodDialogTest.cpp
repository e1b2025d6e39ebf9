// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/period/PeriodDialog.h"

#include "support/PeriodTestSupport.h"
#include "support/TestLanguage.h"
#include "support/WindowSuite.h"
#include "ui/controls/DatePicker.h"
#include "ui/controls/SpinButton.h"
#include "ui/seams/MessageBox.h"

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

using korvid::Moment;
using korvid::Period;
using korvid::PeriodKind;
using korvid::test::DateTime;
using korvid::test::MakePeriod;
using korvid::test::TakeShownTexts;
using korvid::ui::DatePicker;
using korvid::ui::MessageBox;
using korvid::ui::PeriodDialog;
using korvid::ui::SpinButton;

namespace {

// A Turbo-button period on one afternoon.
Period AfternoonPeriod() {
    // Several tests lean on these exact numbers. Stepping from unusable text falls back to hour 16
    // or minute 30, and the date buttons are expected to leave 14, 00 and 30 in the fields they do
    // not touch. Changing a value here means changing those expectations too. The arguments run
    // day, month, year, hour, minute.
    return MakePeriod(PeriodKind::TurboButton, DateTime(14, 3, 2012, 14, 0), DateTime(14, 3, 2012, 16, 30));
}

// The dialog's control of that object name.
template <typename Control = QWidget> Control* Child(const PeriodDialog& dialog, const QString& name) {
    // The search goes through nested children, so it does not matter which group box or container
    // holds the control. It gives null when either the name or the type does not match, and the
    // helpers below use the result at once, so they need a name that exists.
    return dialog.findChild<Control*>(name);
}

QLineEdit* Edit(const PeriodDialog& dialog, const QString& name) {
    return Child<QLineEdit>(dialog, name);
}

QString Text(const PeriodDialog& dialog, const QString& name) {
    return Edit(dialog, name)->text();
}

// The texts come back exactly as shown, in the order hour 1, minute 1, hour 2, minute 2. That
// keeps "7" apart from "07", which is how the tests tell text the user typed from text the dialog
// wrote itself.
QStringList TimeTexts(const PeriodDialog& dialog) {
    return {Text(dialog, "hour1Edit"), Text(dialog, "minute1Edit"), Text(dialog, "hour2Edit"),
            Text(dialog, "minute2Edit")};
}

DatePicker* Picker(const PeriodDialog& dialog, const QString& name) {
    return Child<DatePicker>(dialog, name);
}

QRadioButton* Radio(const PeriodDialog& dialog, const QString& name) {
    return Child<QRadioButton>(dialog, name);
}

// Looking the control up as QAbstractButton lets one helper press both push buttons and radio
// buttons. A mouse press and release is sent instead of calling click(), so the control has to
// react as it would to a real pointer.
void Click(const PeriodDialog& dialog, const QString& name) {
    QTest::mouseClick(Child<QAbstractButton>(dialog, name), Qt::LeftButton);
}

// Types `text` over whatever the edit holds, key by key as a user would.
void Type(QLineEdit* edit, const QString& text) {
    // The old text is deleted before typing because the edits hold two digits at most, so new
    // digits would not fit after old ones. The separate Delete also makes an empty `text` work: no
    // keys follow it and the edit stays empty, which the rows with an empty hour or minute need.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void Type(const PeriodDialog& dialog, const QString& name, const QString& text) {
    Type(Edit(dialog, name), text);
}

// Expected whenever hour 1 is too large, even if later fields are wrong as well, because OK
// reports the first problem it meets and hour 1 comes first.
const QString kHour1Message = QStringLiteral("Неправильно: Часы1 > 23");
const QString kMinute2Message = QStringLiteral("Неправильно: Минуты2 > 59");

// The ways a user can step a time field: a mouse click on one of the arrows beside it, or a cursor
// key pressed in the edit itself. It is a column of the stepping table, so one test body covers
// both routes.
enum class Step { UpArrow, DownArrow, UpKey, DownKey };

} // namespace

// Lets the data tables carry these types through addColumn and QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace, and before the
// first use in the class below.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(korvid::Period)

class PeriodDialogTest : public korvid::test::WindowSuite {
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the first test, so the language is settled before any
    // dialog is built. That matters because the tests compare button texts, labels and messages
    // letter by letter.
    void initTestCase() { korvid::test::UseLanguageOfTestRun(); }

    void showsEveryControlWithItsTextInTabOrder() {
        Period period = AfternoonPeriod();
        PeriodDialog dialog(period);
        QCOMPARE(dialog.windowTitle(), QString("Период"));

        const struct {
            const char* name;
            QString text;
        } texts[] = {
            {"turboButtonRadio", "Турбо-кнопка (от T1 до T2)"},
            {"turboNightsRadio", "Турбо-ночи (для скольких-то дней одинаковые\nинтервалы от Ч1 до Ч2)"},
            {"okButton", "OK"},
            {"cancelButton", "Cancel"},
            {"copyDateButton", "Copy ->"},
            {"copyTimeButton", "Copy ->"},
            {"copyPlus2HoursButton", "Copy+2:0"},
            {"copyPlus6HoursButton", "Copy+6:0"},
            {"nightPresetButton", "3:0 - 8:0"},
            {"copyPlus20MinutesButton", "Copy+0:20"},
            {"copyPlus1DayButton", "Copy+1д"},
        };
        // A failed QVERIFY2 returns from the test, so a button that is not found is reported by
        // its name before the next line could use the null pointer.
        for (const auto& t : texts) {
            auto* button = Child<QAbstractButton>(dialog, t.name);
            QVERIFY2(button, t.name);
            QCOMPARE(button->text(), t.text);
        }
        QCOMPARE(Child<QGroupBox>(dialog, "kindGroup")->title(), QString("Тип периода"));
        QVERIFY(Child<QPushButton>(dialog, "okButton")->isDefault());
        for (const char* name : {"hour1Spin", "minute1Spin", "hour2Spin", "minute2Spin"})
            QVERIFY(Child<SpinButton>(dialog, name));
        // The fixed format matters beyond looks: the typing tests enter day, then month, then
        // year, and the clicking test counts character positions in "14.03.2012".
        for (const char* name : {"date1Picker", "date2Picker"}) {
            QVERIFY(Picker(dialog, name)->calendarPopup());
            QCOMPARE(Picker(dialog, name)->displayFormat(), QString("dd.MM.yyyy"));
        }
        // The order of findChildren follows how the dialog was built, which is of no interest
        // here, so the texts are sorted before comparing. Since the whole list is compared, an
        // extra label, even an empty one, fails the test.
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labels.append(label->text());
        labels.sort();
        QCOMPARE(labels, QStringList({"Время 1:", "Время 2:", "Дата 1:", "Дата 2:"}));

        // The order in which Tab visits the controls: the form from the top, each date with its
        // time, the quick-fill buttons down their column, then OK and Cancel.
        const QStringList tabOrder = {"turboButtonRadio",
                                      "turboNightsRadio",
                                      "date1Picker",
                                      "hour1Edit",
                                      "minute1Edit",
                                      "date2Picker",
                                      "hour2Edit",
                                      "minute2Edit",
                                      "copyDateButton",
                                      "copyPlus1DayButton",
                                      "copyTimeButton",
                                      "copyPlus2HoursButton",
                                      "copyPlus6HoursButton",
                                      "copyPlus20MinutesButton",
                                      "nightPresetButton",
                                      "okButton",
                                      "cancelButton"};
        QStringList visited;
        // The focus chain is a ring through the widgets of the window, so the walk may start at
        // any of them and ends when it is back at the start. Widgets that Tab does not stop at,
        // such as labels, are filtered out by their focus policy. A new control that takes Tab
        // focus must be added to `tabOrder` at its place.
        QWidget* widget = Child(dialog, "turboButtonRadio");
        do {
            // The form's own controls, not the parts Qt builds them of.
            if (!widget->objectName().startsWith("qt_") && (widget->focusPolicy() & Qt::TabFocus))
                visited.append(widget->objectName());
            widget = widget->nextInFocusChain();
        } while (widget != Child(dialog, "turboButtonRadio"));
        QCOMPARE(visited, tabOrder);
    }

    void placesTheControlsAsTheTemplateDoes() {
        Period period = AfternoonPeriod();
        PeriodDialog dialog(period);
        // Showing the dialog activates its layout; before that the controls do not yet have their
        // final positions and sizes to compare.
        dialog.show();
        // Gives the control's rectangle in the dialog's coordinates. A widget's own geometry is
        // relative to its direct parent, so controls inside different containers could not be
        // compared without mapTo.
        const auto place = [&dialog](const QString& name) {
            QWidget* control = Child(dialog, name);
            return QRect(control->mapTo(&dialog, QPoint(0, 0)), control->size());
        };
        // Date 1 and time 1 on the left, the quick-fill buttons in the middle column from the top
        // down in the order "Copy ->", "Copy+1д", "Copy ->", "Copy+2:0", "Copy+6:0", "Copy+0:20",
        // "3:0 - 8:0", date 2 and time 2 on the right, OK and Cancel at the bottom.
        QVERIFY(place("date1Picker").right() < place("copyDateButton").left());
        QVERIFY(place("copyDateButton").right() < place("date2Picker").left());
        QVERIFY(place("minute1Edit").right() < place("copyTimeButton").left());
        QVERIFY(place("copyTimeButton").right() < place("hour2Edit").left());
        // OK is the last entry although it is no quick-fill button: the loop compares neighbours,
        // so this also checks that the button row starts below the whole column. The strict
        // comparison rules out any shared pixel row.
        const QStringList column = {
            "copyDateButton",       "copyPlus1DayButton",      "copyTimeButton",    "copyPlus2HoursButton",
            "copyPlus6HoursButton", "copyPlus20MinutesButton", "nightPresetButton", "okButton"};
        for (int i = 1; i < column.size(); ++i)
            QVERIFY(place(column[i - 1]).bottom() < place(column[i]).top());
        QVERIFY(place("okButton").right() < place("cancelButton").left());
        QVERIFY(place("turboNightsRadio").bottom() < place("date1Picker").top());
        // Each arrow pair sits at the right edge of its edit, not where the template parked it.
        const QList<QPair<QString, QString>> pairs = {{"hour1Edit", "hour1Spin"},
                                                      {"minute1Edit", "minute1Spin"},
                                                      {"hour2Edit", "hour2Spin"},
                                                      {"minute2Edit", "minute2Spin"}};
        for (const auto& [edit, spin] : pairs) {
            // QRect::right() is the last pixel column inside the rectangle, so the +1 demands that
            // the arrows touch the edit with no gap and no overlap. An edit at x = 100 that is 30
            // wide has right() = 129, and its arrows must start at 130.
            QCOMPARE(place(spin).left(), place(edit).right() + 1);
            QCOMPARE(place(spin).top(), place(edit).top());
        }
        // Everything lies inside the dialog, and no label or kind button has its text cut.
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            // Child windows such as a calendar popup have a place of their own on the screen, and
            // hidden children take no visible room, so neither has to fit inside the dialog.
            if (control->isWindow() || !control->isVisibleTo(&dialog))
                continue;
            QVERIFY(dialog.rect().contains(QRect(control->mapTo(&dialog, QPoint(0, 0)), control->size())));
            if (qobject_cast<QLabel*>(control) || qobject_cast<QRadioButton*>(control))
                QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(control->objectName()));
        }
    }

    void theCalendarDropsDownAlignedWithThePickersRightEdge() {
        Period period = AfternoonPeriod();
        PeriodDialog dialog(period);
        // Leaves screen space to the left of the dialog. A calendar wider than its picker reaches
        // out to the left once their right edges are aligned, and date 1 sits near the dialog's
        // left edge.
        dialog.move(300, 100);
        dialog.show();
        for (const char* name : {"date1Picker", "date2Picker"}) {
            DatePicker* picker = Picker(dialog, name);
            // Four pixels in from the right edge, at half height, the click lands on the drop-down
            // arrow and not on the date text.
            QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 4, picker->height() / 2));
            // The calendar widget is embedded in a popup frame. window() gives that frame, and it
            // is the frame's outer edge that has to line up with the picker.
            QWidget* popup = picker->calendarWidget()->window();
            QVERIFY(popup->isVisible());
            const QPoint bottomRight = picker->mapToGlobal(QPoint(picker->width(), picker->height()));
            // Both sides name the first column past the edge. A picker at global x = 300 with a
            // width of 100 gives 400, so the popup's last pixel column must be 399. The vertical
            // check is looser: a gap below the picker is allowed, covering it is not.
            QCOMPARE(popup->geometry().right() + 1, bottomRight.x());
            QVERIFY(popup->geometry().top() >= bottomRight.y());
            // Closing the calendar lets the second picker start from the same state, with no popup
            // open.
            popup->hide();
        }
    }

    void opensARecordWithItsKindDatesAndTwoDigitTimes_data() {
        QTest::addColumn<Period>("period");
        QTest::addColumn<bool>("turboButton");
        QTest::addColumn<bool>("turboNights");
        QTest::addColumn<QStringList>("times");
        Period fresh = AfternoonPeriod();
        // One-digit values in all four time fields, so that each edit has to add its own leading
        // zero: 9:05 must read "09" and "05". The dates stay on 14 March 2012 because the test
        // compares both pickers with that day for every row.
        fresh.dateTime1.hour = fresh.dateTime2.hour = 9;
        fresh.dateTime1.minute = fresh.dateTime2.minute = 5;
        QTest::newRow("new record") << fresh << true << false << QStringList{"09", "05", "09", "05"};
        QTest::newRow("Турбо-ночи") << MakePeriod(PeriodKind::TurboNights, DateTime(14, 3, 2012, 3, 0),
                                                  DateTime(14, 3, 2012, 8, 0))
                                    << false << true << QStringList{"03", "00", "08", "00"};
        // The value 7 belongs to neither radio button, so both must stay unchecked and neither
        // kind may be picked as a default. The times run backwards on one day, 23:00 to 07:00, and
        // must still be shown as they are, because nothing is judged before OK.
        QTest::newRow("kind from a hand-edited file")
            << MakePeriod(static_cast<PeriodKind>(7), DateTime(14, 3, 2012, 23, 0), DateTime(14, 3, 2012, 7, 0))
            << false << false << QStringList{"23", "00", "07", "00"};
    }

    void opensARecordWithItsKindDatesAndTwoDigitTimes() {
        QFETCH(Period, period);
        QFETCH(bool, turboButton);
        QFETCH(bool, turboNights);
        QFETCH(QStringList, times);
        PeriodDialog dialog(period);
        QCOMPARE(Radio(dialog, "turboButtonRadio")->isChecked(), turboButton);
        QCOMPARE(Radio(dialog, "turboNightsRadio")->isChecked(), turboNights);
        QCOMPARE(Picker(dialog, "date1Picker")->date(), QDate(2012, 3, 14));
        QCOMPARE(Picker(dialog, "date2Picker")->date(), QDate(2012, 3, 14));
        QCOMPARE(TimeTexts(dialog), times);
    }

    void steppingWrapsAndShowsTwoDigits_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("spin");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("shown");
        // 23 + 1 wraps to 0 and is written with two digits as "00". The following rows cover the
        // other ends: 0 - 1 becomes 59 for a minute and 23 for an hour, and 59 + 1 becomes 0. The
        // wrap stays within the field, as the test expects no change in the neighbouring ones.
        QTest::newRow("hour 23 up") << QString("hour1Edit") << QString("hour1Spin") << "23" << Step::UpArrow << "00";
        QTest::newRow("minute 00 down") << QString("minute2Edit") << QString("minute2Spin") << "00" << Step::DownArrow
                                        << "59";
        QTest::newRow("hour 00 down") << QString("hour2Edit") << QString("hour2Spin") << "00" << Step::DownArrow
                                      << "23";
        QTest::newRow("minute 59 up key")
            << QString("minute1Edit") << QString("minute1Spin") << "59" << Step::UpKey << "00";
        // A typed "7" is a valid number, so the step counts from it and not from the record's 14:
        // 7 + 1 is shown as "08". The zero appears with the step; until then the edit keeps "7" as
        // typed.
        QTest::newRow("typed 7 up key") << QString("hour1Edit") << QString("hour1Spin") << "7" << Step::UpKey << "08";
        QTest::newRow("typed 7 down key")
            << QString("minute2Edit") << QString("minute2Spin") << "7" << Step::DownKey << "06";
        QTest::newRow("typed 7 up arrow")
            << QString("hour2Edit") << QString("hour2Spin") << "7" << Step::UpArrow << "08";
        // Text that is not a number in range steps from the last valid value, 16:30 here.
        QTest::newRow("hour 24 up") << QString("hour2Edit") << QString("hour2Spin") << "24" << Step::UpArrow << "17";
        // The test types "4" into this edit before emptying it, and yet the step goes from 30 to
        // 29, not from 4 to 3. So digits that were merely typed and then removed do not become the
        // fallback value; the record's own minute does. The row above works alike, with 16 leading
        // to 17 after "4" and "24" were typed.
        QTest::newRow("empty minute down")
            << QString("minute2Edit") << QString("minute2Spin") << "" << Step::DownKey << "29";
    }

    void steppingWrapsAndShowsTwoDigits() {
        QFETCH(QString, edit);
        QFETCH(QString, spin);
        QFETCH(QString, typed);
        QFETCH(Step, step);
        QFETCH(QString, shown);
        Period period = AfternoonPeriod();
        PeriodDialog dialog(period);
        dialog.show();
        // Typed text in every other field must survive the step as typed.
        for (const char* other : {"hour1Edit", "minute1Edit", "hour2Edit", "minute2Edit"})
            Type(dialog, other, "4");
        // Must come after the loop, since the loop writes "4" into the edit under test as well.
        Type(dialog, edit, typed);
        QCOMPARE(Text(dialog, edit), typed);

        // The arrow pair is one widget holding two tool buttons named "up" and "down", and the
        // mouse steps go to those. The key steps go to the edit, which has to handle Up and Down
        // itself.
        auto* spinButton = Child<SpinButton>(dialog, spin);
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
        for (const char* other : {"hour1Edit", "minute1Edit", "hour2Edit", "minute2Edit"}) {
            // `edit` is a QString, so this compares the names by their text and not by pointer. A
            // "4" that turned into "04" would show that a step had rewritten a field it does not
            // belong to.
            if (other != edit)
                QCOMPARE(Text(dialog, other), QString("4"));
        }
        QCOMPARE(Radio(dialog, "turboButtonRadio")->isChecked(), true);
        QCOMPARE(dialog.editedPeriod(), std::nullopt); // nothing is edited before OK
    }

    void arrowClickPutsTheFocusIntoItsEditSoKeysStepIt() {
        Period period = AfternoonPeriod();
        PeriodDialog dialog(period);
        dialog.show();
        dialog.activateWindow();
        // A widget holds the keyboard focus only while its window is active, and activation is up
        // to the window system, so the test has to wait for it. The other focus tests below start
        // the same way.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Starts from a radio button so that the focus visibly has to move. It also gives the last
        // check its point: had the focus stayed here, the Down keys would have gone to the radio
        // buttons and could have changed the kind.
        Radio(dialog, "turboButtonRadio")->setFocus(Qt::TabFocusReason);
        QVERIFY(Radio(dialog, "turboButtonRadio")->hasFocus());
        auto* spinButton = Child<SpinButton>(dialog, "hour1Spin");

        QTest::mouseClick(spinButton->findChild<QToolButton*>("up"), Qt::LeftButton);

        QCOMPARE(QApplication::focusWidget(), Edit(dialog, "hour1Edit"));
        // The click both steps and selects: 14 becomes 15, and the whole field is selected, so
        // digits typed next would replace it. The two Down keys then go to whatever has the focus,
        // which proves the route by keyboard, and give 14 and then 13.
        QCOMPARE(Text(dialog, "hour1Edit"), QString("15"));
        QCOMPARE(Edit(dialog, "hour1Edit")->selectedText(), QString("15"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(Text(dialog, "hour1Edit"), QString("13"));
        QVERIFY(Radio(dialog, "turboButtonRadio")->isChecked());
    }

    void datePickerIsOneTabStop_data() {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("next");
        QTest::newRow("Tab from date 1") << QString("date1Picker") << true << QString("hour1Edit");
        QTest::newRow("Tab from date 2") << QString("date2Picker") << true << QString("hour2Edit");
        QTest::newRow("Shift+Tab from date 2") << QString("date2Picker") << false << QString("minute1Edit");
    }
    void datePickerIsOneTabStop() {
        QFETCH(QString, picker);
        QFETCH(bool, forward);
        QFETCH(QString, next);
        Period period = AfternoonPeriod();
        PeriodDialog dialog(period);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // A QDateTimeEdit reached by Tab starts at its first part and one reached by Shift+Tab at
        // its last. Setting the focus with the matching reason therefore leaves two more parts in
        // the direction of travel, and the single key press below has to skip them both.
        Picker(dialog, picker)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        QVERIFY(Picker(dialog, picker)->hasFocus());

        // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier still set, so
        // both are sent.
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);

        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->objectName(), next);
    }

    void leftAndRightMoveBetweenDayMonthAndYear() {
        Period period = AfternoonPeriod();
        PeriodDialog dialog(period);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        DatePicker* picker = Picker(dialog, "date1Picker");
        picker->setFocus(Qt::TabFocusReason);
        QCOMPARE(picker->currentSection(), QDateTimeEdit::DaySection);

        QTest::keyClick(picker, Qt::Key_Right);
        QCOMPARE(picker->currentSection(), QDateTimeEdit::MonthSection);
        QTest::keyClicks(picker, "07");
        // More steps than there are parts ahead: the section must stop at the year and not wrap
        // round to the day. Two Lefts then lead from the year back to the day, where "02" is
        // typed. With "07" already in the month, 14 March becomes 2 July 2012.
        QTest::keyClick(picker, Qt::Key_Right);
        QTest::keyClick(picker, Qt::Key_Right);
        QCOMPARE(picker->currentSection(), QDateTimeEdit::YearSection);
        QTest::keyClick(picker, Qt::Key_Left);
        QTest::keyClick(picker, Qt::Key_Left);
        QTest::keyClicks(picker, "02");

        QCOMPARE(picker->date(), QDate(2012, 7, 2));
    }

    // As a user types a date: into Дата 1 from Время 1 with Shift+Tab, to the day with Left, then
    // the keys. Only Дата 1 changes, whatever Дата 2 holds.
    void typedDateFillsItsOwnFieldOnly_data() {
        // `start` is what date 1 shows before typing and `date1` what it must hold afterwards.
        // Parts are read as day, month, year in every row, so "5,6,2025" is 5 June. Without
        // separators the digits themselves have to carry the input on: "01102026" splits into 01,
        // 10 and 2026.
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date1");
        QTest::newRow("with dots") << QDate(2012, 3, 14) << "01.10.2026" << QDate(2026, 10, 1);
        QTest::newRow("with dots, the day 30") << QDate(2012, 3, 14) << "30.11.2026" << QDate(2026, 11, 30);
        QTest::newRow("without dots") << QDate(2012, 3, 14) << "01102026" << QDate(2026, 10, 1);
        QTest::newRow("without dots, the day 30") << QDate(2012, 3, 14) << "30112026" << QDate(2026, 11, 30);
        QTest::newRow("one-digit day and month") << QDate(2012, 3, 14) << "1.2.2027" << QDate(2027, 2, 1);
        // February has no day 31, so at the moment the day is typed it does not fit the month on
        // show. The field has to hold on to it until the month is typed too; judging the day
        // against February would lose the 31 that December allows.
        QTest::newRow("a day the month shown lacks") << QDate(2012, 2, 14) << "31.12.2026" << QDate(2026, 12, 31);
        QTest::newRow("a leap day") << QDate(2012, 3, 14) << "29.02.2024" << QDate(2024, 2, 29);
        QTest::newRow("a dot too many") << QDate(2012, 3, 14) << "01.10.2026." << QDate(2026, 10, 1);
        QTest::newRow("commas") << QDate(2012, 3, 14) << "5,6,2025" << QDate(2025, 6, 5);
    }
    void typedDateFillsItsOwnFieldOnly() {
        QFETCH(QDate, start);
        QFETCH(QString, typed);
        QFETCH(QDate, date1);
        PeriodDialog dialog(AfternoonPeriod());
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Picker(dialog, "date1Picker")->setDate(start);
        // Earlier than every date typed into date 1 and different from the record's day. If one
        // picker adjusted the other, to keep them in order or to follow it, the check on date 2 at
        // the end would show it.
        Picker(dialog, "date2Picker")->setDate(QDate(2011, 1, 30));
        Edit(dialog, "hour1Edit")->setFocus(Qt::TabFocusReason);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Picker(dialog, "date1Picker"));
        // From the year two Lefts are enough to reach the day. The third must stay there, since
        // going round to the year would send the typed day into the wrong part.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClicks(QApplication::focusWidget(), typed);

        // The focus must still be in date 1 after the last key, so neither a full year nor the
        // extra dot in "01.10.2026." may pass the input on to the next control.
        QCOMPARE(QApplication::focusWidget(), Picker(dialog, "date1Picker"));
        QCOMPARE(Picker(dialog, "date1Picker")->date(), date1);
        QCOMPARE(Picker(dialog, "date2Picker")->date(), QDate(2011, 1, 30));
        // What OK takes is what the field shows.
        QCOMPARE(Picker(dialog, "date1Picker")->calendarDate(),
                 (korvid::CalendarDate{date1.year(), date1.month(), date1.day()}));
    }

    void aDateLeftHalfTypedShowsWhatItHolds() {
        PeriodDialog dialog(AfternoonPeriod());
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        DatePicker* picker = Picker(dialog, "date1Picker");
        // A month without a day 31 is needed, or typing "31" would simply give a valid date.
        picker->setDate(QDate(2012, 2, 14));
        picker->setFocus(Qt::TabFocusReason);

        // 31 in February, and then away: the field reads as a date again, the one OK takes.
        QTest::keyClicks(picker, "31");
        // Leaving the field is what makes it settle. Until then it may show a half-typed text that
        // is no date.
        QTest::keyClick(picker, Qt::Key_Tab);

        QVERIFY(!picker->hasFocus());
        // Parsing fails for a text such as "31.02.2012", so a valid result shows that the field
        // has settled on a real date. Which date that is stays open on purpose of the checks: they
        // ask only that the text, date() and calendarDate() all agree.
        const QDate shown = QDate::fromString(picker->textField()->text(), QStringLiteral("dd.MM.yyyy"));
        QVERIFY2(shown.isValid(), qPrintable(picker->textField()->text()));
        QCOMPARE(picker->date(), shown);
        QCOMPARE(picker->calendarDate(), (korvid::CalendarDate{shown.year(), shown.month(), shown.day()}));
    }

    void altDownAndF4OpenTheCalendar_data() {
        // Key and modifiers travel as plain integers and are cast back when the key is sent, so
        // the table needs no further metatype declarations.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
    }
    void altDownAndF4OpenTheCalendar() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        PeriodDialog dialog(AfternoonPeriod());
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        for (const char* name : {"date1Picker", "date2Picker"}) {
            DatePicker* picker = Picker(dialog, name);
            picker->setFocus(Qt::TabFocusReason);
            QTest::keyClick(picker, Qt::Key_Right); // the month, then the year:
            QTest::keyClick(picker, Qt::Key_Right); // the part Alt+Down used to step

            QTest::keyClick(picker, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

            QWidget* popup = picker->calendarWidget()->window();
            QVERIFY2(popup->isVisible(), name);
            // Opening the calendar must not also step the date. With the year as the current part,
            // a Down handled as a step would give 2011.
            QCOMPARE(picker->date(), QDate(2012, 3, 14));
            popup->hide();
        }
    }

    void clickIntoADatePartSelectsItSoDigitsReplaceIt_data() {
        // Counting starts at 0, so 1 lies in the day, 4 in the month and 8 in the year. In each
        // case the characters on both sides of the position belong to the same part, so a click a
        // few pixels to either side still hits the part that is meant.
        QTest::addColumn<int>("position"); // of the character clicked in "14.03.2012"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        QTest::newRow("day") << 1 << "25" << QDate(2012, 3, 25);
        QTest::newRow("month") << 4 << "11" << QDate(2012, 11, 14);
        QTest::newRow("year") << 8 << "2013" << QDate(2013, 3, 14);
    }
    void clickIntoADatePartSelectsItSoDigitsReplaceIt() {
        QFETCH(int, position);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        Period period = AfternoonPeriod();
        PeriodDialog dialog(period);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        DatePicker* picker = Picker(dialog, "date1Picker");
        QLineEdit* text = picker->findChild<QLineEdit*>();
        // Just right of the character's left edge, where a user's pointer lands on it.
        QPoint at(0, text->height() / 2);
        // Moves right one pixel at a time until the edit reports the wanted cursor position, which
        // works for any font and margin. The width check ends the search at the edge of the edit
        // if the position is not found.
        while (at.x() < text->width() && text->cursorPositionAt(at) != position)
            at.rx() += 1;
        at.rx() += 1;

        QTest::mouseClick(text, Qt::LeftButton, {}, at);
        // The keys go to whatever has the focus, so the click itself must have brought it into the
        // picker. The digits have to replace the clicked part and leave the other two alone: "25"
        // typed into 14.03.2012 gives 25.03.2012.
        QTest::keyClicks(QApplication::focusWidget(), typed);

        QCOMPARE(picker->date(), date);
    }

    void editsTakeTwoDigitsAndNothingElse() {
        Period period = AfternoonPeriod();
        PeriodDialog dialog(period);
        // Unsuitable keys are dropped one by one and the rest stays: in "123" the third digit is
        // refused, in "-1" just the sign. The result "99" is allowed for a minute, since the edit
        // limits only digits and length; the range is checked at OK.
        const struct {
            QString keys;
            QString shown;
        } cases[] = {{"123", "12"}, {"a7", "7"}, {"-1", "1"}, {" 5", "5"}, {"9x9", "99"}};
        for (const auto& c : cases) {
            Type(dialog, "minute1Edit", c.keys);
            QCOMPARE(Text(dialog, "minute1Edit"), c.shown);
        }
        // Pasted text goes through the same gate.
        QLineEdit* edit = Edit(dialog, "hour1Edit");
        edit->clear();
        // insert() validates the whole new text, unlike setText(), which bypasses the validator.
        // So "1a" is refused as one piece and not even the 1 gets in, whereas typed keys are
        // judged singly.
        edit->insert("1a");
        QCOMPARE(edit->text(), QString());
    }

    void selectingTheOtherKindChangesNothingElse() {
        Period period = AfternoonPeriod();
        PeriodDialog dialog(period);
        dialog.show();
        // An unpadded "7" serves as a marker: if changing the kind rewrote the time fields, it
        // would come back as "07" and differ from the list taken before the click.
        Type(dialog, "hour1Edit", "7");
        const QStringList times = TimeTexts(dialog);
        Click(dialog, "turboNightsRadio");
        QVERIFY(Radio(dialog, "turboNightsRadio")->isChecked());
        QVERIFY(!Radio(dialog, "turboButtonRadio")->isChecked());
        QCOMPARE(TimeTexts(dialog), times);
        QCOMPARE(Picker(dialog, "date1Picker")->date(), QDate(2012, 3, 14));
        QCOMPARE(Picker(dialog, "date2Picker")->date(), QDate(2012, 3, 14));
    }

    void timeButtonsFillTime2AndLeaveTypedTextAlone_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("hour1");
        QTest::addColumn<QString>("minute1");
        QTest::addColumn<QStringList>("times");
        // `times` lists all four fields after the click. Time 1 keeps the typed "7" and "5", while
        // time 2 is written by the dialog and gets two digits, "07" and "05".
        QTest::newRow("Copy -> typed 7") << QString("copyTimeButton") << "7"
                                         << "5" << QStringList{"7", "5", "07", "05"};
        // Sums past midnight wrap within the day: 23 + 2 = 25 becomes 01. Minutes carry into the
        // hour first, so 23:45 + 0:20 in a later row is 23:65, then 24:05, then 00:05. The dates
        // do not follow the wrap; the test expects both to stay as they were.
        QTest::newRow("Copy+2:0 at 23:00") << QString("copyPlus2HoursButton") << "23"
                                           << "00" << QStringList{"23", "00", "01", "00"};
        QTest::newRow("Copy+6:0 at 23:00") << QString("copyPlus6HoursButton") << "23"
                                           << "00" << QStringList{"23", "00", "05", "00"};
        QTest::newRow("Copy+6:0 at 20:15") << QString("copyPlus6HoursButton") << "20"
                                           << "15" << QStringList{"20", "15", "02", "15"};
        QTest::newRow("Copy+0:20 at 10:39") << QString("copyPlus20MinutesButton") << "10"
                                            << "39" << QStringList{"10", "39", "10", "59"};
        QTest::newRow("Copy+0:20 at 10:40") << QString("copyPlus20MinutesButton") << "10"
                                            << "40" << QStringList{"10", "40", "11", "00"};
        QTest::newRow("Copy+0:20 at 23:45") << QString("copyPlus20MinutesButton") << "23"
                                            << "45" << QStringList{"23", "45", "00", "05"};
        // The preset has fixed times of its own, so unlike the copy buttons it ignores what time 1
        // holds and overwrites both times.
        QTest::newRow("3:0 - 8:0") << QString("nightPresetButton") << "7"
                                   << "5" << QStringList{"03", "00", "08", "00"};
        // A time 1 that is no clock time leaves time 2 as the user left it.
        QTest::newRow("Copy+2:0 at 24:00") << QString("copyPlus2HoursButton") << "24"
                                           << "00" << QStringList{"24", "00", "9", "9"};
        QTest::newRow("Copy -> from an empty minute") << QString("copyTimeButton") << "10"
                                                      << "" << QStringList{"10", "", "9", "9"};
        QTest::newRow("Copy+0:20 at 10:75") << QString("copyPlus20MinutesButton") << "10"
                                            << "75" << QStringList{"10", "75", "9", "9"};
    }

    void timeButtonsFillTime2AndLeaveTypedTextAlone() {
        QFETCH(QString, button);
        QFETCH(QString, hour1);
        QFETCH(QString, minute1);
        QFETCH(QStringList, times);
        Period period = AfternoonPeriod();
        PeriodDialog dialog(period);
        dialog.show();
        Type(dialog, "hour1Edit", hour1);
        Type(dialog, "minute1Edit", minute1);
        // Lone digits differ from the record's 16:30 and from anything the dialog would write,
        // which has two digits. A time 2 that still reads "9", "9" after the click has therefore
        // not been touched.
        Type(dialog, "hour2Edit", "9");
        Type(dialog, "minute2Edit", "9");
        Click(dialog, button);
        QCOMPARE(TimeTexts(dialog), times);
        // No time button touches a date or the kind, nor the record before OK.
        QCOMPARE(Picker(dialog, "date1Picker")->date(), QDate(2012, 3, 14));
        QCOMPARE(Picker(dialog, "date2Picker")->date(), QDate(2012, 3, 14));
        QVERIFY(Radio(dialog, "turboButtonRadio")->isChecked());
        QCOMPARE(dialog.editedPeriod(), std::nullopt);
        // Also holds for the rows where time 1 is no clock time: the button then does nothing,
        // without a message. Complaints about the fields are left to OK.
        QVERIFY(TakeShownTexts().isEmpty());
    }

    void dateButtonsFillDate2_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QDate>("date1");
        QTest::addColumn<QDate>("date2");
        QTest::newRow("Copy ->") << QString("copyDateButton") << QDate(2010, 4, 3) << QDate(2010, 4, 3);
        // Adding a day is calendar arithmetic: 31 December 2009 leads into the next year, and 28
        // February leads to the 29th in 2008 but to 1 March in 2009.
        QTest::newRow("Copy+1д over the year")
            << QString("copyPlus1DayButton") << QDate(2009, 12, 31) << QDate(2010, 1, 1);
        QTest::newRow("Copy+1д to a leap day")
            << QString("copyPlus1DayButton") << QDate(2008, 2, 28) << QDate(2008, 2, 29);
        QTest::newRow("Copy+1д without a leap day")
            << QString("copyPlus1DayButton") << QDate(2009, 2, 28) << QDate(2009, 3, 1);
        // There is no later date to show: date 2 stays where it was.
        QTest::newRow("Copy+1д at the last date")
            << QString("copyPlus1DayButton") << QDate(9999, 12, 31) << QDate(2012, 3, 14);
    }

    void dateButtonsFillDate2() {
        QFETCH(QString, button);
        QFETCH(QDate, date1);
        QFETCH(QDate, date2);
        Period period = AfternoonPeriod();
        PeriodDialog dialog(period);
        dialog.show();
        // The unpadded "7" would turn into "07" if a date button rewrote the time fields. The last
        // check expects it unchanged beside the record's 14, 00 and 30.
        Type(dialog, "hour2Edit", "7");
        Picker(dialog, "date1Picker")->setDate(date1);
        Click(dialog, button);
        QCOMPARE(Picker(dialog, "date2Picker")->date(), date2);
        QCOMPARE(Picker(dialog, "date1Picker")->date(), date1);
        QCOMPARE(TimeTexts(dialog), QStringList({"14", "00", "7", "30"}));
    }

    void refusedOkShowsOneMessageAndChangesNothingShown() {
        Period period = AfternoonPeriod();
        PeriodDialog dialog(period);
        dialog.show();
        // Two fields are wrong at once, hour 1 and minute 2, yet just the first is reported. Once
        // hour 1 is mended, the second click gets as far as minute 2.
        Type(dialog, "hour1Edit", "24");
        Type(dialog, "minute2Edit", "75");
        Click(dialog, "okButton");
        // Taking the texts also empties the list, so the second check below sees the second
        // message alone.
        QCOMPARE(TakeShownTexts(), QStringList{kHour1Message});
        QVERIFY(dialog.isVisible());
        // Refused values stay as typed, neither clamped nor padded, so the user can correct them
        // in place.
        QCOMPARE(TimeTexts(dialog), QStringList({"24", "00", "16", "75"}));

        Type(dialog, "hour1Edit", "10");
        Click(dialog, "okButton");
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
        QTest::newRow("minute 1") << false << march15 << march15 << QStringList{"10", "60", "11", "00"}
                                  << "Неправильно: Минуты1 > 59";
        // An empty field has no message of its own: it is refused with the same text as a number
        // out of range.
        QTest::newRow("hour 2") << false << march15 << march15 << QStringList{"10", "00", "", "00"}
                                << "Неправильно: Часы2 > 23";
        QTest::newRow("date 1 after date 2")
            << true << march31 << march1 << QStringList{"03", "00", "08", "00"} << "Неправильно: Дата1 > Дата2";
        // Both dates are equal, so the times decide, and 9:59 is one minute before 10:00. The hint
        // about adding a day belongs to this kind, where a later date 2 makes the period valid.
        QTest::newRow("button ending before it starts")
            << false << march15 << march15 << QStringList{"10", "00", "9", "59"}
            << "Неправильно: Время1 > Время2.\nВозможно, к Дата2 надо добавить 1 день?";
        // The dates are in order, 1 to 31 March, and still the period is refused: for this kind
        // the two clock times are compared on their own, and 23:00 is later than 07:00. A later
        // date 2 does not help here, so the message carries no hint.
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
        PeriodDialog dialog(period);
        dialog.show();
        if (nights)
            Click(dialog, "turboNightsRadio");
        Picker(dialog, "date1Picker")->setDate(date1);
        Picker(dialog, "date2Picker")->setDate(date2);
        const char* const edits[] = {"hour1Edit", "minute1Edit", "hour2Edit", "minute2Edit"};
        // `edits` has the same order as TimeTexts, so one list serves as input here and as the
        // expected unchanged fields at the end.
        for (int i = 0; i < 4; ++i)
            Type(dialog, edits[i], times[i]);
        Click(dialog, "okButton");
        QCOMPARE(TakeShownTexts(), QStringList{message});
        QVERIFY(dialog.isVisible());
        // Rejected is also the result of a dialog that has not been closed yet, so this shows that
        // OK did not accept it; the visibility check before it shows that it did not close either.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(TimeTexts(dialog), times);
    }

    void refusedOkThenCancelGivesNoPeriod() {
        const Period period = AfternoonPeriod();
        PeriodDialog dialog(period);
        bool stillOpenAfterRefusal = false;
        // exec() does not return until the dialog closes, so the user's actions are queued
        // beforehand and run from the event loop inside exec(). Capturing locals by reference
        // works because they outlive that call.
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<PeriodDialog*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            Type(*shown, "hour1Edit", "24");
            Click(*shown, "turboNightsRadio");
            Click(*shown, "okButton");
            // A QVERIFY in here would return from the lambda only and not from the test, so the
            // finding is carried out in a flag and checked after exec(). The kind was changed
            // before the refused OK, and even so there must be no edited period.
            stillOpenAfterRefusal = shown->isVisible() && !shown->editedPeriod();
            Click(*shown, "cancelButton");
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(stillOpenAfterRefusal);
        QCOMPARE(TakeShownTexts(), QStringList{kHour1Message});
        QCOMPARE(dialog.editedPeriod(), std::nullopt);
    }

    void acceptedOkGivesTheEditedPeriod() {
        const Period period = AfternoonPeriod();
        PeriodDialog dialog(period);
        // Queued for the same reason as in the cancel test. The clicks build the result step by
        // step: the kind becomes TurboNights, the preset sets 3:00 and 8:00, and date 2 becomes
        // date 1 plus one day, 15 March. OK has to come last, since the edited period is taken
        // from the fields at that point.
        QTimer::singleShot(0, [] {
            auto* shown = qobject_cast<PeriodDialog*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            Click(*shown, "turboNightsRadio");
            Click(*shown, "nightPresetButton");
            Click(*shown, "copyPlus1DayButton");
            Click(*shown, "okButton");
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(TakeShownTexts().isEmpty());

        // Date 2 is the day after date 1.
        QCOMPARE(dialog.editedPeriod(),
                 MakePeriod(PeriodKind::TurboNights, DateTime(14, 3, 2012, 3, 0), DateTime(15, 3, 2012, 8, 0)));
    }

    void aDateChangedInThePickerIsTheEditedDate() {
        PeriodDialog dialog(AfternoonPeriod());
        dialog.show();
        Picker(dialog, "date2Picker")->setDate(QDate(2012, 3, 18));
        Click(dialog, "okButton");
        // The dialog was shown without exec(), but accepting it sets the result all the same, so
        // it can be read right after the click.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.editedPeriod(),
                 MakePeriod(PeriodKind::TurboButton, DateTime(14, 3, 2012, 14, 0), DateTime(18, 3, 2012, 16, 30)));
    }

    void sameDayButtonRefusedUntilADayIsAdded() {
        Period period = MakePeriod(PeriodKind::TurboButton, DateTime(15, 3, 2010, 10, 0), DateTime(15, 3, 2010, 9, 59));
        PeriodDialog dialog(period);
        dialog.show();
        Click(dialog, "okButton");
        QCOMPARE(TakeShownTexts(),
                 QStringList{"Неправильно: Время1 > Время2.\nВозможно, к Дата2 надо добавить 1 день?"});
        // Moves date 2 from the 15th to the 16th. The clock time 9:59 is still earlier than 10:00,
        // but for this kind date and time count together, so the end now lies after the start and
        // OK accepts it.
        Click(dialog, "copyPlus1DayButton");
        QCOMPARE(Picker(dialog, "date2Picker")->date(), QDate(2010, 3, 16));
        Click(dialog, "okButton");
        QVERIFY(TakeShownTexts().isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.editedPeriod()->dateTime2, DateTime(16, 3, 2010, 9, 59));
    }

    void equalTimesAreAcceptedInBothKinds_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("Турбо-кнопка") << QString("turboButtonRadio");
        QTest::newRow("Турбо-ночи") << QString("turboNightsRadio");
    }

    void equalTimesAreAcceptedInBothKinds() {
        QFETCH(QString, kind);
        // Start and end are the same minute of the same day, the exact limit of the check: only a
        // time 1 later than time 2 is refused, equality passes. For the first row the click on the
        // kind changes nothing, because the record already has it.
        Period period = MakePeriod(PeriodKind::TurboButton, DateTime(15, 3, 2010, 3, 0), DateTime(15, 3, 2010, 3, 0));
        PeriodDialog dialog(period);
        dialog.show();
        Click(dialog, kind);
        Click(dialog, "okButton");
        QVERIFY(TakeShownTexts().isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void aRecordOfAnotherKindKeepsItsKindAndHasNoTimeCheck() {
        Period period =
            MakePeriod(static_cast<PeriodKind>(7), DateTime(15, 3, 2010, 23, 0), DateTime(15, 3, 2010, 7, 0));
        PeriodDialog dialog(period);
        dialog.show();
        // On one day 23:00 comes after 07:00, which either of the two known kinds would refuse.
        // With neither radio button checked no time comparison applies, and the kind value 7 is
        // handed back as it came instead of being replaced.
        Click(dialog, "okButton");
        QVERIFY(TakeShownTexts().isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(static_cast<int>(dialog.editedPeriod()->kind), 7);
    }

    void aHandEditedRecordOutOfRangeOpensAndIsRefusedUntilMended() {
        // Month 13 and hour 99 read back from a settings file unchecked.
        Period period = MakePeriod(PeriodKind::TurboButton, DateTime(45, 13, 2012, 99, 0), DateTime(1, 3, 2012, 8, 0));
        PeriodDialog dialog(period);
        dialog.show();
        // Day 45 of month 13 is no date, so the picker falls back to today, while the valid date 2
        // is shown as recorded. The time edits have no such fallback: hour 99 fits into two digits
        // and is displayed as it is.
        QCOMPARE(Picker(dialog, "date1Picker")->date(), QDate::currentDate());
        QCOMPARE(Picker(dialog, "date2Picker")->date(), QDate(2012, 3, 1));
        QCOMPARE(TimeTexts(dialog), QStringList({"99", "00", "08", "00"}));
        Click(dialog, "okButton");
        // Today is later than 1 March 2012, so the dates are out of order as well. The message
        // about hour 1 shows that the time fields are checked before the dates.
        QCOMPARE(TakeShownTexts(), QStringList{kHour1Message});

        Type(dialog, "hour1Edit", "5");
        // 2012 is a leap year, so 29 February exists and is the day before date 2. That puts the
        // dates in order, and with hour 5 in place of 99 nothing is left to refuse.
        Picker(dialog, "date1Picker")->setDate(QDate(2012, 2, 29));
        Click(dialog, "okButton");
        QVERIFY(TakeShownTexts().isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.editedPeriod()->dateTime1, DateTime(29, 2, 2012, 5, 0));
    }
};

// Generates main() with a QApplication, which widgets need. Because the Q_OBJECT class is defined
// in a .cpp, its moc output has to be included below, after the class definition.
QTEST_MAIN(PeriodDialogTest)
#include "PeriodDialogTest.moc"
