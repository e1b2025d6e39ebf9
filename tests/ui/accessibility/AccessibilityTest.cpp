// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive tools find in the main window, the period editor and the about box, read through
// Qt's accessibility interfaces as a screen reader's bridge reads them.
#include "support/MainWindowHarness.h"
#include "support/PeriodTestSupport.h"
#include "support/WindowSuite.h"
#include "ui/about/AboutDialog.h"
#include "ui/controls/DatePicker.h"
#include "ui/controls/HyperLink.h"
#include "ui/controls/SpinButton.h"
#include "ui/main/WindowTexts.h"
#include "ui/period/PeriodDialog.h"
#include "ui/seams/MessageBox.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <functional>
#include <memory>

using korvid::Period;
using korvid::PeriodKind;
using korvid::test::DateTime;
using korvid::test::MainWindowHarness;
using korvid::test::MakePeriod;
using korvid::test::PeriodEditorAnswers;
using korvid::test::StoredPeriod;
using korvid::ui::AboutDialog;
using korvid::ui::DatePicker;
using korvid::ui::HyperLink;
using korvid::ui::MessageBox;
using korvid::ui::PeriodDialog;

namespace {

// Chooses what ShownWindow builds, and serves as a column of the test data.
enum class Window { Main, PeriodEditor, About };

// Qt keeps the interface and owns it, so callers must not delete it. The same object gives the
// same pointer while its interface lives, which is why the tests can look an interface up in a
// list by pointer. A null object gives null.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Every interface under `root`, as a screen reader walks the tree.
QList<QAccessibleInterface*> Descendants(QAccessibleInterface* root) {
    // Depth first, with a parent right before its own children and `root` itself left out.
    // FocusedInterfaces() inherits this order, so a list comes before its current line there.
    QList<QAccessibleInterface*> found;
    for (int index = 0; index < root->childCount(); ++index) {
        QAccessibleInterface* child = root->child(index);
        // An interface may give null for a child it counts; recursing into it would dereference
        // null.
        if (!child)
            continue;
        found.append(child);
        found.append(Descendants(child));
    }
    return found;
}

// How a failing check names an interface.
QString Describe(QAccessibleInterface* accessible) {
    // An item without a QObject of its own, such as a line of a list, is called "item" and has no
    // object name. The role is given as its number in QAccessible::Role.
    const QObject* object = accessible->object();
    return QStringLiteral("%1 '%2' (role %3)")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("item"),
             object ? object->objectName() : QString(), QString::number(int(accessible->role())));
}

// The roles of what a user reads or works: each of them must say what it is.
bool IsControlRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Link:
    case QAccessible::Graphic:
    case QAccessible::StaticText:
    case QAccessible::Grouping:
    case QAccessible::Dialog:
        return true;
    // Roles not listed here, such as plain containers, may stay unnamed. A new kind of control has
    // to be added above before nothingAUserReachesIsUnnamed() looks at its name in the tree.
    default:
        return false;
    }
}

// A Turbo-nights period, so that the period list has lines to name.
const char* const kSettingsWithTwoPeriods = "[Settings]\r\nIsPeriodsUsing=1\r\n[Periods]\r\n"
                                            "Period0=0;01.03.2012,01.03.2012;14:00,16:30\r\n"
                                            "Period1=1;01.03.2012,31.03.2012;03:00,08:00\r\n";

// One of the three windows, shown as the program shows it, for the length of a test.
class ShownWindow {
public:
    // Builds the window of the given kind and shows it. The main window belongs to the harness,
    // the two dialogs to m_owned; m_widget points at whichever was made.
    explicit ShownWindow(Window window) {
        switch (window) {
        case Window::Main:
            // Written before start(), so that the window comes up with its two period lines and
            // the switch on.
            m_harness.writeSettings(kSettingsWithTwoPeriods);
            m_widget = &m_harness.start();
            break;
        case Window::PeriodEditor:
            // The period runs from 01.03.2012 03:00 to 31.03.2012 08:00. The date picker tests
            // count on these dates: date1Picker starts at 1 March and date2Picker at 31 March. The
            // period is kept in a member declared before m_owned, so it outlives the dialog made
            // from it.
            m_period = MakePeriod(PeriodKind::TurboNights, DateTime(1, 3, 2012, 3, 0), DateTime(31, 3, 2012, 8, 0));
            m_owned = std::make_unique<PeriodDialog>(m_period);
            m_widget = m_owned.get();
            break;
        case Window::About:
            m_owned = std::make_unique<AboutDialog>();
            m_widget = m_owned.get();
            break;
        }
        m_widget->show();
    }

    QWidget* widget() const { return m_widget; }
    // The harness exists for each kind of window but is started for Window::Main alone, so its
    // list and line helpers are for tests of the main window.
    MainWindowHarness& harness() { return m_harness; }

    // The control of that object name; "spin/arrow" names an arrow of a time field's arrows.
    QWidget* control(const QString& path) const {
        // Each part of the path is searched for inside the control found before it. The arrows of
        // different fields share the names "up" and "down", so "hour1Spin/up" first finds
        // hour1Spin and then its own "up". The result is null as soon as one part is not found.
        const QStringList names = path.split(QLatin1Char('/'));
        QWidget* control = m_widget->findChild<QWidget*>(names[0]);
        for (qsizetype step = 1; control && step < names.size(); ++step)
            control = control->findChild<QWidget*>(names[step]);
        return control;
    }

private:
    MainWindowHarness m_harness;
    Period m_period;
    std::unique_ptr<QWidget> m_owned;
    // Not owned: the window lives in m_harness or in m_owned.
    QWidget* m_widget = nullptr;
};

// Focus as the user moves it, in an active window.
void ActivateWindow(QWidget* window) {
    // Activation is asynchronous, and a widget given the focus in an inactive window does not have
    // it until the window becomes active. Tests that read or move the focus therefore wait here
    // first.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// More than one interface can report the focus at a time: a list with the focus is found together
// with its current line, the list first.
QList<QAccessibleInterface*> FocusedInterfaces(QWidget* window) {
    QList<QAccessibleInterface*> focused;
    for (QAccessibleInterface* accessible : Descendants(Accessible(window))) {
        if (accessible->state().focused)
            focused.append(accessible);
    }
    return focused;
}

QStringList Names(const QList<QAccessibleInterface*>& interfaces) {
    QStringList names;
    for (QAccessibleInterface* accessible : interfaces)
        names.append(accessible->text(QAccessible::Name));
    return names;
}

// The window's context menu as the Menu key opens it on the focused control, and the popup it shows.
QMenu* OpenContextMenuByKey(QWidget* focused) {
    // The event carries the Keyboard reason and the middle of the control, as there is no mouse
    // position to use. A control that does not accept it lets it go on to its parents, up to the
    // window. sendEvent() returns after the event is handled, so a menu opened without blocking is
    // already the active popup. The result is null when none came up.
    const QPoint at = focused->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
    QApplication::sendEvent(focused, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace

// Test data columns and QFETCH identify a value's type through Qt's meta-type system. The macro
// has to stand outside any namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(QAccessible::Role)

class AccessibilityTest : public korvid::test::WindowSuite {
    Q_OBJECT

private slots:
    // QtTest calls this before each test and each of its data rows. It hides the function of the
    // same name in WindowSuite, which is therefore called by hand. m_links lives as long as the
    // suite, so without the reset a row that lets the opening fail would make the links of the
    // next test fail too.
    void init() {
        WindowSuite::init();
        m_links.opened.clear();
        m_links.succeeds = true;
    }

    void everyControlIsInTheTreeWithItsNameAndRole_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // Names each row after its control, so that a failure points at it. An empty description
        // means that none is checked, not that the control must have none.
        const auto row = [](Window window, const char* control, QAccessible::Role role, const QString& name,
                            const QString& description = QString()) {
            QTest::newRow(control) << window << QString(control) << role << name << description;
        };
        row(Window::Main, "renameButton", QAccessible::PushButton, QStringLiteral("Переименовать по дате"));
        row(Window::Main, "pathEdit", QAccessible::EditableText, QStringLiteral("Файл отчёта"));
        row(Window::Main, "openButton", QAccessible::PushButton, QStringLiteral("Открыть"));
        row(Window::Main, "cancelButton", QAccessible::PushButton, QStringLiteral("Cancel"));
        row(Window::Main, "resultEdit", QAccessible::EditableText, QStringLiteral("Результат"));
        row(Window::Main, "usePeriodsCheck", QAccessible::CheckBox, QStringLiteral("Отделить трафик за периоды:"));
        row(Window::Main, "periodList", QAccessible::List, QStringLiteral("Периоды"));
        row(Window::Main, "addPeriodButton", QAccessible::PushButton, QStringLiteral("Добавить период"));
        row(Window::Main, "editPeriodButton", QAccessible::PushButton, QStringLiteral("Изменить период"));
        row(Window::Main, "deletePeriodButton", QAccessible::PushButton, QStringLiteral("Удалить период"));
        row(Window::Main, "chartButton", QAccessible::PushButton, QStringLiteral("График..."));
        // Both links are named by the address they open, with the expected text taken from the
        // same functions that the window's texts come from.
        row(Window::Main, "adLink", QAccessible::Link, korvid::ui::AdUrl());
        row(Window::Main, "operatorLink", QAccessible::Link, korvid::ui::OperatorUrl());
        row(Window::Main, "infoLabel", QAccessible::StaticText, korvid::ui::ExplanatoryText());

        row(Window::PeriodEditor, "turboButtonRadio", QAccessible::RadioButton,
            QStringLiteral("Турбо-кнопка (от T1 до T2)"));
        row(Window::PeriodEditor, "date1Picker", QAccessible::SpinBox, QStringLiteral("Дата 1"));
        row(Window::PeriodEditor, "date2Picker", QAccessible::SpinBox, QStringLiteral("Дата 2"));
        row(Window::PeriodEditor, "hour1Edit", QAccessible::EditableText, QStringLiteral("Часы 1"));
        row(Window::PeriodEditor, "minute1Edit", QAccessible::EditableText, QStringLiteral("Минуты 1"));
        row(Window::PeriodEditor, "hour2Edit", QAccessible::EditableText, QStringLiteral("Часы 2"));
        row(Window::PeriodEditor, "minute2Edit", QAccessible::EditableText, QStringLiteral("Минуты 2"));
        // An arrow's name is that of its field plus the direction. The words for up and down alone
        // would not tell the arrows of the hour and minute fields apart.
        row(Window::PeriodEditor, "hour1Spin/up", QAccessible::PushButton, QStringLiteral("Часы 1: вверх"));
        row(Window::PeriodEditor, "hour1Spin/down", QAccessible::PushButton, QStringLiteral("Часы 1: вниз"));
        row(Window::PeriodEditor, "minute1Spin/up", QAccessible::PushButton, QStringLiteral("Минуты 1: вверх"));
        row(Window::PeriodEditor, "minute2Spin/down", QAccessible::PushButton, QStringLiteral("Минуты 2: вниз"));
        // The two "Copy ->" buttons are told apart by what they fill.
        row(Window::PeriodEditor, "copyDateButton", QAccessible::PushButton, QStringLiteral("Copy ->"),
            QStringLiteral("Дата 2 = дата 1"));
        row(Window::PeriodEditor, "copyPlus1DayButton", QAccessible::PushButton, QStringLiteral("Copy+1д"),
            QStringLiteral("Дата 2 = дата 1 + 1 день"));
        row(Window::PeriodEditor, "copyTimeButton", QAccessible::PushButton, QStringLiteral("Copy ->"),
            QStringLiteral("Время 2 = время 1"));
        row(Window::PeriodEditor, "copyPlus2HoursButton", QAccessible::PushButton, QStringLiteral("Copy+2:0"),
            QStringLiteral("Время 2 = время 1 + 2 ч"));
        row(Window::PeriodEditor, "copyPlus6HoursButton", QAccessible::PushButton, QStringLiteral("Copy+6:0"),
            QStringLiteral("Время 2 = время 1 + 6 ч"));
        row(Window::PeriodEditor, "copyPlus20MinutesButton", QAccessible::PushButton, QStringLiteral("Copy+0:20"),
            QStringLiteral("Время 2 = время 1 + 20 мин"));
        row(Window::PeriodEditor, "nightPresetButton", QAccessible::PushButton, QStringLiteral("3:0 - 8:0"),
            QStringLiteral("Ночь 03:00 - 08:00"));
        row(Window::PeriodEditor, "okButton", QAccessible::PushButton, QStringLiteral("OK"));

        row(Window::About, "iconLabel", QAccessible::Graphic, QStringLiteral("Значок Korvid"));
        row(Window::About, "versionLabel", QAccessible::StaticText, QStringLiteral("Korvid Version 2.1"));
        row(Window::About, "licenceLabel", QAccessible::StaticText,
            QStringLiteral("Лицензия GPL-3.0-or-later · Qt ") + qVersion());
        row(Window::About, "okButton", QAccessible::PushButton, QStringLiteral("OK"));
    }
    void everyControlIsInTheTreeWithItsNameAndRole() {
        QFETCH(Window, window);
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        ShownWindow shown(window);
        QWidget* widget = shown.control(control);
        QVERIFY(widget);

        QAccessibleInterface* accessible = Accessible(widget);

        QVERIFY(accessible);
        // Qt can make an interface for a widget that its parent's interface leaves out, so getting
        // one is not enough. Walking down from the window shows that a screen reader gets there
        // too.
        QVERIFY(Descendants(Accessible(shown.widget())).contains(accessible));
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        if (!description.isEmpty())
            QCOMPARE(accessible->text(QAccessible::Description), description);
    }

    void nothingAUserReachesIsUnnamed_data() {
        QTest::addColumn<Window>("window");
        QTest::newRow("main window") << Window::Main;
        QTest::newRow("period editor") << Window::PeriodEditor;
        QTest::newRow("about box") << Window::About;
    }
    void nothingAUserReachesIsUnnamed() {
        QFETCH(Window, window);
        ShownWindow shown(window);
        QAccessibleInterface* root = Accessible(shown.widget());
        // The interfaces are gathered once and used by both checks below. The pointers hold while
        // `shown` keeps the window alive.
        const QList<QAccessibleInterface*> tree = Descendants(root);

        QStringList unnamed;
        for (QAccessibleInterface* accessible : tree) {
            // Hidden controls are passed over, and a name of nothing but spaces counts as no name.
            if (!accessible->state().invisible && IsControlRole(accessible->role()) &&
                accessible->text(QAccessible::Name).trimmed().isEmpty())
                unnamed.append(Describe(accessible));
        }
        // Every stop of the Tab key is in the tree, named.
        QStringList unreached;
        // The focus chain is a ring through the widgets of the window, so the walk starts after
        // the window and ends on coming back to it.
        for (QWidget* widget = shown.widget()->nextInFocusChain(); widget != shown.widget();
             widget = widget->nextInFocusChain()) {
            // Left out are widgets that Tab does not stop at, hidden ones, and the helper widgets
            // that Qt itself creates with names beginning with "qt_".
            if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible() ||
                widget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QAccessibleInterface* accessible = Accessible(widget);
            // A widget without an interface is caught by the first half: Descendants() puts no
            // null in the tree, so contains() is false and the null pointer is not used for a
            // name.
            if (!tree.contains(accessible) || accessible->text(QAccessible::Name).isEmpty())
                unreached.append(widget->objectName());
        }

        // Descendants() leaves the root out, so the window's own name is checked apart from the
        // rest. The role is Dialog for all three windows, the main one included.
        QVERIFY2(!root->text(QAccessible::Name).isEmpty(), "the window itself");
        QCOMPARE(root->role(), QAccessible::Dialog);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(QStringLiteral(", "))));
    }

    void periodListLinesAreNamedByTheirText() {
        ShownWindow shown(Window::Main);
        QAccessibleInterface* list = Accessible(shown.harness().periodListBox());

        QStringList lines;
        for (int index = 0; index < list->childCount(); ++index) {
            QCOMPARE(list->child(index)->role(), QAccessible::ListItem);
            lines.append(list->child(index)->text(QAccessible::Name));
        }

        QCOMPARE(lines, shown.harness().periodLines());
        // Two lines come from the settings that ShownWindow wrote. Without this check the
        // comparison above would also pass for a list that shows nothing on either side.
        QCOMPARE(lines.size(), 2);
    }

    void theHiddenOkButtonIsNotInTheTree() {
        ShownWindow shown(Window::Main);
        // The main window does have a widget of this name, but hidden. Its presence is checked
        // first, because a missing widget would make the checks below pass without testing
        // anything.
        QWidget* hiddenOk = shown.control("okButton");
        QVERIFY(hiddenOk && !hiddenOk->isVisible());
        QAccessibleInterface* root = Accessible(shown.widget());

        QVERIFY(!Descendants(root).contains(Accessible(hiddenOk)));
        // Walking the tree and asking for a child's index are separate calls of the interface, and
        // both have to leave the button out. Otherwise a screen reader could be sent to an index
        // that belongs to another child.
        QCOMPARE(root->indexOfChild(Accessible(hiddenOk)), -1);
        // The children left are counted and found in one order.
        for (int index = 0; index < root->childCount(); ++index) {
            // Going from index to child and back must give the same index, and each child must
            // name the window as its parent. With the hidden button skipped in the count but not
            // in the lookup, the indexes after it would be off by one.
            QVERIFY(root->child(index));
            QCOMPARE(root->indexOfChild(root->child(index)), index);
            QCOMPARE(root->child(index)->parent()->object(), shown.widget());
        }
        // The loop above passes on an empty tree, so this makes sure that there were children to
        // go through.
        QVERIFY(root->childCount() > 10);
    }

    void linksHaveTheLinkRoleAndAPressActionThatOpensThem_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("advertised program") << QString("adLink") << korvid::ui::AdUrl() << true;
        QTest::newRow("operator's self-service") << QString("operatorLink") << korvid::ui::OperatorUrl() << true;
        QTest::newRow("no browser") << QString("operatorLink") << korvid::ui::OperatorUrl() << false;
    }
    void linksHaveTheLinkRoleAndAPressActionThatOpensThem() {
        QFETCH(QString, control);
        QFETCH(QString, address);
        QFETCH(bool, opens);
        ShownWindow shown(Window::Main);
        auto* link = qobject_cast<HyperLink*>(shown.control(control));
        QVERIFY(link);
        QAccessibleInterface* accessible = Accessible(link);
        QVERIFY(accessible->actionInterface());
        // The starting state: the link has not been visited, so a change after the press is due to
        // the press.
        QVERIFY(!accessible->state().traversed);
        // Decides what the opening of a link reports, so it has to be set before the action is
        // done.
        m_links.succeeds = opens;

        QCOMPARE(accessible->role(), QAccessible::Link);
        QCOMPARE(accessible->text(QAccessible::Name), address);
        QVERIFY(accessible->state().linked);
        // Compared as a whole list: press is to be the one action a link offers.
        QCOMPARE(accessible->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

        QCOMPARE(m_links.opened, QList<QUrl>{QUrl(address)});
        // A link counts as visited after a successful opening alone. In the "no browser" row the
        // address is still asked for once, but the state and isVisited() both stay false.
        QCOMPARE(accessible->state().traversed, opens);
        QCOMPARE(link->isVisited(), opens);
        // A failed opening says so, as after a click.
        QCOMPARE(MessageBox::takeShown().size(), opens ? 0 : 1);
        // Still out of the Tab order: the context menu reaches them from the keyboard.
        QVERIFY(!(link->focusPolicy() & Qt::TabFocus));
        QVERIFY(!accessible->state().focusable);
    }

    void contextMenuListsBothAddressesUnderItsItemsAndOpensThem_data() {
        QTest::addColumn<QString>("focused"); // the control the Menu key is pressed on
        QTest::addColumn<int>("item");        // the link item chosen, 0 or 1
        QTest::newRow("from the period list, the advertised program") << QString("periodList") << 0;
        QTest::newRow("from the switch, the operator's page") << QString("usePeriodsCheck") << 1;
        QTest::newRow("from a button") << QString("openButton") << 1;
    }
    void contextMenuListsBothAddressesUnderItsItemsAndOpensThem() {
        QFETCH(QString, focused);
        QFETCH(int, item);
        ShownWindow shown(Window::Main);
        ActivateWindow(shown.widget());
        QWidget* control = shown.control(focused);
        control->setFocus(Qt::TabFocusReason);
        // In the order of the menu's last two items, so that `item` picks the address here and the
        // entry there.
        const QList<QUrl> addresses{QUrl(korvid::ui::AdUrl()), QUrl(korvid::ui::OperatorUrl())};

        // Held by a QPointer because the menu closes once an item is chosen and may be deleted
        // then.
        QPointer<QMenu> menu = OpenContextMenuByKey(control);

        QVERIFY(menu);
        QStringList items;
        for (QAction* action : menu->actions())
            items.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(items, QStringList({QStringLiteral("&About Korvid..."), QStringLiteral("График..."),
                                     QStringLiteral("-"), korvid::ui::AdUrl(), korvid::ui::OperatorUrl()}));
        // A screen reader reads the items as menu items named by the addresses.
        QAccessibleInterface* menuAccessible = Accessible(menu);
        // The names are gathered from all children of the menu's interface. Only the two addresses
        // are looked for, so what a separator or the other items are called does not matter here.
        QStringList names;
        for (int index = 0; index < menuAccessible->childCount(); ++index)
            names.append(menuAccessible->child(index)->text(QAccessible::Name));
        QVERIFY(names.contains(korvid::ui::AdUrl()));
        QVERIFY(names.contains(korvid::ui::OperatorUrl()));

        // Chosen with the keys: up from the first item wraps round to the last.
        QTest::keyClick(menu, Qt::Key_Down);
        // Down activates the first item. For item 1 a single Up wraps round to the operator's
        // address at the end; for item 0 a second Up moves on to the advertised program above it.
        for (int step = 0; step < 2 - item; ++step)
            QTest::keyClick(menu, Qt::Key_Up);
        QCOMPARE(menu->activeAction()->text(), addresses[item].toString());
        QTest::keyClick(menu, Qt::Key_Return);
        // Lets an opening that was queued when the menu closed take place before the recorded
        // addresses are read.
        QCoreApplication::processEvents();

        QCOMPARE(m_links.opened, QList<QUrl>{addresses[item]});
        // The address was chosen in the menu, yet the link in the window has to show as visited,
        // just as after a press on the link itself.
        QVERIFY(qobject_cast<HyperLink*>(shown.control(item == 0 ? "adLink" : "operatorLink"))->isVisited());
        QVERIFY(!QApplication::activePopupWidget());
    }

    void contextMenuShowsAnAddressWithAnAmpersandAsItIs() {
        ShownWindow shown(Window::Main);
        ActivateWindow(shown.widget());
        // In the text of a menu item a single "&" marks the next letter as its key and is not
        // shown. The address has one before "from", so it comes out unchanged only if the item's
        // text escapes it.
        const QString address = QStringLiteral("https://my.example.com/?page=usage&from=korvid");
        // Set before the menu is opened, as the menu is expected to take the address that the link
        // has at that time.
        qobject_cast<HyperLink*>(shown.control("operatorLink"))->setUrl(address);
        QWidget* list = shown.control("periodList");
        list->setFocus(Qt::TabFocusReason);

        QPointer<QMenu> menu = OpenContextMenuByKey(list);
        QVERIFY(menu);
        QAction* last = menu->actions().constLast();
        // Shown and read as it is, not with "&f" taken for the item's key.
        QCOMPARE(Accessible(menu)->child(Accessible(menu)->childCount() - 1)->text(QAccessible::Name), address);
        // With no icon text of its own, an action derives it from its text by taking out the key
        // markers, which turns a doubled "&" back into one. It can thus be compared with the plain
        // address, where text() would still hold the escaped form.
        QCOMPARE(last->iconText(), address);
        menu->setActiveAction(last);
        QTest::keyClick(menu, Qt::Key_Return);
        QCoreApplication::processEvents();

        QCOMPARE(m_links.opened, QList<QUrl>{QUrl(address)});
    }

    void theSwitchToggledThroughItsActionIsStored() {
        // Started directly and not through ShownWindow, whose settings already have the switch on.
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nIsPeriodsUsing=0\r\n");
        harness.start();
        QAccessibleInterface* accessible = Accessible(harness.usePeriodsBox());
        QVERIFY(accessible->actionInterface());
        QVERIFY(!accessible->state().checked);

        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());

        QVERIFY(accessible->state().checked);
        // The whole settings text is compared: the 0 has become 1 as soon as the action returns,
        // and nothing else has been added or changed.
        QCOMPARE(harness.settingsText(), std::string("[Settings]\r\nIsPeriodsUsing=1\r\n"));
        QVERIFY(MessageBox::takeShown().isEmpty());
    }

    void datePickerReadsAsItsDate() {
        ShownWindow shown(Window::PeriodEditor);
        auto* picker = qobject_cast<DatePicker*>(shown.control("date2Picker"));
        QAccessibleInterface* accessible = Accessible(picker);
        QAccessibleValueInterface* value = accessible->valueInterface();
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(value && text);

        QCOMPARE(accessible->text(QAccessible::Value), QString("31.03.2012"));
        QCOMPARE(text->characterCount(), 10);
        QCOMPARE(text->text(0, text->characterCount()), QString("31.03.2012"));
        // The value is the date as one number, year * 10000 + month * 100 + day: 2012 * 10000 + 3
        // * 100 + 31 = 20120331. Later dates give larger numbers, so the minimum and maximum below
        // are the first and last dates the picker takes.
        QCOMPARE(value->currentValue().toInt(), 20120331);
        QCOMPARE(value->minimumValue().toInt(), 16010101);
        QCOMPARE(value->maximumValue().toInt(), 99991231);
        QCOMPARE(value->minimumStepSize().toInt(), 1);
        // The part the keys step is the one selected, as in the field.
        ActivateWindow(shown.widget());
        picker->setFocus(Qt::TabFocusReason);
        // The focus arrives on the day part, and Right moves on to the month. In "31.03.2012" the
        // month takes the characters 3 and 4, so the selection reads "03".
        QTest::keyClick(picker, Qt::Key_Right);
        int start = -1;
        int end = -1;
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(text->text(start, end), QString("03"));
        // Character 4 is the "3" of the month. Both rectangles are in screen coordinates and can
        // be compared directly.
        QVERIFY(accessible->rect().contains(text->characterRect(4).center()));
    }

    void datePickerValueSetsADateItCanShow_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QDate>("date");
        QTest::newRow("a date") << 20240229 << QDate(2024, 2, 29);
        QTest::newRow("the first day") << 16010101 << QDate(1601, 1, 1);
        // A number that is not a date in the range is ignored, and the picker keeps the 01.03.2012
        // it was opened with. 2023 has no 29 February, while 2024 in the first row does.
        QTest::newRow("no 29 February that year") << 20230229 << QDate(2012, 3, 1);
        QTest::newRow("month 13") << 20121301 << QDate(2012, 3, 1);
        // The day before the first date the picker takes.
        QTest::newRow("before the range") << 16001231 << QDate(2012, 3, 1);
        QTest::newRow("no date at all") << -5 << QDate(2012, 3, 1);
    }
    void datePickerValueSetsADateItCanShow() {
        QFETCH(int, value);
        QFETCH(QDate, date);
        ShownWindow shown(Window::PeriodEditor);
        auto* picker = qobject_cast<DatePicker*>(shown.control("date1Picker"));

        Accessible(picker)->valueInterface()->setCurrentValue(value);

        QCOMPARE(picker->date(), date);
        // Reads the value back through the interface, so that a number it refused is not reported
        // as the current one.
        QCOMPARE(Accessible(picker)->valueInterface()->currentValue().toInt(),
                 date.year() * 10000 + date.month() * 100 + date.day());
    }

    void datePickerIncreaseAndDecreaseStepTheFocusedPartAsUpAndDown_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("rightKeys"); // 0 day, 1 month, 2 year
        QTest::addColumn<bool>("increase");
        QTest::addColumn<QDate>("stepped");
        QTest::newRow("day up") << QDate(2012, 3, 1) << 0 << true << QDate(2012, 3, 2);
        QTest::newRow("day down") << QDate(2012, 3, 2) << 0 << false << QDate(2012, 3, 1);
        // A part stops at its end and never carries into the next one, as the keys have it.
        QTest::newRow("day down from the 1st") << QDate(2012, 3, 1) << 0 << false << QDate(2012, 3, 1);
        // 31 January becomes 29 February: the day is cut to the last one of the new month, and
        // 2012 is a leap year.
        QTest::newRow("month up") << QDate(2012, 1, 31) << 1 << true << QDate(2012, 2, 29);
        QTest::newRow("year down") << QDate(2012, 3, 1) << 2 << false << QDate(2011, 3, 1);
        QTest::newRow("the last date, up") << QDate(9999, 12, 31) << 0 << true << QDate(9999, 12, 31);
        // The year is the part stepped here, and 1601 is the lowest, so the date stays as it is.
        QTest::newRow("the first date, down") << QDate(1601, 1, 1) << 2 << false << QDate(1601, 1, 1);
    }
    void datePickerIncreaseAndDecreaseStepTheFocusedPartAsUpAndDown() {
        QFETCH(QDate, start);
        QFETCH(int, rightKeys);
        QFETCH(bool, increase);
        QFETCH(QDate, stepped);
        ShownWindow shown(Window::PeriodEditor);
        ActivateWindow(shown.widget());
        auto* picker = qobject_cast<DatePicker*>(shown.control("date1Picker"));
        auto* other = qobject_cast<DatePicker*>(shown.control("date2Picker"));
        // Both pickers get the same date and the same part. One is then stepped through its
        // accessible action and the other with a key, and they must end on the same date. The loop
        // leaves the focus in `other`, so `picker` has to remember its part without having the
        // focus.
        for (DatePicker* each : {picker, other}) {
            each->setDate(start);
            each->setFocus(Qt::TabFocusReason);
            for (int key = 0; key < rightKeys; ++key)
                QTest::keyClick(each, Qt::Key_Right);
        }
        QAccessibleActionInterface* actions = Accessible(picker)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::decreaseAction()));

        actions->doAction(increase ? QAccessibleActionInterface::increaseAction()
                                   : QAccessibleActionInterface::decreaseAction());
        QTest::keyClick(other, increase ? Qt::Key_Up : Qt::Key_Down);

        QCOMPARE(picker->date(), stepped);
        QCOMPARE(other->date(), stepped);
        QCOMPARE(Accessible(picker)->text(QAccessible::Value), stepped.toString(QStringLiteral("dd.MM.yyyy")));
    }

    void periodEditorAndAboutBoxAreModalWhileTheyRun_data() {
        QTest::addColumn<Window>("window");
        QTest::newRow("period editor") << Window::PeriodEditor;
        QTest::newRow("about box") << Window::About;
    }
    void periodEditorAndAboutBoxAreModalWhileTheyRun() {
        QFETCH(Window, window);
        // Declared before the dialog, so that it is destroyed after it.
        Period period = StoredPeriod("1;01.03.2012,31.03.2012;03:00,08:00");
        std::unique_ptr<QDialog> dialog;
        if (window == Window::PeriodEditor)
            dialog = std::make_unique<PeriodDialog>(period);
        else
            dialog = std::make_unique<AboutDialog>();
        // An optional tells a dialog that was not modal from a timer that did not run at all.
        std::optional<bool> modalWhileRunning;
        // exec() makes the dialog modal for the time it runs, so the state is read from inside its
        // loop. reject() then ends the loop; without it exec() would not return.
        QTimer::singleShot(0, dialog.get(), [&] {
            modalWhileRunning = Accessible(dialog.get())->state().modal;
            dialog->reject();
        });

        dialog->exec();

        QVERIFY(modalWhileRunning);
        QVERIFY(*modalWhileRunning);
    }

    void theEditorOpenedByAddIsModal() {
        MainWindowHarness harness;
        harness.start();
        std::optional<QAccessible::State> seen;
        // The click below does not return while the editor is open, so the check is queued first
        // and runs in the editor's own loop. If another window or none is modal at that time,
        // `seen` stays empty and the test fails on it.
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<PeriodDialog*>(QApplication::activeModalWidget());
            if (!editor)
                return;
            // The state is copied out, as the interface does not outlive the editor.
            seen = Accessible(editor)->state();
            editor->reject();
        });

        harness.click("addPeriodButton");

        QVERIFY(seen);
        QVERIFY(seen->modal);
        // With the editor closed, the main window must not report itself as modal.
        QVERIFY(!Accessible(&harness.window())->state().modal);
    }

    void onlyTheFocusedControlReportsFocusAfterTheListHadIt_data() {
        QTest::addColumn<int>("selected"); // the line selected before, -1 for none
        QTest::newRow("no line selected") << -1;
        QTest::newRow("line 1 selected") << 1;
    }
    void onlyTheFocusedControlReportsFocusAfterTheListHadIt() {
        QFETCH(int, selected);
        ShownWindow shown(Window::Main);
        MainWindowHarness& harness = shown.harness();
        ActivateWindow(shown.widget());
        QListView* list = harness.periodListBox();
        if (selected >= 0)
            harness.clickLine(selected);
        list->setFocus(Qt::TabFocusReason);
        const int line = selected >= 0 ? selected : 0;
        // In the list, the list and its current line.
        const QStringList inTheList{QStringLiteral("Периоды"), harness.periodLines()[line]};
        QCOMPARE(Names(FocusedInterfaces(shown.widget())), inTheList);

        QTest::keyClick(list, Qt::Key_Tab);

        QCOMPARE(QApplication::focusWidget(), shown.control("addPeriodButton"));
        // The list keeps its current line while the focus is elsewhere, but that line must no
        // longer report the focus: a screen reader would otherwise find two places that have it.
        QCOMPARE(Names(FocusedInterfaces(shown.widget())), QStringList{QStringLiteral("Добавить период")});
        QCOMPARE(harness.selectedLines(), selected >= 0 ? QList<int>{selected} : QList<int>{});

        // Back in the list, the same line has the focus and the keys move from it as before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(Names(FocusedInterfaces(shown.widget())), inTheList);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(harness.selectedLines(), QList<int>{selected >= 0 ? selected - 1 : 0});
    }

    void aLineEditedWhileTheListHadNoFocusIsNotGivenBackAsCurrent() {
        ShownWindow shown(Window::Main);
        MainWindowHarness& harness = shown.harness();
        ActivateWindow(shown.widget());
        harness.clickLine(1);
        QListView* list = harness.periodListBox();
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Tab);
        PeriodEditorAnswers editor;
        // The answer is prepared before the click, because the editor waits for it while the click
        // is still being handled.
        editor.accept(StoredPeriod("1;04.03.2012,04.03.2012;22:00,23:00"));

        harness.click("editPeriodButton");
        list->setFocus(Qt::TabFocusReason);

        // An accepted edit leaves no line selected and none current, so the list takes its first
        // line as current when the focus comes in, as a Qt list does.
        QVERIFY(harness.selectedLines().isEmpty());
        // Row 0 and not 1: the line remembered on leaving the list must be forgotten once the edit
        // has cleared the current line.
        QCOMPARE(list->currentIndex().row(), 0);
        QCOMPARE(Names(FocusedInterfaces(shown.widget())),
                 QStringList({QStringLiteral("Периоды"), harness.periodLines()[0]}));
    }

private:
    // Records the addresses asked for in `opened`; `succeeds` sets whether an opening is reported
    // as done. One object serves the whole suite, and init() resets both.
    korvid::test::LinkOpenings m_links;
};

// The test class is declared in a source file, so the code that moc generates for its Q_OBJECT has
// to be included after it. QTEST_MAIN supplies main() with the application object that widgets
// need.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
