// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's desktop notice from the main window, on a real session bus with a notification service
// the test registers: once per billing period and state, off with "Предупреждать о лимите".
#include "periods/DayNumber.h"
#include "report/DayKey.h"
#include "support/MainWindowHarness.h"
#include "support/SessionBus.h"
#include "support/WindowSuite.h"
#include "ui/common/DesktopNotifier.h"

#include <QDate>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using korvid::test::AllDelivered;
using korvid::test::MainWindowHarness;
using korvid::test::NotificationService;
using korvid::test::SessionBus;
using korvid::ui::DesktopNotifier;

namespace {

// A report of one session today, in the billing period that has not ended yet.
std::string TodaysReport(const MainWindowHarness& harness, const std::string& name, int kb,
                         const std::string& time = "10:00:00") {
    // The date is taken from the clock so that the session falls in the running period; a fixed
    // date would soon belong to a finished one.
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    return harness.write(name, "<table><tr><td>" + today.toStdString() + "</td><td>" + time + "</td><td>" +
                                   std::to_string(kb) + " KB</td></tr></table>");
}

// "PlanNotified=<this month's first day>,<state>": the billing day is the 1st.
std::string NotifiedLine(const char* state) {
    // The first of the current month is always a real date, so the result of DayNumberOfDate() is
    // dereferenced without a check.
    const QDate today = QDate::currentDate();
    return "PlanNotified=" + korvid::DayKeyOf(*korvid::DayNumberOfDate(today.year(), today.month(), 1)) + "," + state;
}

// A Qt message handler is a plain function pointer and cannot capture anything, so what it
// collects has to live outside the test object.
QStringList g_messages;

// The message type is dropped, so even a debug line counts as something said.
void KeepMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    g_messages.append(message);
}

} // namespace

// Each test feeds small reports to a main window and reads back two things: the notices the
// service collected in `shown`, and the text of the settings file. The notifier sends through
// m_client, and the tests wait on that same connection before they count. A test that expects
// notices calls startService() before it creates the window.
class PlanNoticeWindowTest : public korvid::test::WindowSuite {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function. The base class's init() is called explicitly
    // because this slot takes its place. Every test gets a new bus, so no service or notice
    // carries over from the one before.
    void init() {
        WindowSuite::init();
        m_bus = std::make_unique<SessionBus>();
        QVERIFY(m_bus->started());
        m_client = m_bus->connect(QStringLiteral("client"));
        DesktopNotifier::useBusForTests(m_client);
    }
    // The notifier leaves the test bus first, then the service that is connected to it goes, and
    // the bus goes last. Resetting m_service is harmless in the test that never starts one.
    void cleanup() {
        DesktopNotifier::useSessionBus();
        m_service.reset();
        m_bus.reset();
    }

    void aWarningIsToldOnceAndTheAllowanceUsedUpOnceMore() {
        startService();
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nPlanLimitMB=1\r\n");
        // The limit of 1 MB is 1024 KB. So 1 KB is far below it, 100 KB is 0.098 MB or 10 % after
        // rounding, and 2048 KB is twice the limit.
        const std::string onTrack = TodaysReport(harness, "track.htm", 1);
        const std::string warning = TodaysReport(harness, "warning.htm", 100);
        const std::string over = TodaysReport(harness, "over.htm", 2048);

        harness.start(onTrack);
        // Notices travel over the bus, so delivery is awaited before counting. Otherwise a count
        // of zero could just mean that a notice is still on its way.
        QVERIFY(AllDelivered(m_client));
        QCOMPARE(m_service->shown.size(), 0);

        harness.window().openReport(warning);
        QVERIFY(AllDelivered(m_client));
        QCOMPARE(m_service->shown.size(), 1);
        QCOMPARE(m_service->shown[0].summary,
                 QStringLiteral("Внимание: израсходовано 10 % лимита, прогноз выше лимита"));
        QVERIFY(m_service->shown[0].body.startsWith(QStringLiteral("Израсходовано: 0.098 MB из 1.000 MB (10%)\n"
                                                                   "Прогноз на конец периода: ")));
        // The stored line is what a later start can go by to know that this state was told.
        QVERIFY2(harness.settingsText().find(NotifiedLine("warning")) != std::string::npos,
                 harness.settingsText().c_str());

        // The same period in the same state: told already, also after a new start.
        harness.window().openReport(warning);
        // Stopping and starting again makes the window rely on the settings file rather than on
        // what it held in memory.
        harness.stop();
        harness.start(warning);
        QVERIFY(AllDelivered(m_client));
        QCOMPARE(m_service->shown.size(), 1);

        // A worse state in the same period is news, so it is told although the warning was told
        // before.
        harness.window().openReport(over);
        QVERIFY(AllDelivered(m_client));
        QCOMPARE(m_service->shown.size(), 2);
        QCOMPARE(m_service->shown[1].summary, QStringLiteral("Лимит исчерпан"));
        QVERIFY(harness.settingsText().find(NotifiedLine("over")) != std::string::npos);
        // Going back from "over" to "warning" in the same period adds no third notice.
        harness.window().openReport(warning);
        QVERIFY(AllDelivered(m_client));
        QCOMPARE(m_service->shown.size(), 2);
    }

    void theCheckBoxInTheChartWindowTurnsItOff() {
        startService();
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nPlanLimitMB=1\r\n");
        const std::string small = TodaysReport(harness, "small.htm", 1);
        const std::string over = TodaysReport(harness, "over.htm", 2048);
        harness.start(small);
        korvid::ui::ChartWindow* chart = harness.openChart();
        QVERIFY(chart);
        auto* box = chart->findChild<QCheckBox*>(QStringLiteral("planNotifyCheck"));
        QVERIFY(box);
        QVERIFY(box->isChecked());
        QCOMPARE(box->accessibleName().isEmpty() ? box->text() : box->accessibleName(),
                 QStringLiteral("Предупреждать о лимите"));
        // The key goes through the check box like a user's, and the setting must be in the file
        // right after it, without closing any window.
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!box->isChecked());
        QVERIFY(harness.settingsText().find("PlanNotify=0\r\n") != std::string::npos);

        harness.window().openReport(over);
        QVERIFY(AllDelivered(m_client));
        QCOMPARE(m_service->shown.size(), 0);

        // The notice held back while the box was off must not have been recorded as told: the same
        // report, opened again with the box on, gives the first notice.
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(harness.settingsText().find("PlanNotify=1\r\n") != std::string::npos);
        harness.window().openReport(over);
        QVERIFY(AllDelivered(m_client));
        QCOMPARE(m_service->shown.size(), 1);
    }

    void withTheHistoryTheNoticeTellsThePlanOverTheHistory() {
        startService();
        MainWindowHarness harness;
        harness.useHistory();
        harness.writeSettings("[Settings]\r\nPlanLimitMB=1\r\n");
        // 1000 of 1024 KB is 97.7 %, shown as 98 %. The second report has another time of day, so
        // its session adds to the first: 1100 KB, which is over the limit.
        const std::string morning = TodaysReport(harness, "morning.htm", 1000);
        const std::string later = TodaysReport(harness, "later.htm", 100, "11:00:00");
        harness.start();
        // The report is opened inside the wait, so that the checks below run only once the history
        // has been dealt with.
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(morning); }));
        QVERIFY(AllDelivered(m_client));
        QCOMPARE(m_service->shown.size(), 1);
        QCOMPARE(m_service->shown[0].summary, QStringLiteral("Внимание: израсходовано 98 % лимита"));
        // Alone the later report only warns, as before; with the morning's session it is over.
        QVERIFY(harness.andWaitForHistory([&] { harness.window().openReport(later); }));
        QVERIFY(AllDelivered(m_client));
        QCOMPARE(m_service->shown.size(), 2);
        QCOMPARE(m_service->shown[1].summary, QStringLiteral("Лимит исчерпан"));
    }

    void withoutTheServiceNothingHappensNothingIsStoredAndNothingIsSaid() {
        MainWindowHarness harness;
        harness.writeSettings("[Settings]\r\nPlanLimitMB=1\r\n");
        const std::string over = TodaysReport(harness, "over.htm", 2048);
        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(KeepMessage);
        // A failed check returns from the test at once; the guard puts the previous handler back
        // on that path too.
        const auto unhook = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        harness.start(over);
        QVERIFY(AllDelivered(m_client));
        QCoreApplication::processEvents();
        // The whole file is compared, so a "PlanNotified" line for a notice nobody could show
        // would fail here.
        QCOMPARE(harness.settingsText(), std::string("[Settings]\r\nPlanLimitMB=1\r\n"));
        QCOMPARE(g_messages, QStringList());
    }

private:
    void startService() {
        // The service has a connection of its own, apart from m_client, so notices really cross
        // the bus.
        m_service = std::make_unique<NotificationService>(m_bus->connect(QStringLiteral("service")));
        QVERIFY(m_service->registered());
    }

    // Members are destroyed in reverse order, so the bus outlives the client connection and the
    // service declared after it.
    std::unique_ptr<SessionBus> m_bus;
    // QDBusConnection has no default constructor; this is a placeholder until init() assigns the
    // real connection.
    QDBusConnection m_client{QString()};
    std::unique_ptr<NotificationService> m_service;
};

QTEST_MAIN(PlanNoticeWindowTest)
#include "PlanNoticeWindowTest.moc"
