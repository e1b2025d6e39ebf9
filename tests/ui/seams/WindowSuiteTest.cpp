// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowSuite.h"

#include "ui/seams/FileChooser.h"
#include "ui/seams/MessageBox.h"

#include <QTest>

using korvid::ui::FileChooser;
using korvid::ui::MessageBox;

// The tests run in the order written: the first leaves what a careless test leaves behind, the
// second finds none of it.
class WindowSuiteTest : public korvid::test::WindowSuite {
    Q_OBJECT

private slots:
    void aTestLeavesAnswersAndBoxesBehind() {
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        FileChooser::setNextAnswer(QStringLiteral("/reports/march.htm"));
        FileChooser::setNextAnswer(QStringLiteral("/reports/april.htm"));

        QCOMPARE(MessageBox::show(nullptr, QStringLiteral("Удалить?"), MessageBox::Buttons::YesNo),
                 MessageBox::Answer::Yes);
        QCOMPARE(FileChooser::getOpenFileNames(nullptr, {}), QStringList{"/reports/march.htm"});
    }

    void theNextTestStartsAfresh() {
        QVERIFY(MessageBox::takeShown().isEmpty());
        QVERIFY(MessageBox::lastText().isEmpty());
        QVERIFY(FileChooser::takeAsked().isEmpty());

        // The answers preset before are gone: a question gets the safe default, a chooser Cancel,
        // and neither is shown for real.
        QCOMPARE(MessageBox::show(nullptr, QStringLiteral("Удалить?"), MessageBox::Buttons::YesNo),
                 MessageBox::Answer::No);
        QCOMPARE(FileChooser::getOpenFileNames(nullptr, {}), QStringList());
        QCOMPARE(MessageBox::takeShown().size(), 1);
        QCOMPARE(FileChooser::takeAsked().size(), 1);
    }
};

QTEST_MAIN(WindowSuiteTest)
#include "WindowSuiteTest.moc"
