// SPDX-License-Identifier: GPL-3.0-or-later
// Under English, no Russian word is left anywhere a user looks: the walk finds the controls, the
// charts and the boxes by itself, so that a window, a tab or a chart added later is walked too.
#include "support/MainWindowHarness.h"

#include "support/Cyrillic.h"
#include "support/PeriodTestSupport.h"
#include "support/WindowSuite.h"
#include "translation/ProgramTranslation.h"
#include "ui/about/AboutDialog.h"
#include "ui/chart/ChartPlot.h"
#include "ui/main/BuildSettings.h"
#include "ui/period/PeriodDialog.h"
#include "ui/seams/FileChooser.h"
#include "ui/seams/MessageBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLegendMarker>
#include <QListView>
#include <QMenu>
#include <QMetaProperty>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <functional>

using korvid::test::MainWindowHarness;
using korvid::ui::FileChooser;
using korvid::ui::MessageBox;

namespace {

// What a build sets as its advertisement is the builder's text, shown as written in every language;
// the default one is translated like every other text.
bool IsTheBuildsOwnAdvertisement(const QString& text) {
    const QString written = QString::fromUtf8(korvid::ui::build::kAdText);
    return text == written && QCoreApplication::translate("WindowTexts", korvid::ui::build::kAdText) == written;
}

// Every text a user can see or hear of a widget tree: every string property of every object in it
// (captions, labels, tool tips, accessible names, edits...), the actions of its menus, the items and
// headers of its lists and tables, the texts drawn in its charts and what its accessibility tells.
class TextWalk {
public:
    void walk(QObject* object) {
        // Objects of an earlier walk may be gone, and new ones stand at their addresses.
        m_visited.clear();
        visitObject(object, QString());
    }
    void note(const QString& where, const QString& text) {
        if (text.isEmpty())
            return;
        m_all.append(text);
        if (korvid::test::HasCyrillic(text.toStdString()) && !IsTheBuildsOwnAdvertisement(text) &&
            !m_reported.contains(where + text)) {
            m_reported.insert(where + text);
            m_cyrillic.append(where + ": " + text);
        }
    }
    // Where a Cyrillic text was seen, and what it was.
    const QStringList& cyrillic() const { return m_cyrillic; }
    bool saw(const QString& part) const {
        for (const QString& text : m_all) {
            if (text.contains(part))
                return true;
        }
        return false;
    }

private:
    static QString nameOf(const QObject* object) {
        return QString::fromLatin1(object->metaObject()->className()) + "#" + object->objectName();
    }

    void visitObject(QObject* object, const QString& path) {
        if (!object || m_visited.contains(object))
            return;
        m_visited.insert(object);
        const QString where = path + "/" + nameOf(object);
        visitProperties(object, where);
        if (auto* widget = qobject_cast<QWidget*>(object)) {
            for (QAction* action : widget->actions())
                visitObject(action, where);
            visitAccessible(QAccessible::queryAccessibleInterface(widget), where, 0);
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(object))
            visitModel(view->model(), where);
        if (auto* combo = qobject_cast<QComboBox*>(object))
            visitModel(combo->model(), where);
        if (auto* tabs = qobject_cast<QTabBar*>(object)) {
            for (int i = 0; i < tabs->count(); ++i) {
                note(where + "/tab", tabs->tabText(i));
                note(where + "/tab tip", tabs->tabToolTip(i));
            }
        }
        if (auto* chartView = qobject_cast<QChartView*>(object))
            visitChart(chartView->chart(), where);
        if (auto* graphics = qobject_cast<QGraphicsView*>(object); graphics && graphics->scene())
            visitScene(graphics->scene(), where);
        for (QObject* child : object->children())
            visitObject(child, where);
    }

    void visitProperties(QObject* object, const QString& where) {
        const QMetaObject* meta = object->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!property.isReadable())
                continue;
            const QVariant value = property.read(object);
            if (value.typeId() == QMetaType::QString)
                note(where + "." + property.name(), value.toString());
            else if (value.typeId() == QMetaType::QStringList)
                note(where + "." + property.name(), value.toStringList().join(u'\n'));
        }
    }

    void visitAccessible(QAccessibleInterface* accessible, const QString& where, int depth) {
        if (!accessible || !accessible->isValid() || depth > 6)
            return;
        for (const QAccessible::Text kind :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
            note(where + "/accessible", accessible->text(kind));
        }
        // Children that are widgets are walked as widgets; the others (items, cells, tabs) only here.
        for (int i = 0; i < accessible->childCount(); ++i) {
            QAccessibleInterface* child = accessible->child(i);
            if (child && !qobject_cast<QWidget*>(child->object()))
                visitAccessible(child, where + "/item", depth + 1);
        }
    }

    void visitModel(const QAbstractItemModel* model, const QString& where) {
        if (!model)
            return;
        const QList<int> roles = {Qt::DisplayRole,   Qt::ToolTipRole,        Qt::StatusTipRole,
                                  Qt::WhatsThisRole, Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole};
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            const int sections = orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
            for (int section = 0; section < sections; ++section) {
                for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                    note(where + "/header", model->headerData(section, orientation, role).toString());
            }
        }
        std::function<void(const QModelIndex&)> rows = [&](const QModelIndex& parent) {
            for (int row = 0; row < model->rowCount(parent); ++row) {
                for (int column = 0; column < model->columnCount(parent); ++column) {
                    const QModelIndex index = model->index(row, column, parent);
                    for (const int role : roles)
                        note(where + "/cell", model->data(index, role).toString());
                    if (column == 0 && model->hasChildren(index))
                        rows(index);
                }
            }
        };
        rows(QModelIndex());
    }

    void visitChart(QChart* chart, const QString& where) {
        if (!chart)
            return;
        note(where + "/title", chart->title());
        for (QAbstractAxis* axis : chart->axes()) {
            note(where + "/axis", axis->titleText());
            if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
                note(where + "/axis", categories->categories().join(u'\n'));
            if (auto* categories = qobject_cast<QCategoryAxis*>(axis))
                note(where + "/axis", categories->categoriesLabels().join(u'\n'));
        }
        for (QAbstractSeries* series : chart->series()) {
            note(where + "/series", series->name());
            if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
                for (const QBarSet* set : bars->barSets())
                    note(where + "/bar set", set->label());
            }
        }
        for (const QLegendMarker* marker : chart->legend()->markers())
            note(where + "/legend", marker->label());
        visitObject(chart, where);
    }

    void visitScene(QGraphicsScene* scene, const QString& where) {
        for (QGraphicsItem* item : scene->items()) {
            note(where + "/item tip", item->toolTip());
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
                note(where + "/drawn", text->toPlainText());
            else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
                note(where + "/drawn", simple->text());
            if (QGraphicsObject* graphicsObject = item->toGraphicsObject())
                visitObject(graphicsObject, where);
        }
    }

    QSet<const QObject*> m_visited;
    QSet<QString> m_reported;
    QStringList m_cyrillic;
    QStringList m_all;
};

// Every window open now, as the user sees them.
void WalkOpenWindows(TextWalk& walk) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            walk.walk(window);
    }
}

// What each place of every chart says when the keyboard walks it, from the first to the last.
void WalkEveryPlace(QWidget* window, TextWalk& walk) {
    for (korvid::ui::ChartPlot* plot : window->findChildren<korvid::ui::ChartPlot*>()) {
        if (!plot->isVisible())
            continue;
        const QString where = "hover of " + plot->chart()->title();
        const QMetaObject::Connection said = QObject::connect(plot, &korvid::ui::ChartPlot::placeHovered,
                                                              [&](const QString& text) { walk.note(where, text); });
        plot->setFocus();
        QTest::keyClick(plot, Qt::Key_Home);
        for (int step = 0; step < 1000; ++step) {
            const auto before = plot->highlighted();
            QTest::keyClick(plot, Qt::Key_Right);
            if (plot->highlighted() == before)
                break;
        }
        QObject::disconnect(said);
    }
}

// Walks and dismisses any modal window or menu that opens while a control is used, so that a
// click never waits on a loop a test cannot answer, and what that window says is walked too. The
// windows open when it starts are the ones under test, and stay.
class Dismisser {
public:
    explicit Dismisser(TextWalk& walk) : m_walk(walk) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                m_underTest.insert(window);
        }
        QObject::connect(&m_timer, &QTimer::timeout, [this] { dismiss(); });
        m_timer.start(20);
    }

private:
    void dismiss() {
        for (QWidget* open : {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
            if (!open || m_underTest.contains(open))
                continue;
            m_walk.walk(open);
            if (auto* dialog = qobject_cast<QDialog*>(open))
                dialog->reject();
            else
                open->close();
        }
    }

    TextWalk& m_walk;
    QSet<const QWidget*> m_underTest;
    QTimer m_timer;
};

// Uses every control of `windows`, one window after the other: types a text no field takes and
// presses Enter in each edit, then clicks each button, each with a file name the file chooser answers
// that no command can use. A window that a control closes (Cancel, OK) is shown again for the next
// one; one that goes with it (a window it owns) is done with. What the windows say back goes into
// the message boxes and the windows themselves, which are walked after each use.
void UseEveryControl(const QList<QWidget*>& windows, const QString& unusableFile, TextWalk& walk) {
    QList<QPointer<QWidget>> open;
    QList<QPointer<QWidget>> controls;
    for (QWidget* window : windows) {
        open.append(window);
        for (QLineEdit* edit : window->findChildren<QLineEdit*>())
            controls.append(edit);
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            controls.append(button);
        for (QListView* list : window->findChildren<QListView*>())
            controls.append(list);
    }
    const auto showAgain = [&] {
        for (const QPointer<QWidget>& window : open) {
            if (window && !window->isVisible())
                window->show();
        }
        QCoreApplication::processEvents();
    };
    bool answerWaiting = false;
    for (const QPointer<QWidget>& control : controls) {
        if (!control || !control->isVisible() || !control->isEnabled())
            continue;
        if (!answerWaiting)
            FileChooser::setNextAnswer(unusableFile);
        if (auto* edit = qobject_cast<QLineEdit*>(control.data())) {
            if (edit->isReadOnly())
                continue;
            // A word where a number belongs, a number too large for an hour, a day or a minute, and
            // one too large for any field.
            for (const char* typed : {"x?", "99", "99999999999999999999"}) {
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, typed);
                QTest::keyClick(edit, Qt::Key_Return);
                showAgain();
            }
        } else if (auto* list = qobject_cast<QListView*>(control.data())) {
            // Enter with no line selected: what a command on a line says then.
            list->setFocus();
            list->clearSelection();
            QTest::keyClick(list, Qt::Key_Return);
            showAgain();
        } else {
            static_cast<QAbstractButton*>(control.data())->click();
            showAgain();
        }
        const QList<FileChooser::Request> asked = FileChooser::takeAsked();
        for (const FileChooser::Request& request : asked) {
            walk.note("file chooser", request.title);
            walk.note("file chooser filters", request.filters.join(u'\n'));
        }
        answerWaiting = asked.isEmpty();
        WalkOpenWindows(walk);
    }
}

// Each text found is told on a line of its own: QtTest cuts a long failure message short.
void ExpectNoCyrillic(const TextWalk& walk) {
    for (const QString& found : walk.cyrillic())
        qWarning().noquote() << "Russian under English:" << found;
    QVERIFY2(walk.cyrillic().isEmpty(), qPrintable(QString::number(walk.cyrillic().size()) + " texts, listed above"));
}

void WalkMessagesShown(TextWalk& walk) {
    for (const MessageBox::Shown& shown : MessageBox::takeShown()) {
        walk.note("message box title", shown.title);
        walk.note("message box", shown.text);
    }
}

// A day without a date before the first dated one, which the titles and the hour chart tell apart.
const char* const kMarchReport = "<table>"
                                 "<tr><td>7 KB</td></tr>"
                                 "<tr><td>01.03.2012</td><td>04:00:00</td><td>1024 KB</td></tr>"
                                 "<tr><td>04.03.2012</td><td>22:30:00</td><td>64 KB</td></tr>"
                                 "</table>";
const char* const kAprilReport = "<table><tr><td>02.04.2012</td><td>10:00:00</td><td>2048 KB</td></tr></table>";

} // namespace

class WholeEnglishTest : public korvid::test::WindowSuite {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(korvid::translation::UseProgramLanguage(
            QStringLiteral("en"), {korvid::text::TextRole::Message, korvid::text::TextRole::Result}));
    }

    // The main window and the chart window of a report with periods, a plan and a history of two
    // billing periods, with every tab shown and every chart walked place by place, then every control
    // used, which brings up the period editor, the messages and the file chooser.
    void theWindowsAndWhatTheySayAreEnglish() {
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nIsPeriodsUsing=1\r\nPlanLimitMB=1\r\nBillingDay=1\r\n[Periods]\r\n"
                              "Period0=0;01.03.2012,01.03.2012;14:00,16:30\r\n"
                              "Period1=1;01.03.2012,31.03.2012;03:00,08:00\r\n");
        harness.useHistory();
        const std::string april = harness.write("april.htm", kAprilReport);
        const std::string march = harness.write("march.htm", kMarchReport);
        harness.start();
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(april); }));
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(march); }));
        korvid::test::LinkOpenings links;
        korvid::ui::ChartWindow* chart = harness.openChart();
        QVERIFY(chart);
        QVERIFY(chart->view()->monthsChart());
        TextWalk walk;

        WalkOpenWindows(walk);
        for (QTabWidget* tabs : chart->findChildren<QTabWidget*>()) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                QCoreApplication::processEvents();
                WalkOpenWindows(walk);
                WalkEveryPlace(chart, walk);
            }
        }
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), harness.window().mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(&harness.window(), &menu);
        WalkOpenWindows(walk);
        for (QWidget* popup : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMenu*>(popup))
                popup->close();
        }
        {
            Dismisser dismisser(walk);
            // The chart window first: closing the main window takes it away.
            UseEveryControl({chart, &harness.window()},
                            QString::fromStdString(harness.dir().path().string() + "/picture.bmp"), walk);
        }
        WalkMessagesShown(walk);

        ExpectNoCyrillic(walk);
        // The walk went where the texts are: the months chart with its hover texts, the plan, the
        // tables, the period editor that "Add a period" opened, the messages and the file chooser.
        for (const char* seen : {"By month: 2012.03.01 - 2012.04.30", "(days with data: 2 of 31)", "Billing period",
                                 "Turbo Nights", "Kind of period", "No period is selected.", "HTML Files (*.htm*)"}) {
            QVERIFY2(walk.saw(QString::fromUtf8(seen)), seen);
        }
    }

    // The about box, and the period editor of each kind with its fields refused.
    void theAboutBoxAndThePeriodEditorAreEnglish() {
        TextWalk walk;
        MainWindowHarness harness;
        harness.start();
        korvid::ui::AboutDialog about(&harness.window());
        about.show();
        walk.walk(&about);
        about.close();

        for (const korvid::PeriodKind kind : {korvid::PeriodKind::TurboButton, korvid::PeriodKind::TurboNights}) {
            korvid::Period period = korvid::test::MakePeriod(kind, korvid::test::DateTime(1, 3, 2012, 14, 0),
                                                             korvid::test::DateTime(1, 3, 2012, 16, 30));
            korvid::ui::PeriodDialog dialog(period);
            dialog.show();
            walk.walk(&dialog);
            Dismisser dismisser(walk);
            UseEveryControl({&dialog}, QStringLiteral("unused"), walk);
            dialog.close();
        }
        WalkMessagesShown(walk);

        ExpectNoCyrillic(walk);
        for (const char* seen : {"Korvid Version", "Turbo Button (from T1 to T2)", "Date 1:", "Wrong:"})
            QVERIFY2(walk.saw(QString::fromUtf8(seen)), seen);
    }
};

QTEST_MAIN(WholeEnglishTest)
#include "WholeEnglishTest.moc"
