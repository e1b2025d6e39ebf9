// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse events go through the window, as a real click does: enter and leave, and a right click's
// context menu event.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/MainWindowHarness.h"
#include "ui/about/AboutDialog.h"

#include "support/TestLanguage.h"
#include "support/WindowSuite.h"
#include "ui/common/DialogUnits.h"
#include "ui/seams/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

using korvid::test::MainWindowHarness;
using korvid::ui::AboutDialog;
using korvid::ui::MainWindow;
using korvid::ui::MessageBox;

namespace {

// Answers the next window of type W that is shown, once the window's own event loop runs: a modal
// dialog or a context menu, which a test cannot answer from outside the loop.
template <typename W> class AnswerNextShown : public QObject {
public:
    // A filter on the application object sees the events of its other objects, so the window need
    // not exist yet. Destroying this object removes the filter, so it has to live until the window
    // is shown.
    explicit AnswerNextShown(std::function<void(W*)> answer) : m_answer(std::move(answer)) {
        qApp->installEventFilter(this);
    }

protected:
    // The Show event comes before the window's own loop runs, so the answer is posted with a zero
    // timer and runs inside that loop. The window is the timer's context: if it is destroyed
    // first, the answer is dropped. Exchanging m_answer for an empty function leaves a second
    // window of type W unanswered. The result is false so that the event still reaches the window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<W*>(watched);
        if (window && event->type() == QEvent::Show && m_answer)
            QTimer::singleShot(0, window, [window, answer = std::exchange(m_answer, nullptr)] { answer(window); });
        return false;
    }

private:
    std::function<void(W*)> m_answer;
};

// What a test saw of an about box before it pressed the box's OK button.
struct SeenAboutBox {
    QString title;
    bool modal = false;
    bool closedByOk = false;
};

// Answers the next about box: notes what it is and presses OK.
std::unique_ptr<AnswerNextShown<AboutDialog>> AnswerAboutBoxWithOk(std::optional<SeenAboutBox>& seen) {
    // `seen` is captured by reference and filled in later, from the event loop, so it must outlive
    // the answer. It stays empty when no about box is shown.
    return std::make_unique<AnswerNextShown<AboutDialog>>([&seen](AboutDialog* box) {
        seen = SeenAboutBox{box->windowTitle(), QApplication::activeModalWidget() == box};
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        seen->closedByOk = !box->isVisible() && box->result() == QDialog::Accepted;
    });
}

// Runs `act`, pressing OK in an about box it opens; none when it opened none.
std::optional<SeenAboutBox> AboutBoxOpenedBy(const std::function<void()>& act) {
    std::optional<SeenAboutBox> seen;
    const auto answer = AnswerAboutBoxWithOk(seen);
    act();
    // A box run by `act` itself has been answered by the time `act` returns; an opening or an
    // answer that is still queued gets its turn here.
    QCoreApplication::processEvents();
    return seen;
}

// A missing resource gives a null image, which a caller can test for. The fixed pixel format
// matters because QImage's comparison takes two images of different formats as different, even
// when they look the same.
QImage IconImage(int size) {
    return QImage(QStringLiteral(":/icons/korvid-%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage ImageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class AboutDialogTest : public korvid::test::WindowSuite {
    Q_OBJECT

private slots:
    void initTestCase() { korvid::test::UseLanguageOfTestRun(); }

    void aboutBoxShowsTheIconNameVersionAndNotice() {
        AboutDialog box;
        box.show();

        QCOMPARE(box.windowTitle(), QString("About Korvid"));
        // The expected size is 235 by 55 dialog units, turned into pixels with the box's own font,
        // so the check follows the font the platform supplies. Equal minimum and maximum sizes
        // mean that the user cannot resize the box.
        QCOMPARE(box.size(), korvid::ui::DialogUnits(box.font()).toPixels(QRect(0, 0, 235, 55)).size());
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QList<QLabel*> texts;
        QLabel* icon = nullptr;
        for (QLabel* label : box.findChildren<QLabel*>()) {
            // The label with a pixmap is the icon, the others are texts. findChildren() gives
            // siblings in the order they were added to their parent, which the indexes 0 to 2
            // below rely on.
            if (label->pixmap().isNull())
                texts.append(label);
            else
                icon = label;
        }
        QVERIFY(icon);
        QCOMPARE(ImageOf(icon->pixmap()), IconImage(32));
        QVERIFY(box.rect().contains(icon->geometry()));
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts[0]->text(), QString("Korvid Version 2.1"));
        QVERIFY(texts[1]->text().contains("Korvid"));
        // The licence and the Qt the program runs on, below the others and clear of the button.
        QCOMPARE(texts[2]->text(),
                 QCoreApplication::translate("korvid::ui::AboutDialog", "Лицензия GPL-3.0-or-later · Qt %1")
                     .arg(qVersion()));
        // The comparison above follows the language loaded, and translate() falls back to the
        // source text when there is no translation. This one pins the end of the line, which must
        // read the same either way.
        QVERIFY(texts[2]->text().endsWith(QStringLiteral("GPL-3.0-or-later · Qt ") + qVersion()));
        QVERIFY(texts[2]->geometry().top() > texts[1]->geometry().bottom());
        QVERIFY(texts[2]->geometry().top() > box.findChild<QPushButton*>("okButton")->geometry().bottom());
        for (QLabel* label : texts) {
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
            QVERIFY(box.rect().contains(label->geometry()));
        }
        auto* ok = box.findChild<QPushButton*>(QStringLiteral("okButton"));
        QVERIFY(ok);
        QCOMPARE(ok->text(), QString("OK"));
        QVERIFY(ok->isDefault());
    }

    void aboutBoxClosesWithOkEnterAndEsc_data() {
        QTest::addColumn<int>("key"); // 0: a click on OK
        QTest::newRow("OK") << 0;
        // Both keys are sent to the box and not to its button, so Enter has to work through the
        // default button and Esc through the dialog's own handling.
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void aboutBoxClosesWithOkEnterAndEsc() {
        QFETCH(int, key);
        AboutDialog box;
        bool wasModal = false;
        bool closedAtOnce = false;
        // Queued before exec(), which does not return until the box is closed; the timer fires
        // inside its loop.
        QTimer::singleShot(0, &box, [&] {
            wasModal = QApplication::activeModalWidget() == &box;
            if (key == 0)
                QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
            else
                QTest::keyClick(&box, Qt::Key(key));
            closedAtOnce = !box.isVisible();
        });

        box.exec();

        QVERIFY(wasModal);
        QVERIFY(closedAtOnce);
    }

    void contextMenuOffersTheAboutItemFirstAndOpensTheAboutBox() {
        MainWindowHarness harness;
        MainWindow& window = harness.start();
        // A spot of the window's background: left of the drop hint, under the explanatory text.
        const QWidget* hint = window.findChild<QWidget*>("dropHintLabel");
        // Halfway between the window's left edge and the hint, level with the hint's middle: a
        // hint at x = 40 gives x = 20. The childAt() check makes sure that no control lies there
        // to take the click instead of the window.
        const QPoint background(hint->x() / 2, hint->geometry().center().y());
        QVERIFY(window.childAt(background) == nullptr);
        QTest::mousePress(&window, Qt::RightButton, {}, background);
        // The press alone has opened the menu, and without blocking. The QPointer turns null if
        // the menu is deleted on closing.
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList menuItems;
        for (QAction* action : menu->actions())
            menuItems.append(action->text() + "\t" + action->shortcut().toString());
        // The right button comes up where it went down; the menu stays, and a click chooses its first item.
        QTest::mouseRelease(&window, Qt::RightButton, {}, background);
        QVERIFY(menu && menu->isVisible());
        std::optional<SeenAboutBox> seen;
        // In place before the click, because the box may open and wait for its OK within the click
        // itself.
        const auto answer = AnswerAboutBoxWithOk(seen);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().value(0)).center());
        QCoreApplication::processEvents();

        QVERIFY(!menuItems.isEmpty());
        QCOMPARE(menuItems.first(), QString("&About Korvid...\tF1"));
        QVERIFY(seen);
        QCOMPARE(seen->title, QString("About Korvid"));
        QVERIFY(seen->modal);
        QVERIFY(seen->closedByOk);
        QVERIFY(window.isVisible());
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(MessageBox::takeShown().isEmpty());
    }

    void f1OpensTheAboutBoxFromAnyControl_data() {
        QTest::addColumn<QString>("focused");
        QTest::newRow("path box") << QString("pathEdit");
        QTest::newRow("result box") << QString("resultEdit");
        QTest::newRow("period list") << QString("periodList");
    }
    void f1OpensTheAboutBoxFromAnyControl() {
        QFETCH(QString, focused);
        MainWindowHarness harness;
        MainWindow& window = harness.start();
        window.activateWindow();
        QCoreApplication::processEvents();
        QWidget* control = harness.child(focused);
        control->setFocus();

        const auto seen = AboutBoxOpenedBy([&] { QTest::keyClick(control, Qt::Key_F1); });

        QVERIFY(seen);
        QCOMPARE(seen->title, QString("About Korvid"));
        QVERIFY(seen->modal);
        QVERIFY(seen->closedByOk);
        QVERIFY(window.isVisible());
    }

    void eachOpeningShowsABoxOfItsOwnThatGoesWithIt() {
        MainWindowHarness harness;
        MainWindow& window = harness.start();
        auto* pathBox = window.findChild<QWidget*>(QStringLiteral("pathEdit"));

        for (int opening = 0; opening < 2; ++opening) {
            // The offscreen platform does not hand the activation back when a modal box closes.
            window.activateWindow();
            QCoreApplication::processEvents();
            pathBox->setFocus();
            const auto seen = AboutBoxOpenedBy([&] { QTest::keyClick(pathBox, Qt::Key_F1); });

            QVERIFY2(seen, qPrintable(QString::number(opening)));
            QVERIFY(seen->modal && seen->closedByOk);
            QVERIFY(window.isVisible());
            // A box that was merely hidden on closing would still be found among the window's
            // children, and one more would pile up with each opening.
            QVERIFY(window.findChildren<AboutDialog*>().isEmpty());
        }
    }

    void windowIconHasItsImageInEverySize() {
        MainWindowHarness harness;
        MainWindow& window = harness.start();

        const QIcon icon = window.windowIcon();
        for (const int size : {16, 24, 32, 48}) {
            const QImage expected = IconImage(size);
            QVERIFY2(!expected.isNull(), qPrintable(QString::number(size)));
            QCOMPARE(expected.size(), QSize(size, size));
            // The ratio 1.0 asks for size by size pixels whatever the screen's scaling. Lacking an
            // image of that size, the icon would scale another one and the pixels would differ.
            QCOMPARE(ImageOf(icon.pixmap(QSize(size, size), 1.0)), expected);
        }
    }
};

QTEST_MAIN(AboutDialogTest)
#include "AboutDialogTest.moc"
