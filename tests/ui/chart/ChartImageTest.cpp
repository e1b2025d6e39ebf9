// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the chart window's picture when something goes wrong: a picture too large for memory, a
// disk that fills up, and a click or a report that arrives while a save is under way.
#include "support/MainWindowHarness.h"
#include "support/WindowSuite.h"

#include "ui/chart/ChartImage.h"
#include "ui/chart/ChartView.h"
#include "ui/chart/ChartWindow.h"
#include "ui/seams/FileChooser.h"
#include "ui/seams/MessageBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QXmlStreamReader>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

using korvid::test::MainWindowHarness;
using korvid::ui::ChartWindow;
using korvid::ui::FileChooser;
using korvid::ui::MessageBox;
namespace fs = std::filesystem;

namespace {

// 512 KB on a day in April.
const char* const kAprilReport = "<table><tr><td>02.04.2012</td><td>09:00:00</td><td>512 KB</td></tr></table>";

QString SaveFailure(const fs::path& path) {
    return QStringLiteral("Невозможно сохранить график в файл\n(%1):\n").arg(QString::fromStdString(path.string()));
}

// The files of a folder, by name: a picture, or a temporary file a failed write left.
QStringList FilesIn(const fs::path& folder) {
    QStringList names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.append(QString::fromStdString(entry.path().filename().string()));
    names.sort();
    return names;
}

// A click on a button as the window system delivers it: queued, to be handled when the event loop
// next runs.
void QueueClick(QPushButton* button) {
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    QCoreApplication::postEvent(
        button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        button, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// Limits the size of any file this process writes, as a full disk does: a write past the limit
// fails with EFBIG instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = nullptr;
    bool m_active = false;
};

} // namespace

class ChartImageTest : public korvid::test::WindowSuite {
    Q_OBJECT

    struct Opened {
        ChartWindow* window;
        QPushButton* saveButton;
        fs::path folder; // where the pictures go, empty before a save
    };

    // The chart window of a report of two days in March, and an empty folder for the pictures.
    Opened openChart(MainWindowHarness& harness) {
        harness.start(harness.write("march.htm", korvid::test::kTwoDayReport));
        ChartWindow* window = harness.openChart();
        const fs::path folder = harness.dir().path() / "pictures";
        fs::create_directory(folder);
        return {window, window->findChild<QPushButton*>(QStringLiteral("saveButton")), folder};
    }

    static QString path(const fs::path& path) { return QString::fromStdString(path.string()); }

private slots:
    void aPictureTooLargeForMemoryIsNotWrittenAndSaysSo() {
        MainWindowHarness harness;
        const Opened chart = openChart(harness);
        chart.window->resize(900, 700);
        QList<QSize> asked;
        const auto previous = korvid::ui::ReplaceChartImageMaker([&asked](QSize size) {
            asked.append(size);
            return QImage(); // what a size too large for memory gives
        });
        const auto restore = qScopeGuard([&] { korvid::ui::ReplaceChartImageMaker(previous); });
        const fs::path png = chart.folder / "chart.png";

        FileChooser::setNextAnswer(path(png));
        QTest::mouseClick(chart.saveButton, Qt::LeftButton);

        QCOMPARE(asked, QList<QSize>{QSize(900, 700)});
        QCOMPARE(MessageBox::takeShown().size(), 1);
        QCOMPARE(MessageBox::lastText(),
                 SaveFailure(png) + QStringLiteral("изображение 900×700 не помещается в памяти."));
        QVERIFY(FilesIn(chart.folder).isEmpty());
    }

    void aDiskThatFillsUpLeavesNoFileAndSaysWhy_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << "chart.png";
        QTest::newRow("SVG") << "chart.svg";
    }
    void aDiskThatFillsUpLeavesNoFileAndSaysWhy() {
        QFETCH(QString, name);
        MainWindowHarness harness;
        const Opened chart = openChart(harness);
        const fs::path target = chart.folder / name.toStdString();
        FileChooser::setNextAnswer(path(target));

        {
            // Room for a part of the picture only.
            FileSizeLimit full(2000);
            if (!full.active())
                QSKIP("cannot limit the size of files here");
            QTest::mouseClick(chart.saveButton, Qt::LeftButton);
        }

        const QList<MessageBox::Shown> shown = MessageBox::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, SaveFailure(target) + QString::fromLocal8Bit(std::strerror(EFBIG)) + ".");
        QVERIFY2(FilesIn(chart.folder).isEmpty(), qPrintable(FilesIn(chart.folder).join(", ")));

        // With room again, the same save succeeds.
        FileChooser::setNextAnswer(path(target));
        QTest::mouseClick(chart.saveButton, Qt::LeftButton);
        QVERIFY(MessageBox::takeShown().isEmpty());
        QCOMPARE(FilesIn(chart.folder), QStringList{name});
        QVERIFY(fs::file_size(target) > 2000);
    }

    // A FIFO where the picture would go, named or behind a link, stays a FIFO, and the window says why.
    void aFifoAtTheChosenNameIsLeftAndSaysWhy() {
        MainWindowHarness harness;
        const Opened chart = openChart(harness);
        const fs::path fifo = chart.folder / "chart.png";
        const fs::path link = chart.folder / "latest.png";
        QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
        fs::create_symlink(fifo, link);

        FileChooser::setNextAnswer(path(fifo));
        QTest::mouseClick(chart.saveButton, Qt::LeftButton);
        FileChooser::setNextAnswer(path(link));
        QTest::mouseClick(chart.saveButton, Qt::LeftButton);

        const QList<MessageBox::Shown> shown = MessageBox::takeShown();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].text, SaveFailure(fifo) + QStringLiteral("not a regular file."));
        QCOMPARE(shown[1].text, SaveFailure(link) + QStringLiteral("the symbolic link points to %1, which is not a "
                                                                   "regular file.")
                                                        .arg(path(fifo)));
        QCOMPARE(FilesIn(chart.folder), (QStringList{QStringLiteral("chart.png"), QStringLiteral("latest.png")}));
        QVERIFY(fs::is_fifo(fifo) && fs::is_symlink(link));
    }

    // A browser shows the SVG as the PNG looks: sized at the window's resolution, every font size
    // with its unit.
    void anSvgIsSizedAndLetteredForBrowsers() {
        MainWindowHarness harness;
        const Opened chart = openChart(harness);
        const fs::path svg = chart.folder / "chart.svg";

        QVERIFY(!korvid::ui::WriteChartImage(chart.window->view()->model(), QSize(1200, 800), svg.string()));

        QFile file(path(svg));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QVERIFY(xml.readNextStartElement());
        const double millimetresPerPixel = 25.4 / chart.window->logicalDpiY();
        QCOMPARE(xml.attributes().value(QStringLiteral("width")).toString(),
                 QString::number(1200 * millimetresPerPixel) + QStringLiteral("mm"));
        QCOMPARE(xml.attributes().value(QStringLiteral("height")).toString(),
                 QString::number(800 * millimetresPerPixel) + QStringLiteral("mm"));
        int sizes = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QStringView size = xml.attributes().value(QStringLiteral("font-size"));
            if (size.isEmpty())
                continue;
            ++sizes;
            QVERIFY2(size.endsWith(QStringLiteral("px")), qPrintable(size.toString()));
        }
        QVERIFY(!xml.hasError());
        QVERIFY(sizes > 0);
    }

    void aSecondClickWaitsForTheSaveUnderWay() {
        MainWindowHarness harness;
        const Opened chart = openChart(harness);
        const fs::path first = chart.folder / "first.png";
        const fs::path second = chart.folder / "second.svg";
        FileChooser::setNextAnswer(path(first));
        FileChooser::setNextAnswer(path(second));
        // An impatient second press, queued behind the first while that one is being handled.
        QueueClick(chart.saveButton);

        QTest::mouseClick(chart.saveButton, Qt::LeftButton);

        QCOMPARE(FilesIn(chart.folder), QStringList{"first.png"});
        QCOMPARE(FileChooser::takeAsked().size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(FilesIn(chart.folder), (QStringList{"first.png", "second.svg"}));
        QCOMPARE(FileChooser::takeAsked().size(), 1);
        QVERIFY(MessageBox::takeShown().isEmpty());
    }

    void aReportHandedOverDuringASaveWaitsForIt() {
        MainWindowHarness harness;
        const Opened chart = openChart(harness);
        const std::string march = (harness.dir().path() / "march.htm").string();
        const std::string april = harness.write("april.htm", kAprilReport);
        const fs::path png = chart.folder / "chart.png";
        FileChooser::setNextAnswer(path(png));
        // As a later start hands its report over: a queued call, taken when the event loop next runs.
        QMetaObject::invokeMethod(
            &harness.window(), [&] { harness.window().takeHandedOverReport(april); }, Qt::QueuedConnection);

        QTest::mouseClick(chart.saveButton, Qt::LeftButton);

        QCOMPARE(FilesIn(chart.folder), QStringList{"chart.png"});
        QCOMPARE(harness.pathBox(), QString::fromStdString(march));
        QCOMPARE(chart.window->windowTitle(), QStringLiteral("График — march.htm"));
        QCoreApplication::processEvents();
        QCOMPARE(harness.pathBox(), QString::fromStdString(april));
        QCOMPARE(chart.window->windowTitle(), QStringLiteral("График — april.htm"));
    }
};

QTEST_MAIN(ChartImageTest)
#include "ChartImageTest.moc"
