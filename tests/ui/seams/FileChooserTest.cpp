// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/seams/FileChooser.h"

#include "support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>

using korvid::test::TempDir;
using korvid::ui::FileChooser;

namespace {

// The names the dialog lists in its folder, once it has read it.
QStringList Listed(const QFileDialog* dialog) {
    // "listView" is the object name inside Qt's own widget dialog, so the lookup depends on Qt's
    // naming. Without such a view the list stays empty, and the comparison in the test fails
    // instead of a null pointer being used.
    const auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    if (!view)
        return names;
    // The model is a tree, so rows are counted under the view's root index, which stands for the
    // folder on display. An invalid index would count the top of the tree instead.
    const QModelIndex folder = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(folder); ++row)
        names.append(view->model()->index(row, 0, folder).data().toString());
    // Sorting makes the result independent of the dialog's own order. QString compares by
    // character code, so "README" comes before "april.html", and expected lists must be written in
    // that order.
    names.sort();
    return names;
}

// Carries what the timer's lambda read out to the test function. The checks wait until the dialog
// has closed, because a failing QCOMPARE returns only from the function it stands in, and inside
// the lambda that would skip the reject() that ends the dialog.
struct Seen {
    QStringList filterTexts;
    QStringList listedFirst;
    QStringList listedSecond;
};

} // namespace

// Both dialog tests arm a timer before they make the blocking call, and the lambda then acts as
// the user from within the dialog's event loop. Each path that finds the dialog must close it, or
// the call would not return.
class FileChooserTest : public QObject {
    Q_OBJECT

private slots:
    // The real dialog, driven while it runs modally: the filters read as the window names them, and
    // "All (*.*)" lists every file, also one without a dot.
    void filtersShowTheirNamesAndAllListsEveryFile() {
        // Two of the four names match "*.htm*", while "notes.txt" and the dotless "README" can
        // appear only under the second filter.
        TempDir dir;
        for (const char* name : {"march.htm", "april.html", "notes.txt", "README"})
            dir.Write(name, "x");
        const QStringList expectedFirst{"april.html", "march.htm"};
        const QStringList expectedSecond{"README", "april.html", "march.htm", "notes.txt"};
        Seen seen;
        // A zero timer fires once an event loop runs, which here is the dialog's. Capturing by
        // reference works because the test function is still waiting in getOpenFileNames at that
        // time.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (const auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
                for (int i = 0; i < combo->count(); ++i)
                    seen.filterTexts.append(combo->itemText(i));
            }
            // A listing that never comes shows in the comparison below.
            (void)QTest::qWaitFor([&] { return Listed(dialog) == expectedFirst; }, 5000);
            seen.listedFirst = Listed(dialog);
            // Index 1 is "All (*.*)". value() gives an empty string for a missing index, so a
            // dialog with too few filters fails in the comparisons rather than here.
            dialog->selectNameFilter(dialog->nameFilters().value(1));
            (void)QTest::qWaitFor([&] { return Listed(dialog) == expectedSecond; }, 5000);
            seen.listedSecond = Listed(dialog);
            // Cancelling ends the modal loop and lets getOpenFileNames return, which is why the
            // chosen list must be empty.
            dialog->reject();
        });

        const QStringList chosen = FileChooser::getOpenFileNames(
            nullptr, {QStringLiteral("Открыть"),
                      QString::fromStdString(dir.path().string()),
                      {QStringLiteral("HTML Files (*.htm*)"), QStringLiteral("All (*.*)")}});

        QVERIFY(chosen.isEmpty());
        QCOMPARE(seen.filterTexts, QStringList({"HTML Files (*.htm*)", "All (*.*)"}));
        QCOMPARE(seen.listedFirst, expectedFirst);
        QCOMPARE(seen.listedSecond, expectedSecond);
    }

    // The real save dialog: the selected type adds its extension to a name typed without one.
    void theSelectedTypeAddsItsExtensionToATypedName() {
        TempDir dir;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // The user's choice of the type, in the dialog's own list of types.
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // A key press counts as a user's choice and makes the combo box emit its activated
            // signals, which setting the index from code would not do. One step down goes from
            // PNG, index 0, to SVG, index 1.
            if (types)
                QTest::keyClick(types, Qt::Key_Down);
            // Closing the dialog here turns a missing child into a failed QVERIFY(chosen) instead
            // of a test that hangs.
            if (!types || !name) {
                dialog->reject();
                return;
            }
            // Replaces the proposed "march.png" with a name that has no extension, so the ".svg"
            // in the result can come only from the selected type.
            name->setText(QStringLiteral("chart5"));
            QTest::keyClick(name, Qt::Key_Return);
        });

        const std::optional<FileChooser::SaveChoice> chosen =
            FileChooser::getSaveFileName(nullptr, {QStringLiteral("Сохранить график"),
                                                   QString::fromStdString((dir.path() / "march.png").string()),
                                                   {QStringLiteral("PNG (*.png)"), QStringLiteral("SVG (*.svg)")}});

        // QVERIFY leaves the function on failure, so the optional is not dereferenced when empty.
        QVERIFY(chosen);
        QCOMPARE(chosen->path, QString::fromStdString((dir.path() / "chart5.svg").string()));
        QCOMPARE(chosen->filter, 1);
    }

    // The first pattern decides: "*.htm *.html" gives "htm". A wildcard extension, as in "*.*",
    // and a text without a pattern both give an empty suffix.
    void aFiltersSuffixIsItsFirstPatternsExtension() {
        QCOMPARE(FileChooser::filterSuffix(QStringLiteral("SVG (*.svg)")), QStringLiteral("svg"));
        QCOMPARE(FileChooser::filterSuffix(QStringLiteral("HTML Files (*.htm *.html)")), QStringLiteral("htm"));
        QCOMPARE(FileChooser::filterSuffix(QStringLiteral("All (*.*)")), QString());
        QCOMPARE(FileChooser::filterSuffix(QStringLiteral("anything")), QString());
    }
};

QTEST_MAIN(FileChooserTest)
#include "FileChooserTest.moc"
