// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/seams/MessageBox.h"

#include <QApplication>
#include <QTest>

using korvid::ui::MessageBox;

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { MessageBox::EnableAnsweringForTests(); }

    void answersFromThePresetQueueThenWithTheSafeDefault() {
        MessageBox::SetNextAnswer(MessageBox::Answer::Yes);
        QCOMPARE(MessageBox::Show(nullptr, "first?", MessageBox::Buttons::YesNo), MessageBox::Answer::Yes);
        QCOMPARE(MessageBox::Show(nullptr, "second?", MessageBox::Buttons::YesNo), MessageBox::Answer::No);
        QCOMPARE(MessageBox::Show(nullptr, "note"), MessageBox::Answer::Ok);
        const auto shown = MessageBox::TakeShown();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[0].text, QString("first?"));
        QCOMPARE(shown[2].icon, MessageBox::Icon::Exclamation);
        QCOMPARE(MessageBox::LastText(), QString("note"));
        QVERIFY(MessageBox::TakeShown().isEmpty());
    }

    void titlesEveryBoxWithTheExecutablesNameWithoutExtension() {
        MessageBox::Show(nullptr, "x");
        QCOMPARE(MessageBox::TakeShown().front().title, QString("message_box_tests"));
    }
};

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
