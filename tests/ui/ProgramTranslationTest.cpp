/*
 * Checks which language the program picks from the desktop's list, and how far a chosen language
 * reaches into the texts. TextsShown() samples five texts from different parts of the program, and
 * each switching test compares that sample with what its language and set of roles should give.
 * The language is state of the whole process, so cleanup() sets Russian again after each test.
 */
#include "ProgramTranslation.h"
#include "PeriodEditorRules.h"
#include "PeriodTestSupport.h"
#include "PeriodText.h"
#include "StartRequest.h"
#include "TrafficTotals.h"

#include <QCoreApplication>
#include <QTest>

using korvid::text::TextRole;
using korvid::translation::ProgramLanguage;
using korvid::translation::ProgramLanguageOf;
using korvid::translation::UseProgramLanguage;

namespace {

// 1 to 31 March with night hours from 03:00 to 08:00. Only the kind's name at the start of its
// line is used.
const korvid::Period kNights =
    korvid::test::MakePeriod(korvid::PeriodKind::TurboNights, korvid::test::DateTime(1, 3, 2012, 3, 0),
                             korvid::test::DateTime(31, 3, 2012, 8, 0));

// The first words of each kind of text: a form's, a message of the core, the usage, the result text
// and a period line.
QStringList TextsShown() {
    // The texts are asked for anew on each call, so the list follows the language in force.
    // section() cuts off what varies: "Counted traffic = 0 KB ..." leaves "Counted traffic", and
    // "Turbo Nights 01.03.2012 ..." leaves "Turbo".
    return {QCoreApplication::translate("MainWindow", "Открыть"),
            QString::fromStdString(korvid::RefusalMessage(korvid::PeriodRefusal::Hour2)),
            QString::fromStdString(korvid::app::UsageText("/x/Korvid.ini")).section('\n', 0, 0),
            QString::fromStdString(korvid::TrafficTotals().ResultText()).section(" =", 0, 0),
            QString::fromStdString(korvid::PeriodDisplayText(kNights)).section(' ', 0, 0)};
}

// The order must match the list that TextsShown() builds, as the two are compared entry by entry.
const QStringList kAsWritten = {"Открыть", "Неправильно: Часы2 > 23", "Использование:", "Трафик с лимитом",
                                "Турбо-ночи"};

} // namespace

class ProgramTranslationTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after a failed test too, so a comparison that stops a test early does not
    // leave English on for the next one.
    void cleanup() { UseProgramLanguage(ProgramLanguage::Russian, {}); }

    void englishOnlyWhenTheDesktopsFirstLanguageIsEnglish_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<bool>("english");
        QTest::newRow("en") << QStringList{"en", "en-Latn-US", "en-US"} << true;
        QTest::newRow("en-GB") << QStringList{"en-GB", "en-Latn-GB"} << true;
        QTest::newRow("en_US as written") << QStringList{"en_US"} << true;
        // Only the first entry decides: English further down the list does not count.
        QTest::newRow("English after German") << QStringList{"de", "en"} << false;
        QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << false;
        QTest::newRow("C") << QStringList{"C"} << false;
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("Esperanto") << QStringList{"eo"} << false;
        // "enm" begins with the letters "en", so this row fails if the language is picked by
        // prefix instead of by its whole code.
        QTest::newRow("Middle English") << QStringList{"enm"} << false;
    }
    void englishOnlyWhenTheDesktopsFirstLanguageIsEnglish() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(bool, english);

        QCOMPARE(ProgramLanguageOf(uiLanguages) == ProgramLanguage::English, english);
    }

    void textsAreAsWrittenWithoutATranslation() { QCOMPARE(TextsShown(), kAsWritten); }

    void englishReachesTheFormsTheCoreAndTheUsage() {
        QVERIFY(UseProgramLanguage(ProgramLanguage::English, {TextRole::Message, TextRole::Result}));

        QCOMPARE(TextsShown(), QStringList({"Open", "Wrong: Hours2 > 23", "Usage:", "Counted traffic", "Turbo"}));
    }

    // korvid-count's choice: its own messages follow the reader, the lines scripts read do not.
    void messagesAloneLeaveTheResultTextAndPeriodLinesAsWritten() {
        // Without the Result role the last two entries keep their Russian words, while the form,
        // the refusal and the usage turn English.
        QVERIFY(UseProgramLanguage(ProgramLanguage::English, {TextRole::Message}));

        QCOMPARE(TextsShown(), QStringList({"Open", "Wrong: Hours2 > 23", "Usage:", "Трафик с лимитом", "Турбо-ночи"}));
    }

    void russianAfterEnglishPutsEveryTextBack() {
        // English is put in force for both roles first, so that the switch back has all five texts
        // to restore.
        UseProgramLanguage(ProgramLanguage::English, {TextRole::Message, TextRole::Result});

        QVERIFY(UseProgramLanguage(ProgramLanguage::Russian, {TextRole::Message, TextRole::Result}));

        QCOMPARE(TextsShown(), kAsWritten);
    }
};

QTEST_MAIN(ProgramTranslationTest)
#include "ProgramTranslationTest.moc"
