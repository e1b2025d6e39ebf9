// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse events go through the window, as real ones do: enter and leave reach the links.
#define QTEST_QPA_MOUSE_HANDLING

#include "ui/controls/HyperLink.h"
#include "support/MainWindowHarness.h"
#include "support/WindowSuite.h"

#include "ui/main/WindowTexts.h"
#include "ui/seams/MessageBox.h"

#include <QApplication>
#include <QTest>
#include <QUrl>

using korvid::test::MainWindowHarness;
using korvid::ui::HyperLink;
using korvid::ui::MessageBox;

namespace {

// Checks a link's colour, cursor, state and opening by sending mouse events to links inside a real
// main window. A test moves the mouse onto a point from OnText, clicks if needed, then moves to
// AwayFromTheLinks, because a link under the mouse reports Hover and hides whether it is Normal or
// Visited. Openings are recorded in m_links, whose succeeds flag decides whether an attempt counts
// as successful. That record outlives a single test function, so init resets it before each one.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kPurple(128, 0, 128);

// A point on the link's text, and one on the window away from both links.
QPoint OnText(const HyperLink* link) {
    // Halves the width of the text, not of the control: an address 120 pixels wide in a control
    // 200 wide gives x = 60. This relies on the text starting at the control's left edge.
    return QPoint(link->fontMetrics().horizontalAdvance(link->text()) / 2, link->height() / 2);
}
QPoint AwayFromTheLinks(const MainWindowHarness& harness) {
    // geometry() is in the parent's coordinates, so this point fits a move sent to the window as
    // long as the result box is its direct child.
    return harness.child("resultEdit")->geometry().center();
}

} // namespace

class HyperLinkTest : public korvid::test::WindowSuite {
    Q_OBJECT

private slots:
    void init() {
        // This init hides the one of the base class, so the base's own preparation has to be
        // called by name.
        WindowSuite::init();
        m_links.opened.clear();
        // A test that made openings fail would otherwise pass that setting on to the next, since
        // one test object serves all the functions.
        m_links.succeeds = true;
    }

    void linksShowTheirAddressesUnderlinedInTheLinkColour_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("address");
        QTest::newRow("advertised program") << QString("adLink") << korvid::ui::AdUrl();
        QTest::newRow("operator's self-service") << QString("operatorLink") << korvid::ui::OperatorUrl();
    }
    void linksShowTheirAddressesUnderlinedInTheLinkColour() {
        QFETCH(QString, id);
        QFETCH(QString, address);
        MainWindowHarness harness;
        harness.start();

        auto* link = harness.child<HyperLink>(id);

        QVERIFY(link);
        QCOMPARE(link->url(), address);
        QCOMPARE(link->text(), address);
        QCOMPARE(link->toolTip(), address);
        QVERIFY(link->font().underline());
        QCOMPARE(link->state(), HyperLink::State::Normal);
        QCOMPARE(link->textColor(), kBlue);
        // Showing the window must not open an address by itself.
        QVERIFY(m_links.opened.isEmpty());
    }

    void linkTurnsTheHoverColourWithAHandCursorOnlyOverItsText() {
        MainWindowHarness harness;
        harness.start();
        auto* link = harness.child<HyperLink>("operatorLink");
        // Two pixels past the end of the text: for an address 120 pixels wide, x = 122. The point
        // is still inside the control, which is what separates "over the text" from "over the link
        // widget".
        const QPoint beyondTheText(link->fontMetrics().horizontalAdvance(link->text()) + 2, link->height() / 2);
        // Without this room the next moves would leave the control altogether, and the test would
        // no longer tell the text from the space beside it.
        QVERIFY2(link->rect().contains(beyondTheText), "the control is wider than its address");

        QTest::mouseMove(link, OnText(link));
        QCOMPARE(link->state(), HyperLink::State::Hover);
        QCOMPARE(link->textColor(), kRed);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

        QTest::mouseMove(link, beyondTheText);
        QCOMPARE(link->state(), HyperLink::State::Normal);
        QVERIFY(link->cursor().shape() != Qt::PointingHandCursor);

        // Back to Hover first, so that the following move tests the other way out: leaving the
        // widget instead of sliding off its text.
        QTest::mouseMove(link, OnText(link));
        QTest::mouseMove(&harness.window(), AwayFromTheLinks(harness));
        QCOMPARE(link->state(), HyperLink::State::Normal);
        QCOMPARE(link->textColor(), kBlue);
        QVERIFY(m_links.opened.isEmpty());
    }

    void aClickThatOpensTheAddressMarksTheLinkVisited_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("other");
        QTest::newRow("advertised program") << QString("adLink") << QString("operatorLink");
        QTest::newRow("operator's self-service") << QString("operatorLink") << QString("adLink");
    }
    void aClickThatOpensTheAddressMarksTheLinkVisited() {
        QFETCH(QString, clicked);
        QFETCH(QString, other);
        MainWindowHarness harness;
        harness.start();
        auto* link = harness.child<HyperLink>(clicked);

        QTest::mouseMove(link, OnText(link));
        QTest::mouseClick(link, Qt::LeftButton, {}, OnText(link));

        // Comparing the whole list checks the address and also that one click made one opening.
        QCOMPARE(m_links.opened, QList<QUrl>{QUrl(link->url())});
        QCOMPARE(link->state(), HyperLink::State::Hover); // still under the mouse
        QTest::mouseMove(&harness.window(), AwayFromTheLinks(harness));
        QCOMPARE(link->state(), HyperLink::State::Visited);
        QCOMPARE(link->textColor(), kPurple);
        // Visited belongs to the link that was clicked; the other one must not change with it.
        QCOMPARE(harness.child<HyperLink>(other)->state(), HyperLink::State::Normal);
        QVERIFY(MessageBox::takeShown().isEmpty());

        // Visited, it still shows the hover colour under the mouse, and opens again.
        QTest::mouseMove(link, OnText(link));
        QCOMPARE(link->textColor(), kRed);
        QTest::mouseClick(link, Qt::LeftButton, {}, OnText(link));
        QCOMPARE(m_links.opened.size(), 2);
    }

    void anOpenThatFailsWarnsAndLeavesTheLinkUnvisited() {
        MainWindowHarness harness;
        harness.start();
        auto* link = harness.child<HyperLink>("operatorLink");
        // Set after the window is up, so the failure applies to the click alone.
        m_links.succeeds = false;

        QTest::mouseMove(link, OnText(link));
        QTest::mouseClick(link, Qt::LeftButton, {}, OnText(link));

        // A refused opening is recorded too, which shows that the click did reach the opener
        // before the warning came.
        QCOMPARE(m_links.opened.size(), 1);
        const auto shown = MessageBox::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.contains(link->url()), qPrintable(shown[0].text));
        QCOMPARE(shown[0].buttons, MessageBox::Buttons::Ok);
        QCOMPARE(shown[0].icon, MessageBox::Icon::Exclamation);
        // The mouse has to leave before the state is read; under it the link would say Hover
        // whether or not it had been marked visited.
        QTest::mouseMove(&harness.window(), AwayFromTheLinks(harness));
        QCOMPARE(link->state(), HyperLink::State::Normal);
        QCOMPARE(link->textColor(), kBlue);

        // A later open that succeeds marks it visited after all.
        m_links.succeeds = true;
        QTest::mouseMove(link, OnText(link));
        QTest::mouseClick(link, Qt::LeftButton, {}, OnText(link));
        QTest::mouseMove(&harness.window(), AwayFromTheLinks(harness));
        QCOMPARE(link->state(), HyperLink::State::Visited);
    }

    void onlyALeftClickOnTheTextOpens_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("right button") << "right";
        QTest::newRow("pressed on the text, released beside it") << "dragged off";
        QTest::newRow("beside the text") << "beside";
    }
    void onlyALeftClickOnTheTextOpens() {
        QFETCH(QString, how);
        MainWindowHarness harness;
        harness.start();
        auto* link = harness.child<HyperLink>("operatorLink");
        const QPoint beyondTheText(link->fontMetrics().horizontalAdvance(link->text()) + 2, link->height() / 2);

        if (how == "right") {
            QTest::mouseMove(link, OnText(link));
            QTest::mousePress(link, Qt::RightButton, {}, OnText(link));
            // A right press may open the window's context menu; close it unchosen.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            // The release is sent even if a menu took the press, so the right click is complete
            // before the checks below.
            QTest::mouseRelease(link, Qt::RightButton, {}, OnText(link));
        } else if (how == "dragged off") {
            QTest::mouseMove(link, OnText(link));
            QTest::mousePress(link, Qt::LeftButton, {}, OnText(link));
            // Both points lie inside the same control, so the press alone would look like a click;
            // the place of the release must count as well.
            QTest::mouseMove(link, beyondTheText);
            QTest::mouseRelease(link, Qt::LeftButton, {}, beyondTheText);
        } else {
            QTest::mouseMove(link, beyondTheText);
            QTest::mouseClick(link, Qt::LeftButton, {}, beyondTheText);
        }

        QVERIFY(m_links.opened.isEmpty());
        QTest::mouseMove(&harness.window(), AwayFromTheLinks(harness));
        // Normal, not Visited: a gesture that opens nothing must leave no mark on the link either.
        QCOMPARE(link->state(), HyperLink::State::Normal);
        QVERIFY(MessageBox::takeShown().isEmpty());
    }

    void anAddressTooLongForTheControlIsCutShortButOpensWhole() {
        MainWindowHarness harness;
        harness.start();
        auto* link = harness.child<HyperLink>("adLink");
        // 20 characters of address and 200 letters make 220, meant to be wider than the control.
        const QString longAddress = QStringLiteral("https://example.com/") + QString(200, QLatin1Char('a'));
        link->setUrl(longAddress);

        // OnText would take half the width of the full text, which for so long an address can fall
        // outside the control, so the middle of the control is used.
        QTest::mouseMove(link, QPoint(link->width() / 2, link->height() / 2));
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->width() / 2, link->height() / 2));

        QCOMPARE(m_links.opened, QList<QUrl>{QUrl(longAddress)});
        // The tooltip is where the user can still read the part that does not fit.
        QCOMPARE(link->toolTip(), longAddress);
    }

private:
    korvid::test::LinkOpenings m_links;
};

QTEST_MAIN(HyperLinkTest)
#include "HyperLinkTest.moc"
