// The wizard driven page by page against a real HTTP server on loopback (and
// a real proxy for the proxy page).
#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "TestHttpServer.h"
#include "updater/VantrelWizard.h"
#include "updater/list/DictionaryList.h"
#include "updater/list/ZipArchive.h"

// Readable failure messages.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using W = scrivona::TfrmVantrel;

// Runs the event loop in 20 ms slices until done() holds, so the wizard's network replies and
// timers proceed meanwhile. Returns false after ms milliseconds, 15 s by default.
bool waitFor(const std::function<bool()>& done, int ms = 15000) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The same seed always gives the same bytes. Random content hardly compresses, so archives stay
// close to the file size.
QByteArray randomBytes(int size, quint32 seed) {
    QRandomGenerator gen(seed);
    QByteArray b(size, Qt::Uninitialized);
    for (auto& c : b) c = static_cast<char>(gen.bounded(256));
    return b;
}

// Truncates an existing file. A failure to open fails the test and names the path.
void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(data);
}

// An empty array when the file cannot be opened.
QByteArray readFile(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The text of column c for each top-level row, in display order.
QStringList column(QTreeWidget* list, int c) {
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(c);
    return texts;
}

// The wizard's log as lines, with blank lines dropped.
QStringList logLines(W& w) {
    return w.findChild<QPlainTextEdit*>("moLog")->toPlainText().split('\n', Qt::SkipEmptyParts);
}

class VantrelTest : public ::testing::Test {
protected:
    // One QApplication for the whole suite, never deleted. argc and argv are static because
    // QApplication keeps referring to them. SCRIVONA_REGISTRY points at a store in a temporary
    // folder that lasts for the whole run.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char arg0[] = "vantrel_test";
        static char* argv[] = {arg0, nullptr};
        static QTemporaryDir store;
        qputenv("SCRIVONA_REGISTRY", store.filePath("registry.db").toUtf8());
        if (!qApp) new QApplication(argc, argv);
    }

    // Each test gets its own temporary folder and a server on a fresh port, and the wizard is
    // pointed at that server. The install folder is only named here, not created.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(server.listen());
        qputenv("SCRIVONA_DOWNLOAD_SERVER", server.base().toUtf8());
        installDir = tmp.filePath("install");
    }

    // Dictionaries packed and listed by `scrivona publish-dictionaries`.
    QString publish(const QMap<QString, QByteArray>& files, QDateTime when) {
        const QString src = tmp.filePath("src"), out = tmp.filePath("out");
        QDir().mkpath(src);
        for (auto it = files.begin(); it != files.end(); ++it) {
            writeFile(src + "/" + it.key(), it.value());
            QFile f(src + "/" + it.key());
            f.open(QIODevice::ReadWrite);
            // Every source file gets the same modification time, which the tests then expect on
            // the installed copy.
            f.setFileTime(when, QFileDevice::FileModificationTime);
        }
        QProcess scrivona;
        // Runs the scrivona program from SCRIVONA_TEST_BIN_DIR, which writes the archives and the
        // list into out, with addresses on this server.
        scrivona.start(qEnvironmentVariable("SCRIVONA_TEST_BIN_DIR") + "/scrivona",
                       {"publish-dictionaries", "--from", src, "--server", server.base(), out});
        EXPECT_TRUE(scrivona.waitForFinished(30000));
        EXPECT_EQ(scrivona.exitCode(), 0) << scrivona.readAllStandardError().toStdString();
        return out;
    }

    // A list of dictionaries served from this server at /dl/dic/NAME.zip.
    void serveList(const QStringList& names) {
        scrivona::TDictionaryCollection list;
        for (const QString& n : names)
            list.Items.push_back({n.toStdString(), ("The " + n + " dictionary").toStdString(),
                                  (n + ".qxm").toStdString(), server.url("/dl/dic/" + n + ".zip").toStdString(),
                                  "1 KB"});
        TestResponse r;
        r.contentType = "text/xml";
        r.body = QByteArray::fromStdString(list.WriteToXML());
        server.route("/dl/dic/dictionaries.xml", r);
    }

    // Builds the zip at one fixed path, overwriting the previous one, and returns it as a default
    // 200 application/zip response.
    TestResponse zipResponse(const std::vector<std::pair<std::string, std::string>>& members) {
        const std::string path = tmp.filePath("made.zip").toStdString();
        scrivona::ZipWriter zip(path);
        for (const auto& [name, data] : members) zip.add(name, data, 1700000000);
        EXPECT_TRUE(zip.close());
        TestResponse r;
        r.body = readFile(QString::fromStdString(path));
        return r;
    }

    // Checks that Next is shown and enabled before clicking, so a test fails on a Next a user
    // could not press.
    static void next(W& w) {
        QAbstractButton* b = w.button(QWizard::NextButton);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << "Next is not available on page " << w.currentId();
        b->click();
    }

    static void back(W& w) {
        // Uses the wizard's own btnBack button, found by name, not QWizard's BackButton.
        auto* b = w.findChild<QPushButton*>("btnBack");
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << "Back is not available on page " << w.currentId();
        b->click();
    }

    // From the Welcome page to the Dictionaries page (or Finished on error).
    static void toDictionaries(W& w) {
        w.show();
        ASSERT_EQ(w.currentId(), W::wmiwpWelcome);
        next(w);
        ASSERT_EQ(w.currentId(), W::wmiwpProxySettings);
        next(w);
        // The list download finishes asynchronously, so the wait ends on either the list or the
        // Finished page.
        ASSERT_TRUE(
            waitFor([&] { return w.currentId() == W::wmiwpDictionaries || w.currentId() == W::wmiwpFinished; }));
    }

    // Sets every row's check box: checked for the given names, unchecked for all others.
    static void tick(W& w, const QStringList& names) {
        auto* list = w.findChild<QTreeWidget*>("elvDictionaries");
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = list->topLevelItem(i);
            row->setCheckState(W::colName, names.contains(row->text(W::colName)) ? Qt::Checked : Qt::Unchecked);
        }
    }

    QStringList installed() const {
        // Sorted by name and including hidden entries and folders, so any stray entry shows up in
        // the comparison.
        return QDir(installDir).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir tmp;
    TestHttpServer server;
    QString installDir;
};

TEST_F(VantrelTest, InstallsPublishedDictionariesWithOneBarOfHundredStepsEach) {
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1600000000);
    // One name outside ASCII: the list carries it in the ANSI code page.
    const QMap<QString, QByteArray> files{{"Z\u00e9ta.qxm", randomBytes(60000, 1)},
                                          {"alpha.qxm", randomBytes(70000, 2)},
                                          {"Beta.qxm", randomBytes(50000, 3)}};
    const QString out = publish(files, when);
    // Served in 4096-byte pieces 10 ms apart, so each archive download reports progress several
    // times.
    server.serveFolder("/dl/dic/", out, 4096, 10);
    QDir().mkpath(installDir);
    // Beta exists beforehand, so it is listed as Installed and its content must be replaced.
    writeFile(installDir + "/Beta.qxm", "installed before");

    W w(installDir);
    // Enter acts as Next.
    w.show();
    // The key goes to the focused widget, or to the wizard when nothing has focus.
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Return);
    ASSERT_EQ(w.currentId(), W::wmiwpProxySettings);
    next(w);
    ASSERT_EQ(w.currentId(), W::wmiwpConnecting);
    // While the list downloads, neither Next nor Back can be pressed.
    EXPECT_FALSE(w.button(QWizard::NextButton)->isEnabled());
    EXPECT_FALSE(w.findChild<QPushButton*>("btnBack")->isEnabled());
    ASSERT_TRUE(waitFor([&] { return w.currentId() == W::wmiwpDictionaries; })) << logLines(w).join('\n').toStdString();
    EXPECT_EQ(w.findChild<QLabel*>("lblDictListStatus")->text(), "Done!");

    auto* list = w.findChild<QTreeWidget*>("elvDictionaries");
    // Rows are sorted without regard to case: a case-sensitive order would have put alpha last.
    // Zéta keeps its accent through the list.
    EXPECT_EQ(column(list, W::colName), QStringList({"alpha", "Beta", "Z\u00e9ta"}));
    EXPECT_EQ(column(list, W::colInstalled), QStringList({"Not Installed", "Installed", "Not Installed"}));
    // The first row is current, and its description is shown.
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    EXPECT_EQ(w.findChild<QLabel*>("lblDescription")->text(), list->topLevelItem(0)->text(W::colDescription));
    // Next stays off until a dictionary is ticked.
    EXPECT_FALSE(w.button(QWizard::NextButton)->isEnabled());

    // Back skips the Connecting page; Next fetches the list again.
    const auto listRequests = server.requests.size();
    back(w);
    EXPECT_EQ(w.currentId(), W::wmiwpProxySettings);
    next(w);
    ASSERT_TRUE(waitFor([&] { return w.currentId() == W::wmiwpDictionaries; }));
    // Exactly one new request, for the list; no archive was fetched.
    EXPECT_EQ(server.requests.size(), listRequests + 1);

    tick(w, {"alpha", "Beta", "Z\u00e9ta"});
    ASSERT_TRUE(w.button(QWizard::NextButton)->isEnabled());
    next(w);
    ASSERT_EQ(w.currentId(), W::wmiwpDownload);
    auto* bar = w.findChild<QProgressBar*>("pbDownload");
    auto* status = w.findChild<QLabel*>("lblDictStatus");
    // Three dictionaries at 100 steps each make a maximum of 300. The later install of Beta alone
    // makes 100.
    EXPECT_EQ(bar->maximum(), 300);
    // Cancel is off while the download runs.
    EXPECT_FALSE(w.button(QWizard::CancelButton)->isEnabled());
    // Every step of the bar, and the status shown at each, as they happen.
    QStringList statuses;
    QList<int> values;
    // Records every value the bar takes, and the status label at each change, skipping repeats of
    // the same text.
    const auto seen = QObject::connect(bar, &QProgressBar::valueChanged, bar, [&](int value) {
        values << value;
        if (statuses.isEmpty() || statuses.last() != status->text()) statuses << status->text();
    });
    ASSERT_TRUE(waitFor([&] { return w.currentId() == W::wmiwpFinished; }));
    QObject::disconnect(seen);
    EXPECT_EQ(bar->value(), 300);
    EXPECT_EQ(status->text(), "Download complete.");
    // The bar never goes back. At least one value strictly between 0 and 100 shows progress within
    // alpha's download, not only one step per finished dictionary.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_TRUE(std::any_of(values.begin(), values.end(), [](int v) { return v > 0 && v < 100; }));
    // The total in the status is the archive's byte size divided by 1024 and rounded down; for
    // example, 70500 bytes show as 68 KB.
    const QString alphaZipKB = QString::number(QFileInfo(out + "/alpha.zip").size() / 1024);
    const QRegularExpression progress("^Downloading alpha Dictionary\\.\\.\\. \\(\\d+ KB of " + alphaZipKB + " KB\\)$");
    EXPECT_TRUE(statuses.indexOf(progress) >= 0) << statuses.join('\n').toStdString();

    EXPECT_EQ(logLines(w), QStringList({"alpha Dictionary installed.", "Beta Dictionary installed.",
                                        "Z\u00e9ta Dictionary installed."}));
    // QDir::Name without IgnoreCase sorts upper case first, so alpha.qxm comes last here.
    EXPECT_EQ(installed(), QStringList({"Beta.qxm", "Z\u00e9ta.qxm", "alpha.qxm"}));
    for (auto it = files.begin(); it != files.end(); ++it) {
        EXPECT_EQ(readFile(installDir + "/" + it.key()), it.value()) << it.key().toStdString();
        // The installed file has the time that publish set on its source, so the time stored in
        // the archive was kept.
        EXPECT_EQ(QFileInfo(installDir + "/" + it.key()).lastModified(), when) << it.key().toStdString();
    }

    // Back from Finished leads to the Dictionaries page, where an installed
    // dictionary can be installed again.
    back(w);
    ASSERT_EQ(w.currentId(), W::wmiwpDictionaries);
    EXPECT_EQ(column(list, W::colInstalled), QStringList({"Installed", "Installed", "Installed"}));
    // The file now differs but is still listed as Installed. Reinstalling must bring back the
    // published bytes.
    writeFile(installDir + "/Beta.qxm", "changed since");
    tick(w, {"Beta"});
    next(w);
    ASSERT_TRUE(waitFor([&] { return w.currentId() == W::wmiwpFinished; }));
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(logLines(w).last(), "Beta Dictionary installed.");
    EXPECT_EQ(readFile(installDir + "/Beta.qxm"), files["Beta.qxm"]);
}

// A failed archive with nothing installed is not called finished, and Back
// leads to the ticked list to try again.
TEST_F(VantrelTest, NothingInstalledIsNotCalledFinished) {
    // No route exists for Missing.zip, so the server answers 404.
    serveList({"Missing"});
    W w(installDir);
    toDictionaries(w);
    tick(w, {"Missing"});
    next(w);
    ASSERT_TRUE(waitFor([&] { return w.currentId() == W::wmiwpFinished; }));
    EXPECT_EQ(w.currentPage()->subTitle(), "No dictionary was installed");
    EXPECT_EQ(w.findChild<QLabel*>("lblFinishedIntro")->text(), "The following problem occurred:");
    // The note is hidden when nothing was installed, and shown again after a success.
    EXPECT_FALSE(w.findChild<QLabel*>("lblNote")->isVisible());
    EXPECT_EQ(logLines(w), QStringList({"Error downloading Missing Dictionary: HTTP 404 Not Found"}));
    back(w);
    ASSERT_EQ(w.currentId(), W::wmiwpDictionaries);
    serveList({"Missing"});
    // The archive route now exists, so the second try installs from the same ticked row.
    server.route("/dl/dic/Missing.zip", zipResponse({{"Missing.qxm", "found at last"}}));
    next(w);
    ASSERT_TRUE(waitFor([&] { return w.currentId() == W::wmiwpFinished; }));
    EXPECT_EQ(w.currentPage()->subTitle(), "Finished");
    EXPECT_EQ(w.findChild<QLabel*>("lblFinishedIntro")->text(), "The following actions were completed:");
    EXPECT_TRUE(w.findChild<QLabel*>("lblNote")->isVisible());
}

TEST_F(VantrelTest, ArchiveWithFoldersIsExtractedFlat) {
    serveList({"Nested"});
    // Folder entries are dropped silently, "dic/.." is reported as skipped, and the other two
    // members are installed flat.
    TestResponse zip = zipResponse({{"dic/", ""},
                                    {"dic/en/Nested.qxm", randomBytes(30000, 4).toStdString()},
                                    {"dic/en/readme.txt", "read me"},
                                    {"dic/..", "not a file name"}});
    zip.sendLength = false;  // no expected size: the KB total stays at 0
    zip.chunkSize = 1024;
    zip.chunkDelayMs = 10;
    server.route("/dl/dic/Nested.zip", zip);

    W w(installDir);
    toDictionaries(w);
    ASSERT_EQ(w.currentId(), W::wmiwpDictionaries);
    tick(w, {"Nested"});
    next(w);
    auto* status = w.findChild<QLabel*>("lblDictStatus");
    bool sawUnknownTotal = false;
    // The status is read on each waitFor round, so a text seen only while the download runs is
    // still caught.
    ASSERT_TRUE(waitFor([&] {
        sawUnknownTotal = sawUnknownTotal || status->text().endsWith(" KB of 0 KB)");
        return w.currentId() == W::wmiwpFinished;
    }));
    EXPECT_TRUE(sawUnknownTotal);
    EXPECT_EQ(logLines(w),
              QStringList({"Skipped \"dic/..\" in the Nested Dictionary archive: it is not a plain file name.",
                           "Nested Dictionary installed."}));
    // Only plain files, flat, and no dic folder.
    EXPECT_EQ(installed(), QStringList({"Nested.qxm", "readme.txt"}));
}

TEST_F(VantrelTest, AFailedArchiveEndsOnFinishedAndKeepsWhatWasInstalled) {
    TestResponse html;
    html.contentType = "text/html";
    html.body = "<html><body>Please log in</body></html>";
    TestResponse broken = zipResponse({{"Zbad.qxm", std::string(20000, 'z') + "tail"}});
    // +12 is 4 bytes past the end of the 8-character name in the local header, so the headers
    // still parse but the data check fails.
    broken.body[broken.body.indexOf("Zbad.qxm") + 12] ^= 0x5A;

    const struct {
        const char* what;
        std::optional<TestResponse> response;
        const char* reason;
    } cases[] = {
        {"404", std::nullopt, "HTTP 404 Not Found"},
        {"html page", html, "The server sent no zip archive but text/html."},
        {"damaged archive", broken, "The archive is damaged"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        // The list and both routes are set again for each case. The install folder is emptied so
        // that only this case's files count.
        serveList({"Good", "Zbad"});
        server.route("/dl/dic/Good.zip", zipResponse({{"Good.qxm", "good words"}}));
        server.route("/dl/dic/Zbad.zip",
                     tc.response ? *tc.response : TestResponse{404, "Not Found", "text/html", "", 0, 0, true});
        QDir(installDir).removeRecursively();

        W w(installDir);
        toDictionaries(w);
        tick(w, {"Good", "Zbad"});
        next(w);
        ASSERT_TRUE(waitFor([&] { return w.currentId() == W::wmiwpFinished; }));
        const QStringList log = logLines(w);
        ASSERT_EQ(log.size(), 2) << log.join('\n').toStdString();
        EXPECT_EQ(log[0], "Good Dictionary installed.");
        EXPECT_TRUE(log[1].startsWith("Error downloading Zbad Dictionary: " + QString(tc.reason)))
            << log[1].toStdString();
        // Good was installed before Zbad failed, and it stays.
        EXPECT_EQ(installed(), QStringList({"Good.qxm"}));
        back(w);
        EXPECT_EQ(w.currentId(), W::wmiwpDictionaries);
    }
}

// Addresses of the list that are not web addresses are refused before any
// request, and an archive far larger than it may unpack to is cut off.
TEST_F(VantrelTest, RefusedAddressesAndOversizedArchives) {
    TestResponse big;
    // 2404352 bytes, well over the 1 MB total set below. The expected error names the size, not
    // the fact that these bytes are no zip.
    big.body = QByteArray(2 * 1024 * 1024 + 300 * 1024, 'z');
    server.route("/dl/dic/Big.zip", big);
    const QString bigUrl = server.url("/dl/dic/Big.zip");
    const struct {
        const char* name;
        QString url;
        QString line;
    } cases[] = {
        {"File", "file:///etc/hostname",
         "Error downloading File Dictionary: \"file:///etc/hostname\" is not an http or https address."},
        {"Ftp", "ftp://127.0.0.1/x.zip",
         "Error downloading Ftp Dictionary: \"ftp://127.0.0.1/x.zip\" is not an http or https address."},
        {"Big", bigUrl, "Error downloading Big Dictionary: The archive is larger than 1 MB."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scrivona::TDictionaryCollection list;
        list.Items.push_back({c.name, "A dictionary", std::string(c.name) + ".qxm", c.url.toStdString(), "1 KB"});
        TestResponse r;
        r.contentType = "text/xml";
        r.body = QByteArray::fromStdString(list.WriteToXML());
        server.route("/dl/dic/dictionaries.xml", r);
        const auto requests = server.requests.size();

        W w(installDir);
        scrivona::ExtractLimits limits;
        // 1 << 20 bytes is the "1 MB" of the expected message.
        limits.maxTotalSize = 1 << 20;
        w.setExtractLimits(limits);
        toDictionaries(w);
        tick(w, {c.name});
        next(w);
        ASSERT_TRUE(waitFor([&] { return w.currentId() == W::wmiwpFinished; }));
        EXPECT_EQ(logLines(w), QStringList({c.line}));
        EXPECT_TRUE(installed().isEmpty());
        // The list only, for a refused address.
        if (c.url != bigUrl) EXPECT_EQ(server.requests.size(), requests + 1);
    }
}

// A list that cannot be had stays on the Connecting page: what failed and
// why, with Retry and the proxy page one click away, and never "Finished".
TEST_F(VantrelTest, AFailedListDownloadSaysWhyAndOffersRetryAndTheProxyPage) {
    quint16 closedPort = 0;
    {
        QTcpServer probe;  // a loopback port nobody listens on once it closes
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    TestResponse page{200, "OK", "text/html", "<html><body>Please log in to this network</body></html>", 0, 0, true};
    TestResponse busy{503, "Service Unavailable", "text/html", "busy", 0, 0, true};
    TestResponse huge;  // larger than any dictionary list may be
    huge.contentType = "text/xml";
    // 16 MB of spaces plus the two tags, just over the 16 MB limit named in the expected message.
    huge.body = "<Dictionary-list>" + QByteArray(16 * 1024 * 1024, ' ') + "</Dictionary-list>";
    const struct {
        const char* what;
        std::optional<TestResponse> list;
        bool serverDown;
        const char* port;
        const char* reason;   // in the plain words
        const char* details;  // the technical message
    } cases[] = {
        {"no server", std::nullopt, true, nullptr, "refused the connection", "Connection refused"},
        {"no list", std::nullopt, false, nullptr, "has no list of dictionaries at /dl/dic/dictionaries.xml",
         "HTTP 404 Not Found"},
        {"server error", busy, false, nullptr, "has a problem of its own", "HTTP 503 Service Unavailable"},
        {"not a list", page, false, nullptr, "sent something other than a list of dictionaries",
         "The answer is not a dictionary list."},
        {"list too large", huge, false, nullptr, "", "The dictionary list is larger than 16 MB."},
        {"bad proxy port", std::nullopt, false, "80x", "The proxy settings are not complete",
         "The proxy port \"80x\" is not a number from 1 to 65535."},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        // A separate server for each case, so routes from one case do not carry into the next. For
        // "no server", the wizard is sent to the closed port instead.
        TestHttpServer local;
        ASSERT_TRUE(local.listen());
        const QString base = tc.serverDown ? QString("http://127.0.0.1:%1").arg(closedPort) : local.base();
        qputenv("SCRIVONA_DOWNLOAD_SERVER", base.toUtf8());
        if (tc.list) local.route("/dl/dic/dictionaries.xml", *tc.list);

        W w(installDir);
        w.show();
        next(w);
        // A port that is not a number is caught from the settings, before any connection is tried.
        if (tc.port) {
            w.findChild<QRadioButton*>("rbProxy")->click();
            w.findChild<QLineEdit*>("edProxy")->setText("127.0.0.1");
            w.findChild<QLineEdit*>("edPort")->setText(tc.port);
        }
        next(w);
        auto* failure = w.findChild<QWidget*>("pnlListFailure");
        ASSERT_TRUE(waitFor([&] { return failure->isVisible(); }));
        QTest::qWait(200);  // no jump to another page follows
        EXPECT_EQ(w.currentId(), W::wmiwpConnecting);
        EXPECT_EQ(w.currentPage()->subTitle(), "The list of dictionaries could not be downloaded");
        EXPECT_TRUE(w.findChild<QLabel*>("lblListFailure")->text().contains(tc.reason))
            << w.findChild<QLabel*>("lblListFailure")->text().toStdString();
        EXPECT_EQ(w.findChild<QLabel*>("lblListFailureDetails")->text(), "Details: " + QString(tc.details));
        // The failure panel takes the place of the progress bar.
        EXPECT_FALSE(w.findChild<QProgressBar*>("pbDictionaryList")->isVisible());
        EXPECT_FALSE(w.button(QWizard::NextButton)->isEnabled());
        EXPECT_TRUE(w.button(QWizard::CancelButton)->isEnabled());
        EXPECT_TRUE(w.findChild<QPushButton*>("btnRetry")->isVisible());
        // Screenshots are taken only when SCRIVONA_SCREENSHOT_DIR is set, one file per case, named
        // from what.
        if (const char* dir = std::getenv("SCRIVONA_SCREENSHOT_DIR"))
            w.grab().save(QString::fromUtf8(dir) + "/vantrel-list-failure-" + QString(tc.what).replace(' ', '-') +
                          ".png");
        // Proxy Settings (and Back alike) lead to the proxy page.
        w.findChild<QPushButton*>("btnProxySettings")->click();
        EXPECT_EQ(w.currentId(), W::wmiwpProxySettings);
        next(w);
        // Next from the proxy page fetches the list again, and it fails the same way.
        ASSERT_TRUE(waitFor([&] { return failure->isVisible(); }));
        back(w);
        EXPECT_EQ(w.currentId(), W::wmiwpProxySettings);
    }
}

// Retry fetches the list again on the same page and goes on once it arrives.
TEST_F(VantrelTest, RetryAfterAFailedListDownloadGoesOnWhenTheListIsThere) {
    // The list answers 503 until serveList replaces the route.
    server.route("/dl/dic/dictionaries.xml", TestResponse{503, "Service Unavailable", "text/html", "busy", 0, 0, true});
    W w(installDir);
    w.show();
    next(w);
    next(w);
    auto* failure = w.findChild<QWidget*>("pnlListFailure");
    ASSERT_TRUE(waitFor([&] { return failure->isVisible(); }));

    serveList({"Later"});
    // Retry has the focus, and Enter presses it.
    auto* retry = w.findChild<QPushButton*>("btnRetry");
    EXPECT_EQ(w.focusWidget(), retry);
    QTest::keyClick(retry, Qt::Key_Return);
    // Retry hides the failure at once and the subtitle returns to the downloading text.
    EXPECT_FALSE(failure->isVisible());
    EXPECT_EQ(w.currentPage()->subTitle(), "Downloading list of dictionaries");
    ASSERT_TRUE(waitFor([&] { return w.currentId() == W::wmiwpDictionaries; }));
    EXPECT_EQ(column(w.findChild<QTreeWidget*>("elvDictionaries"), W::colName), QStringList({"Later"}));
    // Two requests: the failed list and the retried one.
    EXPECT_EQ(server.requests.size(), 2);
    // Back from the list skips the Connecting page, whose failure is gone.
    back(w);
    EXPECT_EQ(w.currentId(), W::wmiwpProxySettings);
}

TEST_F(VantrelTest, AnEmptyListSaysSo) {
    // A valid list with no entries is no failure: the Dictionaries page opens with a message and
    // Next stays off.
    server.route("/dl/dic/dictionaries.xml",
                 TestResponse{200, "OK", "text/xml", "<Dictionary-list></Dictionary-list>", 0, 0, true});
    W w(installDir);
    toDictionaries(w);
    ASSERT_EQ(w.currentId(), W::wmiwpDictionaries);
    EXPECT_EQ(w.findChild<QLabel*>("lblDescription")->text(), "There are no new dictionaries available.");
    EXPECT_FALSE(w.button(QWizard::NextButton)->isEnabled());
}

TEST_F(VantrelTest, NextPressedBeforeTheAutomaticAdvanceMovesOnOnce) {
    serveList({"Only"});
    W w(installDir);
    // The automatic advance waits until the test lets it go, however slow
    // the machine: the user's click surely comes first.
    auto* advance = w.findChild<QTimer*>("tmrAdvance");
    ASSERT_NE(advance, nullptr);
    advance->setInterval(3600 * 1000);
    w.show();
    next(w);
    next(w);
    auto* status = w.findChild<QLabel*>("lblDictListStatus");
    // A running timer means the list has arrived and the wizard is waiting to advance.
    ASSERT_TRUE(waitFor([&] { return advance->isActive(); }));
    EXPECT_EQ(status->text(), "Done!");
    ASSERT_EQ(w.currentId(), W::wmiwpConnecting);
    // Next pressed by hand while the automatic advance is still pending.
    next(w);
    ASSERT_EQ(w.currentId(), W::wmiwpDictionaries);
    tick(w, {"Only"});
    // Then the advance is due, if Next left it running.
    if (advance->isActive()) advance->setInterval(0);
    ASSERT_TRUE(waitFor([&] { return !advance->isActive(); }));
    QCoreApplication::processEvents();
    // The pending advance must not move past the Dictionaries page a second time.
    EXPECT_EQ(w.currentId(), W::wmiwpDictionaries);
}

TEST_F(VantrelTest, BothDownloadsGoThroughTheProxy) {
    TestProxy proxy;
    QString error;
    // Skipped rather than failed when tinyproxy is not installed.
    if (TestProxy::program().isEmpty()) GTEST_SKIP() << "tinyproxy is not installed (scripts/packages.txt)";
    ASSERT_TRUE(proxy.start(error)) << error.toStdString();
    serveList({"Proxied"});
    server.route("/dl/dic/Proxied.zip", zipResponse({{"Proxied.qxm", "through the proxy"}}));

    W w(installDir);
    w.show();
    next(w);
    auto* edProxy = w.findChild<QLineEdit*>("edProxy");
    auto* edPort = w.findChild<QLineEdit*>("edPort");
    EXPECT_FALSE(edProxy->isEnabled());
    w.findChild<QRadioButton*>("rbProxy")->click();
    // Choosing the proxy enables both fields and moves the focus to the address.
    EXPECT_TRUE(edProxy->isEnabled() && edPort->isEnabled());
    EXPECT_EQ(w.focusWidget(), edProxy);
    edProxy->setText("127.0.0.1");
    edPort->setText(QString::number(proxy.port()));
    next(w);
    ASSERT_TRUE(waitFor([&] { return w.currentId() == W::wmiwpDictionaries || w.currentId() == W::wmiwpFinished; }));
    ASSERT_EQ(w.currentId(), W::wmiwpDictionaries) << logLines(w).join('\n').toStdString();
    tick(w, {"Proxied"});
    next(w);
    ASSERT_TRUE(waitFor([&] { return w.currentId() == W::wmiwpFinished; }));
    EXPECT_EQ(logLines(w), QStringList({"Proxied Dictionary installed."}));

    // One request for the list and one for the archive, each with the Via header tinyproxy adds on
    // the way.
    ASSERT_EQ(server.requests.size(), 2);
    for (const QByteArray& head : server.requests) {
        EXPECT_TRUE(head.contains("\r\nVia: ") && head.contains("tinyproxy")) << head.toStdString();
        // The wizard sends this User-Agent on both requests.
        EXPECT_TRUE(head.contains("User-Agent: Mozilla/3.0 (compatible; Indy Library)")) << head.toStdString();
    }

    // Back to no proxy: the requests go straight to the server.
    back(w);
    // Two Backs: from Finished to Dictionaries, then to the proxy page, skipping Connecting.
    back(w);
    w.findChild<QRadioButton*>("rbNoProxy")->click();
    EXPECT_FALSE(edProxy->isEnabled());
    next(w);
    ASSERT_TRUE(waitFor([&] { return w.currentId() == W::wmiwpDictionaries; }));
    // The newest request, the list fetched again, reached the server without passing through
    // tinyproxy.
    EXPECT_FALSE(server.requests.last().contains("tinyproxy"));
}

}  // namespace
