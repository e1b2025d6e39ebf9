// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartRequest.h"
#include "periods/PeriodEditorRules.h"
#include "periods/PeriodText.h"
#include "report/TrafficTotals.h"
#include "support/PeriodTestSupport.h"
#include "translation/ProgramTranslation.h"

#include <QCoreApplication>
#include <QTest>

using korvid::text::TextRole;
using korvid::translation::ProgramLanguageOf;
using korvid::translation::UseProgramLanguage;

namespace {

// Only the first word of this period's line is compared, so the dates merely have to make a valid
// period and do not reach the expected lists.
const korvid::Period kNights =
    korvid::test::MakePeriod(korvid::PeriodKind::TurboNights, korvid::test::DateTime(1, 3, 2012, 3, 0),
                             korvid::test::DateTime(31, 3, 2012, 8, 0));

// The first words of each kind of text: a form's, a message of the core, the usage, the result text
// and a period line.
QStringList TextsShown() {
    // The order of these five entries is shared with kAsWritten and the lists written out in the
    // tests, so a new entry has to go into all of them. Each section() call cuts off the part that
    // varies: the usage keeps its first line, the result text what stands before " =", the period
    // line its first word.
    return {QCoreApplication::translate("MainWindow", "&Открыть"),
            QString::fromStdString(korvid::RefusalMessage(korvid::PeriodRefusal::Hour2)),
            QString::fromStdString(korvid::app::UsageText("/x/Korvid.ini")).section('\n', 0, 0),
            QString::fromStdString(korvid::TrafficTotals().ResultText()).section(" =", 0, 0),
            QString::fromStdString(korvid::PeriodDisplayText(kNights)).section(' ', 0, 0)};
}

// The first three texts follow TextRole::Message and the last two TextRole::Result, which is what
// the test with messages alone relies on.
const QStringList kAsWritten = {"&Открыть", "Неправильно: Часы2 > 23", "Использование:", "Трафик с лимитом",
                                "Турбо-ночи"};

} // namespace

class ProgramTranslationTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row. The language is program-wide,
    // so without it an English test would change what the next one sees.
    void cleanup() { UseProgramLanguage(QString(), {}); }

    // The column names and types here must match the QFETCH lines of the test function of the same
    // name, or the fetch fails at run time.
    void aTranslationOnlyForTheDesktopsFirstLanguage_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<QString>("language");
        const QStringList english{"en"};
        QTest::newRow("en") << QStringList{"en", "en-Latn-US", "en-US"} << english << "en";
        QTest::newRow("en-GB") << QStringList{"en-GB", "en-Latn-GB"} << english << "en";
        QTest::newRow("en_US as written") << QStringList{"en_US"} << english << "en";
        // The first language alone decides: German has no translation here, so the texts stay as
        // written although English comes second.
        QTest::newRow("English after German") << QStringList{"de", "en"} << english << "";
        QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << english << "";
        QTest::newRow("C") << QStringList{"C"} << english << "";
        QTest::newRow("none") << QStringList{} << english << "";
        QTest::newRow("Esperanto") << QStringList{"eo"} << english << "";
        // "enm" begins with "en" but is another language, so comparing only the first two letters
        // would give a wrong match.
        QTest::newRow("Middle English") << QStringList{"enm"} << english << "";
        QTest::newRow("German once there is one") << QStringList{"de-AT", "en"} << QStringList{"de", "en"} << "de";
        QTest::newRow("no translation at all") << QStringList{"en"} << QStringList{} << "";
        QTest::newRow("upper case") << QStringList{"EN-US"} << english << "en";
        // Each odd entry is followed by a good "en", so an empty answer shows that a malformed
        // first entry is not skipped in favour of the next.
        for (const char* odd : {"", "-", "_en", "-en", "e", "english"})
            QTest::newRow(odd) << QStringList{odd, "en"} << english << "";
    }
    void aTranslationOnlyForTheDesktopsFirstLanguage() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QStringList, translations);
        QFETCH(QString, language);

        QCOMPARE(ProgramLanguageOf(uiLanguages, translations), language);
    }

    // Qt's own texts (the Yes and No buttons, the file dialog) are loaded for this locale.
    void qtsOwnTextsAreInTheLanguageOfKorvids() {
        // No language name means the texts as written, which are Russian, so Qt's own buttons must
        // be Russian too rather than follow the desktop.
        QCOMPARE(korvid::translation::LocaleOf(QString()).language(), QLocale::Russian);
        QCOMPARE(korvid::translation::LocaleOf(QStringLiteral("en")).language(), QLocale::English);
        QCOMPARE(korvid::translation::LocaleOf(QStringLiteral("de")).language(), QLocale::German);
    }

    void theProgramCarriesTheEnglishTranslation() {
        QCOMPARE(korvid::translation::EmbeddedTranslations(), QStringList{"en"});
        // A language that is not embedded makes the call return false and leaves the language in
        // use empty, with no fallback to English.
        QVERIFY(!UseProgramLanguage(QStringLiteral("de"), {TextRole::Message}));
        QCOMPARE(korvid::translation::LanguageInUse(), QString());
    }

    void textsAreAsWrittenWithoutATranslation() { QCOMPARE(TextsShown(), kAsWritten); }

    void englishReachesTheFormsTheCoreAndTheUsage() {
        QVERIFY(UseProgramLanguage(QStringLiteral("en"), {TextRole::Message, TextRole::Result}));

        QCOMPARE(TextsShown(), QStringList({"&Open", "Wrong: Hours2 > 23", "Usage:", "Counted traffic", "Turbo"}));
    }

    // korvid-count's choice: its own messages follow the reader, the lines scripts read do not.
    void messagesAloneLeaveTheResultTextAndPeriodLinesAsWritten() {
        QVERIFY(UseProgramLanguage(QStringLiteral("en"), {TextRole::Message}));

        QCOMPARE(TextsShown(),
                 QStringList({"&Open", "Wrong: Hours2 > 23", "Usage:", "Трафик с лимитом", "Турбо-ночи"}));
    }

    void russianAfterEnglishPutsEveryTextBack() {
        // English has to be in use first; otherwise the final comparison would pass without
        // anything having been put back.
        UseProgramLanguage(QStringLiteral("en"), {TextRole::Message, TextRole::Result});

        // Returning to the texts as written counts as success, unlike asking for a missing
        // language, which returns false.
        QVERIFY(UseProgramLanguage(QString(), {TextRole::Message, TextRole::Result}));

        QCOMPARE(TextsShown(), kAsWritten);
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(ProgramTranslationTest)
#include "ProgramTranslationTest.moc"
