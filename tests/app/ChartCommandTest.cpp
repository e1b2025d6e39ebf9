// SPDX-License-Identifier: GPL-3.0-or-later
// korvid --chart, --help and --version run as a user runs them: the built program, with no display.
#include "history/HistoryStore.h"
#include "settings/SettingsStore.h"
#include "support/Cyrillic.h"
#include "support/TempDir.h"
#include "support/Unwritable.h"
#include "version/KorvidVersion.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs the built program as a child process and checks its exit status, its two output streams and
// the files it leaves behind. Each test goes through korvid(), which prepares the environment,
// starts the program, waits for it and returns a Run. The tests share one home folder, so settings
// or history left there would be read by the tests that follow; images and changed reports go into
// a temporary folder of the test's own. A function ending in _data supplies the rows for the slot
// it is named after.
struct Run {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// Qt Test calls the private slots one after another on a single object, so m_home lives through
// all of them.
class ChartCommandTest : public QObject {
    Q_OBJECT

    korvid::test::TempDir m_home;

    // The program without a display of any kind, and with a home of its own so that no settings
    // of the user running the tests are read; in the C locale unless `extra` names another.
    Run korvid(const QStringList& arguments, const QProcessEnvironment& extra = {},
               const std::function<void()>& inChild = {}) {
        QProcess process;
        // Qt calls this in the child before the program replaces it, so a limit or user id set
        // there does not touch the test process.
        if (inChild)
            process.setChildProcessModifier(inChild);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Any of these could change the result: the first two name a display, the third picks Qt's
        // platform plugin, and the others outrank LANG when the language of messages is chosen.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        // Set before `extra` is applied, so that a test can still replace or unset it.
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        // An empty value in `extra` unsets the variable: "LANG=" runs the program with no locale set.
        for (const QString& name : extra.keys()) {
            if (extra.value(name).isEmpty())
                environment.remove(name);
            else
                environment.insert(name, extra.value(name));
        }
        // The folders are set after `extra`, so no test can point the program at another home by
        // accident.
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(m_home.path().string()));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           QString::fromStdString((m_home.path() / "config").string()));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(historyFolder().string()));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KORVID_EXECUTABLE), arguments);
        // A program that hangs, on a FIFO for instance, holds up the tests for a minute at most
        // here.
        if (!process.waitForFinished(60000))
            process.kill();
        // A program ended by a signal has no exit code of its own; -1 matches none of the statuses
        // 0, 1 and 2 that the tests expect.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    // Where the program finds its report history.
    fs::path historyFolder() const { return m_home.path() / "data"; }
    // Has to agree with the XDG_DATA_HOME that korvid() sets, because some tests open this file
    // directly while the program finds it through the environment.
    std::string historyPath() const { return (historyFolder() / "korvid" / "history.sqlite").string(); }

    // Needs to be an absolute path: the failure rows tell it from a name in the test's folder by
    // its leading slash. Tests that disturb the reading work on a copy.
    static QString sample() { return QStringLiteral(KORVID_EXAMPLES_DIR "/sample-report.html"); }

    // With a library preloaded, reading the file named `name` fails after `bytes` bytes, or with
    // `as` "change" the file is cut short there.
    static QProcessEnvironment FailingRead(const QString& name, qint64 bytes, const QString& as = {}) {
        // Holds only the additions; korvid() lays them over the environment of the test process.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KORVID_FAILING_READ_LIBRARY));
        // The address sanitizer stops a program when another library is loaded ahead of it, as a
        // preloaded one is. The option is appended, so options already set stay in force.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
        environment.insert(QStringLiteral("KORVID_FAIL_READ_NAME"), name);
        environment.insert(QStringLiteral("KORVID_FAIL_READ_AFTER"), QString::number(bytes));
        if (!as.isEmpty())
            environment.insert(QStringLiteral("KORVID_FAIL_READ_AS"), as);
        return environment;
    }

private slots:
    void writesAPngOfTheDefaultSizeWithoutADisplayAndSaysNothing() {
        korvid::test::TempDir dir;
        const QString image = QString::fromStdString((dir.path() / "traffic.png").string());
        const Run run = korvid({QStringLiteral("--chart"), image, sample()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray());
        // Silence here also rules out warnings that Qt itself would print to the error stream.
        QCOMPARE(run.err, QByteArray());
        QImage png;
        // Decoding the file shows that it holds a picture, which its name alone would not.
        QVERIFY(png.load(image, "PNG"));
        QCOMPARE(png.size(), QSize(1200, 800));
    }

    void takesTheSizeAndWritesSvg() {
        korvid::test::TempDir dir;
        const QString png = QString::fromStdString((dir.path() / "small.png").string());
        const QString svg = QString::fromStdString((dir.path() / "small.svg").string());
        // The size follows the paths here as an argument of its own; the SVG run below puts it
        // first, joined by an equals sign. Both spellings and both positions have to work.
        QCOMPARE(korvid({QStringLiteral("--chart"), png, sample(), QStringLiteral("--chart-size"),
                         QStringLiteral("640x480")})
                     .exitCode,
                 0);
        // An image that failed to load has the size 0x0, so this line also checks that the PNG can
        // be read.
        QCOMPARE(QImage(png).size(), QSize(640, 480));
        QCOMPARE(korvid({QStringLiteral("--chart-size=800x600"), QStringLiteral("--chart"), svg, sample()}).exitCode,
                 0);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<svg"));
    }

    // The image's texts are the window's, in the language of the desktop.
    void theImagesTextsFollowTheDesktopsFirstLanguage() {
        korvid::test::TempDir dir;
        const QString svg = QString::fromStdString((dir.path() / "chart.svg").string());
        QProcessEnvironment english;
        english.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        // Both runs write to the same path, so the second one also has to replace the picture of
        // the first.
        for (const bool inEnglish : {false, true}) {
            QCOMPARE(korvid({QStringLiteral("--chart"), svg, sample()}, inEnglish ? english : QProcessEnvironment())
                         .exitCode,
                     0);
            QFile file(svg);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString image = QString::fromUtf8(file.readAll());
            // Each title is looked for in both runs and has to be absent from the other language's
            // picture, so a mixture of the two fails.
            QCOMPARE(image.contains(QStringLiteral("By day")), inEnglish);
            QCOMPARE(image.contains(QStringLiteral("По дням")), !inEnglish);
        }
    }

    // Status 1 goes with a report that cannot be read, status 2 with an image name that cannot be
    // used.
    void failuresSayWhyExitWithTheirStatusAndLeaveNoFile_data() {
        QTest::addColumn<QString>("imageName");
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("report missing") << "out.png"
                                        << "missing.htm" << 1;
        // The "." is joined to the test's folder below, so the report named is that folder itself.
        QTest::newRow("report is a folder") << "out.png"
                                            << "." << 1;
        QTest::newRow("unknown extension") << "out.jpg" << sample() << 2;
        QTest::newRow("no such folder") << "no/such/out.png" << sample() << 2;
    }
    void failuresSayWhyExitWithTheirStatusAndLeaveNoFile() {
        QFETCH(QString, imageName);
        QFETCH(QString, report);
        QFETCH(int, exitCode);
        korvid::test::TempDir dir;
        const QString folder = QString::fromStdString(dir.path().string());
        // Relative names are placed in the test's folder, which keeps "missing.htm" from being
        // looked up in the working directory.
        const QString reportPath = report.startsWith('/') ? report : folder + '/' + report;
        const Run run = korvid({QStringLiteral("--chart"), folder + '/' + imageName, reportPath});
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY(run.err.startsWith("korvid: "));
        QCOMPARE(run.out, QByteArray());
        // An empty folder means that neither the image nor a temporary file beside it was left.
        QVERIFY(fs::is_empty(dir.path()));
    }

    void anUnwritableFolderIsRefusedAndKeepsNothing() {
        korvid::test::TempDir dir;
        // Declared after `dir` and therefore destroyed before it, while the folder is still there.
        korvid::test::Unwritable lock(dir.path().string());
        if (!lock.active())
            QSKIP("cannot make a folder unwritable here");
        const Run run =
            korvid({QStringLiteral("--chart"), QString::fromStdString((dir.path() / "out.png").string()), sample()});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains("out.png"));
        QVERIFY(fs::is_empty(dir.path()));
    }

    // Whatever stands at the image's name, or at the end of its links, when it is not a regular file:
    // the command says so, exits 2 and leaves the folder as it was.
    void aTargetThatIsNoRegularFileIsRefusedAndLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"fifo", "link to a fifo", "loop of links", "link to no file"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void aTargetThatIsNoRegularFileIsRefusedAndLeftAlone() {
        QFETCH(QString, kind);
        korvid::test::TempDir dir;
        const fs::path image = dir.path() / "out.png";
        const fs::path other = dir.path() / "other.png";
        if (kind == "fifo") {
            // Opening a FIFO for writing normally waits for a reader, and there is none, so a
            // program that simply opened its target would hang.
            QCOMPARE(::mkfifo(image.c_str(), 0600), 0);
        } else if (kind == "link to a fifo") {
            QCOMPARE(::mkfifo(other.c_str(), 0600), 0);
            fs::create_symlink(other, image);
        } else if (kind == "loop of links") {
            // The two links point at each other, so following them ends in an error instead of a
            // file.
            fs::create_symlink(other, image);
            fs::create_symlink(image, other);
        } else {
            // The target is not created, so the link leads nowhere; the program must not create
            // other.png through it.
            fs::create_symlink(other, image);
        }
        // Describes the folder as sorted lines such as "out.png link", because the order of a
        // directory listing is not defined. The link test has to come first: is_fifo follows
        // links, so it would call a link to a FIFO a FIFO and would fail on the loop.
        const auto kinds = [&] {
            QStringList found;
            for (const fs::directory_entry& entry : fs::directory_iterator(dir.path()))
                found << QString::fromStdString(entry.path().filename().string()) + (entry.is_symlink() ? " link"
                                                                                     : entry.is_fifo()  ? " fifo"
                                                                                                        : " other");
            found.sort();
            return found;
        };
        const QStringList before = kinds();

        const Run run = korvid({QStringLiteral("--chart"), QString::fromStdString(image.string()), sample()});

        QCOMPARE(run.exitCode, 2);
        // The message is in Russian because korvid() sets LANG to C.UTF-8, which does not select
        // English. The system's reason after the colon is left open, since it differs between the
        // rows.
        QVERIFY2(run.err.startsWith("korvid: невозможно записать «" + QByteArray(image.c_str()) + "»: "),
                 run.err.constData());
        // If the link or FIFO had been replaced by a picture, its entry would now read "out.png
        // other".
        QCOMPARE(kinds(), before);
    }

    void aLinkToARegularFileIsWrittenThrough() {
        korvid::test::TempDir dir;
        const std::string target = dir.Write("old.png", "not yet a picture");
        const fs::path link = dir.path() / "latest.png";
        // The relative target is resolved from the link's own folder, whatever the working
        // directory of the program is.
        fs::create_symlink("old.png", link);

        const Run run = korvid({QStringLiteral("--chart"), QString::fromStdString(link.string()), sample()});

        QCOMPARE(run.exitCode, 0);
        // Renaming a finished file onto the link's name would have replaced the link and left
        // old.png as it was.
        QVERIFY(fs::is_symlink(link));
        QImage png;
        // The target held plain text before the run, so loading it as a picture shows that it was
        // rewritten.
        QVERIFY(png.load(QString::fromStdString(target), "PNG"));
    }

    // The settings file the window reads, there but unreadable: the picture would be drawn without
    // its periods, so the command says why and exits 2 before it reads the report.
    void aSettingsFileThatCannotBeReadStopsTheCommand_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder"
                                << "Is a directory";
        QTest::newRow("FIFO") << "FIFO"
                              << "not a regular file";
        // Asking strerror keeps the expected text in step with the C library in use.
        QTest::newRow("too large") << "too large" << QString::fromLocal8Bit(std::strerror(EFBIG));
        QTest::newRow("mode 000") << "mode 000" << QString::fromLocal8Bit(std::strerror(EACCES));
    }
    void aSettingsFileThatCannotBeReadStopsTheCommand() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const fs::path folder = m_home.path() / "config" / "korvid";
        fs::create_directories(folder);
        // m_home is shared, and a failed check returns from the slot early. The guard removes the
        // settings in that case too, or they would stop the chart tests that follow.
        const auto cleanUp = qScopeGuard([&] { fs::remove_all(m_home.path() / "config"); });
        const std::string settings = (folder / "Korvid.ini").string();
        std::function<void()> asAUser;
        if (kind == "folder") {
            fs::create_directory(settings);
        } else if (kind == "FIFO") {
            // Nobody writes to this FIFO, so a program that opened it for plain reading would wait
            // instead of reporting an error.
            QCOMPARE(::mkfifo(settings.c_str(), 0600), 0);
        } else {
            // The contents are well formed, so only the size or the mode is left as a reason to
            // refuse. The unnamed stream closes at the end of the statement, before the file is
            // resized or locked.
            std::ofstream(settings) << "[Settings]\r\nIsPeriodsUsing=1\r\n";
            // One byte past the limit is enough; resize_file fills the added length with zeros.
            if (kind == "too large")
                fs::resize_file(settings, korvid::SettingsStore::kMaxFileSize + 1);
            else
                fs::permissions(settings, fs::perms::none);
        }
        if (kind == "mode 000") {
            // Root reads any file: the command then runs as nobody, who may enter the folders.
            for (const fs::path& entered : {m_home.path(), m_home.path() / "config", folder})
                fs::permissions(entered, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
            // Does nothing unless the tests run as root. The groups and the group id have to go
            // first, because after setuid the process may no longer change them. A failed step
            // exits with 111, which differs from the expected 2, so the test cannot pass while
            // still running as root.
            asAUser = [] {
                if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
                    ::_exit(111);
            };
        }
        korvid::test::TempDir dir;
        // The program may be running as another user, who has to be able to write here; otherwise
        // the image's folder would be a second reason for status 2.
        fs::permissions(dir.path(), fs::perms::all);
        const fs::path image = dir.path() / "out.png";

        const Run run =
            korvid({QStringLiteral("--chart"), QString::fromStdString(image.string()), sample()}, {}, asAUser);

        QCOMPARE(run.exitCode, 2);
        // The whole message is compared, so a further line, about the report for instance, would
        // fail the test.
        QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("korvid: невозможно прочитать файл настроек «%1»: %2\n")
                                                 .arg(QString::fromStdString(settings), reason));
        QVERIFY(fs::is_empty(dir.path()));
    }

    void aReadErrorPartWayExitsOneAndLeavesNoFile() {
        korvid::test::TempDir dir;
        const QString report = QString::fromStdString((dir.path() / "failing.htm").string());
        // The copy has a name of its own because the preloaded library picks the file to disturb
        // by name.
        QVERIFY(QFile::copy(sample(), report));
        // Reading the report fails part way, as on a failing disk.
        const QProcessEnvironment failingRead = FailingRead(QStringLiteral("failing.htm"), QFileInfo(report).size() / 2);
        const QString image = QString::fromStdString((dir.path() / "out.png").string());

        const Run run = korvid({QStringLiteral("--chart"), image, report}, failingRead);

        QCOMPARE(run.exitCode, 1);
        // The reason stays in English inside the Russian message because the program runs in the
        // C.UTF-8 locale.
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("korvid: невозможно открыть файл «%1»: Input/output error\n").arg(report));
        QCOMPARE(run.out, QByteArray());
        // The copied report is in this folder as well, so the image is checked by name rather than
        // by an empty folder.
        QVERIFY(!QFileInfo::exists(image));
    }

    void aReportChangedWhileItIsReadExitsOneAndLeavesNoFile() {
        korvid::test::TempDir dir;
        const QString report = QString::fromStdString((dir.path() / "changing.htm").string());
        QVERIFY(QFile::copy(sample(), report));
        // QFile::copy also copies the permissions, and the sample may be read-only; the owner
        // needs write permission for the file to be cut short.
        QFile::setPermissions(report, QFile::ReadOwner | QFile::WriteOwner);
        // Another program cuts the report short part way through its reading.
        const QProcessEnvironment changing =
            FailingRead(QStringLiteral("changing.htm"), QFileInfo(report).size() / 2, QStringLiteral("change"));
        const QString image = QString::fromStdString((dir.path() / "out.png").string());

        const Run run = korvid({QStringLiteral("--chart"), image, report}, changing);

        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("korvid: невозможно открыть файл «%1»: the file changed while it was read\n").arg(report));
        QVERIFY(!QFileInfo::exists(image));
    }

    // The months chart needs more than one billing period to compare; the command only reads the
    // history, so the report drawn is not added to it.
    void drawsTheMonthsChartOnceTheHistorySpansMoreThanOnePeriod() {
        korvid::test::TempDir dir;
        // One session in April 2012, in another billing period than the sample's, is what brings
        // the history to two.
        const std::string april =
            dir.Write("april.htm", "<table><tr><td>10.04.2012</td><td>12:00:00</td><td>1024 KB</td></tr></table>");
        const QString svg = QString::fromStdString((dir.path() / "chart.svg").string());
        // True only when the program succeeds, prints no error and the new SVG holds the title of
        // the months chart. The file is opened after the run, since each run writes it again.
        const auto drawsMonths = [&] {
            const Run run = korvid({QStringLiteral("--chart"), svg, sample()});
            QFile file(svg);
            return run.exitCode == 0 && run.err.isEmpty() && file.open(QIODevice::ReadOnly) &&
                   QString::fromUtf8(file.readAll()).contains(QStringLiteral("По месяцам"));
        };
        QVERIFY(!drawsMonths()); // no history yet
        // Drawing without a history must not create one either.
        QVERIFY(!fs::exists(historyPath()));
        {
            auto opened = korvid::HistoryStore::OpenForWriting(historyPath(), true);
            // std::get throws if opening gave an error instead of a store, so the test cannot go
            // on without one.
            auto& store = std::get<korvid::HistoryStore>(opened);
            QVERIFY(!store.AddReport(sample().toStdString()).error);
            // The program reads the history here while this store still has it open for writing.
            QVERIFY(!drawsMonths()); // one period
            QVERIFY(!store.AddReport(april).error);
        }
        // The block above has ended, so the store is closed and its changes are on disk before
        // this run.
        QVERIFY(drawsMonths());
        auto opened = korvid::HistoryStore::OpenForReading(historyPath());
        // Two reports were added by hand, and the runs of the program in between must not have
        // changed that number.
        QCOMPARE(std::get<korvid::HistoryStore>(opened).Reports().reports.size(), std::size_t(2));
        // The home folder is shared, so a history left here would reach the tests that follow.
        fs::remove_all(historyFolder());
    }

    void aDiskThatFillsUpLeavesNoFileAndExits2() {
        korvid::test::TempDir dir;
        const std::string image = (dir.path() / "out.png").string();
        // Room for a part of the picture only, as on a full disk: the write fails with EFBIG.
        const Run run = korvid({QStringLiteral("--chart"), QString::fromStdString(image), sample()}, {}, [] {
            // By default this signal ends a process that writes past its limit. Ignoring it makes
            // the write fail with an error instead, and an ignored signal stays ignored when the
            // program is started.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit is lowered, to 2000 bytes; the hard limit goes back as it was
            // read.
            limit.rlim_cur = 2000;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith("korvid: ") && run.err.contains("out.png"), run.err.constData());
        // The part of the picture that did fit must have been removed again.
        QVERIFY(fs::is_empty(dir.path()));
    }

    void badArgumentsAreRefusedWithStatus2() {
        // In turn: an image without a report, a size of 10x10, and a size without --chart.
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("--chart"), QStringLiteral("out.png")},
              QStringList{QStringLiteral("--chart"), QStringLiteral("a.png"), sample(), QStringLiteral("--chart-size"),
                          QStringLiteral("10x10")},
              QStringList{QStringLiteral("--chart-size"), QStringLiteral("640x480"), sample()}}) {
            const Run run = korvid(arguments);
            QCOMPARE(run.exitCode, 2);
            // Looking only for the option's name keeps this check independent of the message's
            // wording.
            QVERIFY(run.err.contains("--help"));
        }
    }

    void helpAndVersionPrintAndOpenNoWindow() {
        // Without a display a window could not even start, so status 0 means none was tried.
        const Run help = korvid({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        const QString usage = QString::fromUtf8(help.out);
        // The Russian parts are UTF-8 in the source, so they are decoded in the same way as the
        // output before the search.
        for (const char* part : {"korvid [ОТЧЁТ]", "--chart ФАЙЛ ОТЧЁТ", "--chart-size", "Korvid.ini"})
            QVERIFY2(usage.contains(QString::fromUtf8(part)), part);
        const Run version = korvid({QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        // The whole output is compared, so anything printed besides the name and version fails.
        QCOMPARE(version.out, QByteArray("korvid ") + korvid::kShortVersion + "\n");
    }

    void dashHIsTheHelp() {
        const Run help = korvid({QStringLiteral("-h")});
        QCOMPARE(help.exitCode, 0);
        // The output of --help is the measure here, so a change to the help text needs no change
        // in this line.
        QCOMPARE(help.out, korvid({QStringLiteral("--help")}).out);
        QVERIFY(help.out.startsWith("Использование:\n"));
        QCOMPARE(help.err, QByteArray());
    }

    // Whatever would open the window says in one line that there is none to open it on, and how to
    // count without it, where Qt would abort.
    void aWindowStartWithoutADisplaySaysSoAndExitsOne() {
        QProcessEnvironment english;
        english.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        // The empty list is a start without arguments. The others name a report, an unknown option
        // or options that do not ask for a chart, the help or the version, so each would lead to
        // the window.
        const QList<QStringList> starts = {{},
                                           {sample()},
                                           {QStringLiteral("--bogus")},
                                           {QStringLiteral("-p"), sample()},
                                           {QStringLiteral("/Embedding")}};
        for (const QStringList& arguments : starts) {
            const QByteArray name = arguments.join(' ').toUtf8();
            const Run russian = korvid(arguments);
            // QVERIFY2 prints the arguments when it fails; QCOMPARE would show only the two
            // numbers and not which start they belong to.
            QVERIFY2(russian.exitCode == 1, name);
            QCOMPARE(russian.out, QByteArray());
            QCOMPARE(QString::fromUtf8(russian.err),
                     QStringLiteral("korvid: нет дисплея (не заданы ни DISPLAY, ни WAYLAND_DISPLAY), и окно не "
                                    "откроется; без окна отчёт посчитает korvid-count\n"));
            const Run inEnglish = korvid(arguments, english);
            QVERIFY2(inEnglish.exitCode == 1, name);
            // Comparing the full text also shows that Qt added no message of its own about the
            // missing display.
            QCOMPARE(inEnglish.err, QByteArray("korvid: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is "
                                               "set), so the window cannot open; korvid-count counts a report "
                                               "without one\n"));
        }
    }

    void usageAndErrorsFollowTheDesktopsFirstLanguage_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("english");
        // LANGUAGE is set against a Russian LANG here, and LC_ALL in the next row, to show that
        // each of them outranks it.
        QTest::newRow("LANGUAGE=en") << QStringList{"LANGUAGE=en", "LANG=ru_RU.UTF-8"} << true;
        QTest::newRow("LC_ALL=en_US") << QStringList{"LC_ALL=en_US.UTF-8", "LANG=ru_RU.UTF-8"} << true;
        QTest::newRow("LC_MESSAGES=en_GB") << QStringList{"LC_MESSAGES=en_GB.UTF-8"} << true;
        QTest::newRow("LANG=ru_RU") << QStringList{"LANG=ru_RU.UTF-8"} << false;
        // C and POSIX name no language, and the program then speaks Russian, not English.
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << false;
        QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << false;
        // The empty value makes korvid() remove LANG, which it has set by default.
        QTest::newRow("no locale set") << QStringList{"LANG="} << false;
        // Only the first language in the list counts: German is not available, and the program
        // answers in Russian although English comes next.
        QTest::newRow("German before English") << QStringList{"LANGUAGE=de:en", "LANG=de_DE.UTF-8"} << false;
    }
    void usageAndErrorsFollowTheDesktopsFirstLanguage() {
        QFETCH(QStringList, environment);
        QFETCH(bool, english);
        QProcessEnvironment extra;
        // Splits at the first equals sign: "LANG=ru_RU.UTF-8" gives LANG and ru_RU.UTF-8, and
        // "LANG=" gives an empty value.
        for (const QString& setting : environment)
            extra.insert(setting.section('=', 0, 0), setting.section('=', 1));

        const Run help = korvid({QStringLiteral("--help")}, extra);
        // The name alone is refused, so this relative path leaves no file in the working
        // directory.
        const Run unknownFormat = korvid({QStringLiteral("--chart"), QStringLiteral("out.bmp"), sample()}, extra);
        const Run onePath = korvid({QStringLiteral("--chart"), QStringLiteral("out.png")}, extra);

        QCOMPARE(help.exitCode, 0);
        // Only the first line is compared, which is enough to tell the language.
        QCOMPARE(QString::fromUtf8(help.out).section('\n', 0, 0), english ? "Usage:" : "Использование:");
        // One language throughout: no Russian word is left in the English help.
        QCOMPARE(korvid::test::HasCyrillic(help.out.toStdString()), !english);
        QCOMPARE(unknownFormat.exitCode, 2);
        QCOMPARE(QString::fromUtf8(unknownFormat.err),
                 english ? QStringLiteral("korvid: unknown image format “out.bmp”: the name must end in .png or .svg\n")
                         : QStringLiteral("korvid: неизвестный формат изображения «out.bmp»: имя должно кончаться на "
                                          ".png или .svg\n"));
        QCOMPARE(onePath.exitCode, 2);
        // The second line, which points to the help, has to be in the same language as the first.
        QCOMPARE(QString::fromUtf8(onePath.err),
                 english ? QStringLiteral("korvid: --chart needs two paths: the image file and the report\n"
                                          "korvid --help: how to start the program\n")
                         : QStringLiteral("korvid: после --chart нужны два пути: файл изображения и отчёт\n"
                                          "korvid --help: как запускать программу\n"));
    }
};

} // namespace

// This main creates an application object without a GUI, so the tests themselves need no display
// either.
QTEST_GUILESS_MAIN(ChartCommandTest)
#include "ChartCommandTest.moc"
