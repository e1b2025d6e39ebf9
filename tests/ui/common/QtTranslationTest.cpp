// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowHarness.h"

#include "ui/common/QtTranslation.h"
#include "ui/seams/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>

using korvid::test::MainWindowHarness;
using korvid::ui::InstallQtTranslation;
using korvid::ui::MessageBox;

namespace {

// The texts of the buttons of the confirmation box, as the user sees them; it is answered No.
QStringList ConfirmationButtons() {
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        texts = {box->button(QMessageBox::Yes)->text(), box->button(QMessageBox::No)->text()};
        box->button(QMessageBox::No)->click();
    });
    const MessageBox::Answer answer = MessageBox::show(
        nullptr, QStringLiteral("Вы действительно хотите удалить период?"), MessageBox::Buttons::YesNo);
    return answer == MessageBox::Answer::No ? texts : QStringList{};
}

} // namespace

// One process, so the English case runs before the Russian translation is loaded, and the window's
// messages are answered only after the real box has been looked at.
class QtTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(korvid); }

    void qtTextsStayEnglishUnderAnEnglishLocale() {
        InstallQtTranslation(QLocale(QLocale::English, QLocale::UnitedStates));

        QCOMPARE(ConfirmationButtons(), QStringList({"&Yes", "&No"}));
    }

    void qtTextsAreRussianUnderARussianLocale() {
        QVERIFY(InstallQtTranslation(QLocale(QLocale::Russian, QLocale::Russia)));

        QCOMPARE(ConfirmationButtons(), QStringList({"&Да", "&Нет"}));
    }

    void renameFailureGivesTheSystemsReasonInRussian() {
        MessageBox::enableAnsweringForTests();
        MainWindowHarness harness;
        const std::string report = harness.write("march.htm", korvid::test::kTwoDayReport);
        harness.start(report);
        std::filesystem::remove(report);

        QTest::mouseClick(harness.renameButton(), Qt::LeftButton);

        // Qt's own wording: the C library's would need a Russian locale this machine may lack.
        QVERIFY(MessageBox::lastText().endsWith("\nлибо диск защищен от записи.\n(Файл или каталог не существует)"));
    }
};

QTEST_MAIN(QtTranslationTest)
#include "QtTranslationTest.moc"
