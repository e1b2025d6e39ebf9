// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/seams/MessageBox.h"

#include <QApplication>
#include <QTest>

using korvid::ui::MessageBox;

// Checks message boxes that are answered by code and recorded instead of waiting for a user.
// Answers and records are static and shared by the tests, so a test takes the records it caused.
class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so it precedes every show() here.
    void initTestCase() { MessageBox::enableAnsweringForTests(); }

    void answersFromThePresetQueueThenWithTheSafeDefault() {
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        QCOMPARE(MessageBox::show(nullptr, "first?", MessageBox::Buttons::YesNo), MessageBox::Answer::Yes);
        // The single preset answer is used up by now, so the question falls back to No.
        QCOMPARE(MessageBox::show(nullptr, "second?", MessageBox::Buttons::YesNo), MessageBox::Answer::No);
        QCOMPARE(MessageBox::show(nullptr, "note"), MessageBox::Answer::Ok);
        const auto shown = MessageBox::takeShown();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[0].text, QString("first?"));
        QCOMPARE(shown[2].icon, MessageBox::Icon::Exclamation);
        // The last text outlives takeShown(), which empties only the list.
        QCOMPARE(MessageBox::lastText(), QString("note"));
        QVERIFY(MessageBox::takeShown().isEmpty());
    }

    void titlesEveryBoxWithTheExecutablesNameWithoutExtension() {
        MessageBox::show(nullptr, "x");
        // The expected title is the test program's own name, so renaming the program means
        // changing this text.
        QCOMPARE(MessageBox::takeShown().front().title, QString("message_box_tests"));
    }
};

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
