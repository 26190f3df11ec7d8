/*
 * Runs a dictionary download wizard: it fetches a list of dictionaries over HTTP, shows it for
 * ticking, then downloads each ticked zip archive to a temporary file and installs it into a data
 * folder. nextId() gives the page order, and initializePage() starts the work of the two automatic
 * pages, Connecting and Download. Single-shot timers move on from those pages when their work
 * ends, but only if the wizard is still on the page that armed them. One QNetworkReply runs at a
 * time, held in reply_, and mode_ tells the reply handlers whether the bytes belong in listData_
 * or in the archive_ file. A failed list stays on its page with Retry and proxy buttons; a failed
 * dictionary is logged and the wizard jumps to the Finished page, which shows the log.
 */
#include "VantrelWizard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

#include "platform/core/CodePage.h"
#include "platform/core/Paths.h"
#include "updater/list/DownloadServer.h"

namespace scrivona {

namespace {

// A dictionary list larger than this is not a dictionary list.
constexpr qint64 kMaxListSize = qint64{16} << 20;

// Every page gets this same title; only the subtitles passed to newPage differ.
const char* const kWizardTitle = "Vantrel Wizard";

// List strings go through scrivona::toUtf8 first, so QString reads them as UTF-8.
QString fromList(const std::string& value) { return QString::fromStdString(scrivona::toUtf8(value)); }

// Gives the name in the local file-system encoding, for the scrivona functions that take paths as
// std::string.
std::string toPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Progress bars take int, so a length of 5 GB becomes INT_MAX and a negative value becomes 0.
int clampToInt(qint64 v) { return static_cast<int>(std::clamp<qint64>(v, 0, INT_MAX)); }

// A row that sorts by its text without regard to case.
class TDictionaryRow : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override {
        // A row outside any tree sorts by column 0.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const int c = text(column).compare(other.text(column), Qt::CaseInsensitive);
        // A case-sensitive comparison breaks ties, so names equal but for case still have a fixed
        // order: "apple" and "Apple" compare equal at first, then "Apple" goes first because 'A'
        // is below 'a' in UTF-16.
        return c != 0 ? c < 0 : text(column) < other.text(column);
    }
};

// The server's name as the user knows it: the host, with the port when
// the address names one.
QString serverName(const QUrl& url) {
    return url.port() > 0 ? url.host() + ":" + QString::number(url.port()) : url.host();
}

// Why a transfer failed, in words a user can act on.
QString plainNetworkFailure(QNetworkReply::NetworkError error, const QUrl& url, const QNetworkProxy& proxy) {
    const QString server = serverName(url);
    // Used only in the proxy messages below; for an address with no proxy it holds an empty host.
    const QString proxyName = proxy.hostName() + ":" + QString::number(proxy.port());
    // Groups Qt's error codes by what the user can do about them. Every code not listed gets the
    // general message.
    switch (error) {
        case QNetworkReply::HostNotFoundError:
            return "The server " + server +
                   " could not be found. Check that this computer is connected to the Internet. If you "
                   "connect through a proxy server, enter it on the proxy page.";
        case QNetworkReply::ConnectionRefusedError:
            return "The server " + server +
                   " refused the connection. It may be out of service for a while; try again later.";
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::TimeoutError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
            return "The connection to the server " + server + " was lost before the list arrived. Try again.";
        case QNetworkReply::SslHandshakeFailedError:
            return "A secure connection to the server " + server +
                   " could not be made. The computer's date and time may be wrong, or something on the way "
                   "between this computer and the server interferes with the connection.";
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyConnectionClosedError:
        case QNetworkReply::ProxyTimeoutError:
            return "The proxy server " + proxyName +
                   " did not pass the request on. Check the proxy server's name and port on the proxy page, or "
                   "choose not to use a proxy server.";
        case QNetworkReply::ProxyNotFoundError:
            return "The proxy server " + proxy.hostName() +
                   " could not be found. Check its name on the proxy page, or choose not to use a proxy server.";
        case QNetworkReply::ProxyAuthenticationRequiredError:
            return "The proxy server " + proxyName + " asks for a user name and password, which Vantrel cannot give.";
        default: return "The list could not be fetched from the server " + server + ". Try again later.";
    }
}

// Why the server answered with an HTTP error instead of the list.
QString plainHttpFailure(int status, const QUrl& url) {
    const QString server = serverName(url);
    // Only 404 and 410 mean the list is not at that path. 401/403, 407 and 5xx each get their own
    // words; any other non-2xx status, such as 400, falls through to the last line.
    if (status == 404 || status == 410)
        return "The server " + server + " has no list of dictionaries at " + url.path() +
               ". The download server may have moved; check for a newer version of Scrivona.";
    if (status == 401 || status == 403) return "The server " + server + " refused to send the list of dictionaries.";
    if (status == 407) return "The proxy server asks for a user name and password, which Vantrel cannot give.";
    if (status >= 500)
        return "The server " + server + " has a problem of its own and could not send the list. Try again later.";
    return "The server " + server + " answered with an error instead of the list of dictionaries.";
}

}  // namespace

// A wizard page whose Next button the wizard enables and disables.
class TVantrelPage : public QWizardPage {
public:
    // Next is enabled whenever isComplete() is true. complete_ lets the wizard turn it off while a
    // page's work runs.
    explicit TVantrelPage(bool complete = true) : complete_(complete) {}
    bool isComplete() const override { return complete_; }
    void setComplete(bool complete) {
        // The signal is sent only on a real change, and QWizard re-reads isComplete() when it
        // arrives.
        if (complete_ == complete) return;
        complete_ = complete;
        emit completeChanged();
    }

private:
    bool complete_;
};

// An empty folder means the user's data folders in the constructor below.
TfrmVantrel::TfrmVantrel(QWidget* parent) : TfrmVantrel(QString(), parent) {}

TfrmVantrel::TfrmVantrel(const QString& installFolder, QWidget* parent) : QWizard(parent) {
    // With no folder given, dictionaries go into the writable data folder, and every data folder
    // counts when a row is marked "Installed". A given folder is created and serves as both the
    // target and the only folder checked.
    if (installFolder.isEmpty()) {
        installFolder_ = QFile::decodeName(QByteArray::fromStdString(scrivona::writableDataFolder()));
        for (const auto& f : scrivona::dataFolders())
            installedFolders_ << QFile::decodeName(QByteArray::fromStdString(f));
    } else {
        QDir().mkpath(installFolder);
        installFolder_ = installFolder;
        installedFolders_ << installFolder;
    }

    setObjectName("frmVantrel");
    setWindowTitle("Morvane Vantrel Wizard");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWizardStyle(QWizard::ModernStyle);
    // Custom button 1 takes the place of QWizard's own Back button, which the layout below leaves
    // out.
    setOptions(QWizard::HaveCustomButton1);
    setButtonText(QWizard::CancelButton, "&Close");
    // Back is our own button: the wizard's history would lead back through
    // the automatic pages, which are entered only going forward.
    setButtonText(QWizard::CustomButton1, "< &Back");
    btnBack = qobject_cast<QPushButton*>(button(QWizard::CustomButton1));
    btnBack->setObjectName("btnBack");
    setButtonLayout({QWizard::Stretch, QWizard::CustomButton1, QWizard::NextButton, QWizard::CancelButton});
    connect(btnBack, &QAbstractButton::clicked, this, &TfrmVantrel::btnBackClick);

    // Both timers wait 100 ms and fire once. They call next() from the event loop rather than from
    // inside a network handler. The page id stored when a timer is armed cancels the move if the
    // user has left that page by then.
    tmrAdvance = new QTimer(this);
    tmrAdvance->setObjectName("tmrAdvance");
    tmrAdvance->setSingleShot(true);
    tmrAdvance->setInterval(100);
    connect(tmrAdvance, &QTimer::timeout, this, &TfrmVantrel::tmrAdvanceTimer);
    tmrError = new QTimer(this);
    tmrError->setObjectName("tmrError");
    tmrError->setSingleShot(true);
    tmrError->setInterval(100);
    connect(tmrError, &QTimer::timeout, this, &TfrmVantrel::tmrErrorTimer);

    // Used for the list and every archive; applyProxy() sets its proxy again before each request.
    IdHTTP1 = new QNetworkAccessManager(this);
    IdHTTP1->setObjectName("IdHTTP1");

    createPages();
    connect(this, &QWizard::currentIdChanged, this, &TfrmVantrel::pageChanged);
    // nextId() decides every later page; the pages are only registered here.
    setStartId(wmiwpWelcome);

    // Centred on the primary screen's usable area, if there is a primary screen.
    setFixedSize(536, 379);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Enter anywhere in the window acts as Next: the window sees keys first.
    qApp->installEventFilter(this);
}

TfrmVantrel::~TfrmVantrel() {
    qApp->removeEventFilter(this);
    // Disconnects and aborts any running reply, so it cannot call back into a half-destroyed
    // wizard.
    abortTransfer();
}

void TfrmVantrel::createPages() {
    // Pages created with complete false keep Next off until their work calls setComplete(true).
    const auto newPage = [this](PageId id, const char* name, const char* subtitle, bool complete = true) {
        auto* page = new TVantrelPage(complete);
        page->setObjectName(name);
        page->setTitle(kWizardTitle);
        page->setSubTitle(subtitle);
        pages_[id] = page;
        setPage(id, page);
        return page;
    };

    {
        auto* page = newPage(wmiwpWelcome, "wmiwpWelcome", "Welcome to the Vantrel Wizard");
        auto* text = new QLabel(
            "Welcome to the Vantrel Wizard!\n\n"
            "This wizard will allow you to easily download and install spell-checking dictionaries.");
        text->setWordWrap(true);
        (new QVBoxLayout(page))->addWidget(text);
        // The spacer pushes the welcome text to the top of the page.
        page->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
    {
        auto* page = newPage(wmiwpProxySettings, "wmiwpProxySettings", "Proxy Settings");
        rbNoProxy = new QRadioButton("I do &not connect to the Internet through a proxy server");
        rbNoProxy->setObjectName("rbNoProxy");
        rbNoProxy->setChecked(true);
        rbProxy = new QRadioButton("I &connect to the Internet through a proxy server");
        rbProxy->setObjectName("rbProxy");
        edProxy = new QLineEdit;
        edProxy->setObjectName("edProxy");
        edPort = new QLineEdit;
        edPort->setObjectName("edPort");
        edPort->setMaximumWidth(80);
        // The proxy fields stay off until rbProxy is chosen; rbProxyClick toggles them.
        edProxy->setEnabled(false);
        edPort->setEnabled(false);
        auto* lblProxy = new QLabel("&Proxy:");
        lblProxy->setBuddy(edProxy);
        auto* lblPort = new QLabel("P&ort:");
        lblPort->setBuddy(edPort);
        auto* grid = new QGridLayout(page);
        grid->addWidget(rbNoProxy, 0, 0, 1, 4);
        grid->addWidget(rbProxy, 1, 0, 1, 4);
        grid->addWidget(lblProxy, 2, 1);
        grid->addWidget(edProxy, 2, 2);
        grid->addWidget(lblPort, 3, 1);
        grid->addWidget(edPort, 3, 2, Qt::AlignLeft);
        // The empty 16-pixel column 0 indents the labels and fields under the radio buttons.
        grid->setColumnMinimumWidth(0, 16);
        grid->setRowStretch(4, 1);
        connect(rbNoProxy, &QRadioButton::clicked, this, &TfrmVantrel::rbProxyClick);
        connect(rbProxy, &QRadioButton::clicked, this, &TfrmVantrel::rbProxyClick);
    }
    {
        // Incomplete until listDownloaded() reads a list.
        auto* page = newPage(wmiwpConnecting, "wmiwpConnecting", "Downloading list of dictionaries", false);
        lblDictListStatus = new QLabel("Connecting...");
        lblDictListStatus->setObjectName("lblDictListStatus");
        pbDictionaryList = new QProgressBar;
        pbDictionaryList->setObjectName("pbDictionaryList");
        pbDictionaryList->setRange(0, 100);
        pbDictionaryList->setValue(0);
        pbDictionaryList->setTextVisible(false);
        // Shown instead of the progress when the list cannot be had: what
        // failed and why, and the two ways on.
        pnlListFailure = new QWidget;
        pnlListFailure->setObjectName("pnlListFailure");
        lblListFailure = new QLabel;
        lblListFailure->setObjectName("lblListFailure");
        lblListFailure->setWordWrap(true);
        lblListFailureDetails = new QLabel;
        lblListFailureDetails->setObjectName("lblListFailureDetails");
        lblListFailureDetails->setWordWrap(true);
        lblListFailureDetails->setTextInteractionFlags(Qt::TextSelectableByMouse);
        btnRetry = new QPushButton("&Retry");
        btnRetry->setObjectName("btnRetry");
        // With auto-default off, neither button becomes the default button. Enter on them is
        // handled in eventFilter instead.
        btnRetry->setAutoDefault(false);
        btnProxySettings = new QPushButton("Proxy &Settings...");
        btnProxySettings->setObjectName("btnProxySettings");
        btnProxySettings->setAutoDefault(false);
        auto* ways = new QHBoxLayout;
        ways->addWidget(btnRetry);
        ways->addWidget(btnProxySettings);
        ways->addStretch();
        auto* failure = new QVBoxLayout(pnlListFailure);
        failure->setContentsMargins(0, 0, 0, 0);
        failure->addWidget(lblListFailure);
        failure->addWidget(lblListFailureDetails);
        failure->addSpacing(8);
        failure->addLayout(ways);
        pnlListFailure->hide();
        connect(btnRetry, &QPushButton::clicked, this, &TfrmVantrel::btnRetryClick);
        connect(btnProxySettings, &QPushButton::clicked, this, &TfrmVantrel::btnProxySettingsClick);

        auto* box = new QVBoxLayout(page);
        box->addWidget(lblDictListStatus);
        box->addWidget(pbDictionaryList);
        box->addWidget(pnlListFailure);
        box->addStretch();
    }
    {
        // Incomplete until at least one row is ticked; elvDictionariesChange keeps this up to
        // date.
        auto* page =
            newPage(wmiwpDictionaries, "wmiwpDictionaries", "Choose which dictionaries to download and install", false);
        elvDictionaries = new QTreeWidget;
        elvDictionaries->setObjectName("elvDictionaries");
        elvDictionaries->setRootIsDecorated(false);
        elvDictionaries->setAllColumnsShowFocus(true);
        // The last three columns are hidden below. They only store each row's description, URL and
        // file name for later use.
        elvDictionaries->setHeaderLabels({"Name", "Installed", "Size", "Description", "URL", "Filename"});
        elvDictionaries->headerItem()->setTextAlignment(colSize, Qt::AlignRight | Qt::AlignVCenter);
        // The widths of the original layout, widened where this font needs
        // more room; the name column takes what is left.
        const QFontMetrics fm = elvDictionaries->fontMetrics();
        elvDictionaries->setColumnWidth(colName, 340);
        // At least 75 pixels, or the width of the longest text plus 16 if this font needs more.
        elvDictionaries->setColumnWidth(colInstalled, std::max(75, fm.horizontalAdvance("Not Installed") + 16));
        elvDictionaries->setColumnWidth(colSize, std::max(75, fm.horizontalAdvance("999.9 MB") + 16));
        elvDictionaries->header()->setStretchLastSection(false);
        // With the last section no longer stretched, the name column takes whatever width the
        // fixed columns leave.
        elvDictionaries->header()->setSectionResizeMode(colName, QHeaderView::Stretch);
        for (int c : {colDescription, colURL, colFilename}) elvDictionaries->setColumnHidden(c, true);
        elvDictionaries->setSortingEnabled(true);
        elvDictionaries->sortByColumn(colName, Qt::AscendingOrder);
        lblDescription = new QLabel;
        lblDescription->setObjectName("lblDescription");
        lblDescription->setWordWrap(true);
        // Two lines are kept free so the page does not jump when a longer description appears.
        lblDescription->setMinimumHeight(lblDescription->fontMetrics().lineSpacing() * 2);
        lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* box = new QVBoxLayout(page);
        box->addWidget(elvDictionaries, 1);
        box->addWidget(lblDescription);
        // A tick changes completeness and a new selection changes the description, so both signals
        // run the same handler.
        connect(elvDictionaries, &QTreeWidget::itemChanged, this, &TfrmVantrel::elvDictionariesChange);
        connect(elvDictionaries, &QTreeWidget::itemSelectionChanged, this, &TfrmVantrel::elvDictionariesChange);
    }
    {
        // Incomplete until downloadNextDictionary runs out of rows.
        auto* page = newPage(wmiwpDownload, "wmiwpDownload", "Downloading and installing dictionaries", false);
        lblDictStatus = new QLabel("Connecting...");
        lblDictStatus->setObjectName("lblDictStatus");
        pbDownload = new QProgressBar;
        pbDownload->setObjectName("pbDownload");
        pbDownload->setRange(0, 100);
        pbDownload->setValue(0);
        pbDownload->setTextVisible(false);
        auto* box = new QVBoxLayout(page);
        box->addWidget(lblDictStatus);
        box->addWidget(pbDownload);
        box->addStretch();
    }
    {
        auto* page = newPage(wmiwpFinished, "wmiwpFinished", "Finished");
        auto* intro = new QLabel("The following actions were completed:");
        intro->setObjectName("lblFinishedIntro");
        // Kept so showFinishedState can change the wording after a failed run.
        lblFinishedIntro = intro;
        moLog = new QPlainTextEdit;
        moLog->setObjectName("moLog");
        moLog->setReadOnly(true);
        auto* note = new QLabel(
            "To begin using a new dictionary, go to the Spelling Options dialog and select the dictionary. "
            "We suggest using only one language at a time, so select only the language in current use.\n\n"
            "For more information, see the help topic 'Additional Dictionaries'.");
        note->setObjectName("lblNote");
        note->setWordWrap(true);
        lblNote = note;
        auto* box = new QVBoxLayout(page);
        box->addWidget(intro);
        box->addWidget(moLog, 1);
        box->addWidget(note);
    }
}

// Built again on each call from the current download-server setting.
QString TfrmVantrel::listUrl() const {
    return QString::fromStdString(scrivona::dictionaryListUrl(scrivona::downloadServer()));
}

// Returns -1 on Finished, which ends the wizard. Connecting leads straight to Finished only while
// jumpToFinished_ is set, and tmrErrorTimer sets it just for its own next() call.
int TfrmVantrel::nextId() const {
    switch (currentId()) {
        case wmiwpWelcome: return wmiwpProxySettings;
        case wmiwpProxySettings: return wmiwpConnecting;
        case wmiwpConnecting: return jumpToFinished_ ? wmiwpFinished : wmiwpDictionaries;
        case wmiwpDictionaries: return wmiwpDownload;
        case wmiwpDownload: return wmiwpFinished;
        default: return -1;
    }
}

// Each forward entry to Connecting starts the list download over. Each forward entry to Download
// works from the rows ticked at that moment.
void TfrmVantrel::initializePage(int id) {
    // Called only going forward, as the two automatic pages need.
    if (id == wmiwpConnecting) {
        startListDownload();
    } else if (id == wmiwpDownload) {
        startDictionaryDownloads();
    } else if (id == wmiwpFinished) {
        showFinishedState();
    }
    QWizard::initializePage(id);
}

void TfrmVantrel::showFinishedState() {
    // "Finished" and the list of completed actions only when something was
    // installed; otherwise the page says that nothing was.
    const bool done = installedCount_ > 0;
    pages_[wmiwpFinished]->setSubTitle(done ? "Finished" : "No dictionary was installed");
    lblFinishedIntro->setText(done ? "The following actions were completed:" : "The following problem occurred:");
    lblNote->setVisible(done);
}

void TfrmVantrel::pageChanged(int id) {
    // Clearing it on every page change keeps a later ordinary next() from taking the shortcut to
    // Finished.
    jumpToFinished_ = false;
    // Back works on Connecting only after the list has failed. It never works on Download, where
    // Close is off too, so a running install cannot be left halfway.
    btnBack->setEnabled(id == wmiwpProxySettings || id == wmiwpDictionaries || id == wmiwpFinished ||
                        (id == wmiwpConnecting && listFailed_));
    btnBack->setVisible(id != wmiwpWelcome);
    button(QWizard::CancelButton)->setEnabled(id != wmiwpDownload);
    // Completeness and the description are worked out again on each arrival, because the rows may
    // have changed while the page was away.
    if (id == wmiwpDictionaries) elvDictionariesChange();
}

void TfrmVantrel::btnBackClick() {
    // back() follows the wizard's visited history. The loops also stop when only the start page is
    // left, so they cannot run past it.
    const int id = currentId();
    if (id == wmiwpProxySettings || id == wmiwpConnecting) {
        back();
    } else if (id == wmiwpDictionaries) {
        // Skips the Connecting page, which is entered only going forward.
        while (currentId() != wmiwpProxySettings && visitedIds().size() > 1) back();
    } else if (id == wmiwpFinished) {
        // To the Dictionaries page, with the rows as they were ticked. The
        // Finished page follows only the Download page, so it was shown.
        while (currentId() != wmiwpDictionaries && visitedIds().size() > 1) back();
    }
}

// Installed on the whole application, so it sees keys before the focused widget. It acts only on a
// plain Return or Enter in this window.
bool TfrmVantrel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* widget = qobject_cast<QWidget*>(watched);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && widget && widget->window() == this &&
            key->modifiers() == Qt::NoModifier) {
            // On the failure page Next is off; Enter presses the focused way on.
            if (watched == btnRetry || watched == btnProxySettings) {
                // The key is consumed, so the button fires once and the wizard's Next logic is
                // skipped.
                static_cast<QPushButton*>(watched)->click();
                return true;
            }
            QAbstractButton* nextButton = button(QWizard::NextButton);
            // Enter is consumed even when Next is off or hidden, as on the Finished page, so it
            // then does nothing at all.
            if (nextButton->isVisible() && nextButton->isEnabled()) next();
            return true;
        }
    }
    return QWizard::eventFilter(watched, event);
}

void TfrmVantrel::done(int result) {
    // Runs for Close, Finish and Escape alike. Stopping the timers keeps an advance that is still
    // pending from calling next() after the wizard has closed.
    abortTransfer();
    tmrAdvance->stop();
    tmrError->stop();
    QWizard::done(result);
}

void TfrmVantrel::rbProxyClick() {
    // Connected to both radio buttons, so the fields follow whichever one was clicked.
    const bool proxy = rbProxy->isChecked();
    edProxy->setEnabled(proxy);
    edPort->setEnabled(proxy);
    edProxy->setFocus();
}

void TfrmVantrel::elvDictionariesChange() {
    // The description is cleared only when rows exist. That leaves the "no new dictionaries" text
    // from fillDictionaryList in place when the list is empty.
    if (QTreeWidgetItem* row = elvDictionaries->currentItem())
        lblDescription->setText(row->text(colDescription));
    else if (elvDictionaries->topLevelItemCount() > 0)
        lblDescription->clear();
    bool ticked = false;
    // Stops at the first ticked row; one is enough to allow Next.
    for (int i = 0; i < elvDictionaries->topLevelItemCount() && !ticked; ++i)
        ticked = elvDictionaries->topLevelItem(i)->checkState(colName) == Qt::Checked;
    pages_[wmiwpDictionaries]->setComplete(ticked);
}

void TfrmVantrel::tmrAdvanceTimer() {
    // Moves on only from the page that armed the timer. advanceFrom_ is reset either way, so a
    // stale timeout never moves the wizard.
    if (currentId() == advanceFrom_) next();
    advanceFrom_ = -1;
}

void TfrmVantrel::tmrErrorTimer() {
    if (currentId() == errorFrom_) {
        // The flag makes nextId() send Connecting to Finished. From Download, nextId() already
        // leads to Finished.
        jumpToFinished_ = true;
        next();
        jumpToFinished_ = false;
    }
    errorFrom_ = -1;
}

// Swaps the progress display for the failure panel. listFailed_ lets pageChanged keep Back enabled
// here, and focus goes to Retry so Enter retries through eventFilter.
void TfrmVantrel::showListFailure(const QString& reason, const QString& details) {
    listFailed_ = true;
    pages_[wmiwpConnecting]->setSubTitle("The list of dictionaries could not be downloaded");
    lblDictListStatus->hide();
    pbDictionaryList->hide();
    lblListFailure->setText(reason);
    lblListFailureDetails->setText("Details: " + details);
    pnlListFailure->show();
    btnBack->setEnabled(true);
    btnRetry->setFocus();
}

void TfrmVantrel::hideListFailure() {
    listFailed_ = false;
    pages_[wmiwpConnecting]->setSubTitle("Downloading list of dictionaries");
    pnlListFailure->hide();
    lblDictListStatus->show();
    pbDictionaryList->show();
    // Back is turned off only while this page is showing. Called from other pages, it just resets
    // the panel.
    if (currentId() == wmiwpConnecting) btnBack->setEnabled(false);
}

void TfrmVantrel::btnRetryClick() {
    if (currentId() == wmiwpConnecting) startListDownload();
}

void TfrmVantrel::btnProxySettingsClick() {
    if (currentId() != wmiwpConnecting) return;
    // back() returns to the proxy page, which is the page before Connecting in the history. Focus
    // then goes to the control the user most likely needs to change.
    back();
    if (rbProxy->isChecked())
        edProxy->setFocus();
    else
        rbProxy->setFocus();
}

// The log line is what the Finished page shows. The jump itself waits for tmrError, so the current
// transfer handler can return first.
void TfrmVantrel::failWith(const QString& logLine) {
    moLog->appendPlainText(logLine);
    errorFrom_ = currentId();
    tmrError->start();
}

// --- HTTP ---------------------------------------------------------------

bool TfrmVantrel::applyProxy(QString& error) {
    if (!rbProxy->isChecked()) {
        // NoProxy is set explicitly, so any application-wide default proxy is not used either.
        IdHTTP1->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return true;
    }
    const QString host = edProxy->text().trimmed();
    bool ok = false;
    // toUInt fails on "abc" or "-1", which leaves ok false. "0" and "70000" parse but are refused
    // below; surrounding spaces are trimmed first.
    const uint port = edPort->text().trimmed().toUInt(&ok);
    if (host.isEmpty()) {
        error = "No proxy server is given.";
        return false;
    }
    if (!ok || port == 0 || port > 65535) {
        error = "The proxy port \"" + edPort->text() + "\" is not a number from 1 to 65535.";
        return false;
    }
    // Applied again before each request, so a Retry picks up changes made on the proxy page.
    IdHTTP1->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host, static_cast<quint16>(port)));
    return true;
}

QNetworkReply* TfrmVantrel::httpGet(const QString& address, QString& error) {
    // StrictMode makes an address with stray characters or bad percent-escapes invalid, rather
    // than quietly corrected.
    const QUrl url(address, QUrl::StrictMode);
    // Only web addresses: an address from the list must not reach local files.
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") || url.host().isEmpty()) {
        error = "\"" + address + "\" is not an http or https address.";
        return nullptr;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/html");
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader, "Mozilla/3.0 (compatible; Indy Library)");
    // Cookies are neither sent nor stored, the cache is bypassed, and a timeout of 0 turns off
    // Qt's transfer timeout.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(0);
    QNetworkReply* reply = IdHTTP1->get(request);
    connectReply(reply);
    return reply;
}

void TfrmVantrel::connectReply(QNetworkReply* reply) {
    // All per-transfer state is reset here. Every handler checks sender() against reply_, so late
    // signals from an aborted reply are ignored.
    reply_ = reply;
    abortReason_.clear();
    abortPlain_.clear();
    expected_ = 0;
    received_ = 0;
    lastWorkCount_ = 0;
    connect(reply, &QNetworkReply::metaDataChanged, this, &TfrmVantrel::IdHTTP1WorkBegin);
    connect(reply, &QNetworkReply::downloadProgress, this, &TfrmVantrel::IdHTTP1Work);
    connect(reply, &QNetworkReply::readyRead, this, &TfrmVantrel::IdHTTP1Data);
    connect(reply, &QNetworkReply::finished, this, &TfrmVantrel::IdHTTP1Finished);
}

void TfrmVantrel::abortTransfer() {
    if (QNetworkReply* reply = reply_) {
        // reply_ is cleared and the reply disconnected before abort(), so its signals no longer
        // reach this wizard. deleteLater lets abort be called from inside one of the reply's own
        // handlers.
        reply_ = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    // Dropping the temporary file here also discards a half-written archive.
    archive_.reset();
}

void TfrmVantrel::IdHTTP1WorkBegin() {
    if (sender() != reply_) return;
    bool ok = false;
    const qint64 length = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
    // A missing, unreadable or zero Content-Length leaves expected_ at 0. A progress range of 0..0
    // makes the list bar show a busy indicator rather than a fraction.
    expected_ = ok && length > 0 ? length : 0;
    if (mode_ == DownloadMode::List) {
        pbDictionaryList->setRange(0, clampToInt(expected_));
        pbDictionaryList->setValue(0);
    }
}

void TfrmVantrel::IdHTTP1Work(qint64 received, qint64 total) {
    if (sender() != reply_) return;
    // downloadProgress gives -1 for an unknown total. A known total is used only when the header
    // gave none.
    if (total > 0 && expected_ == 0) expected_ = total;
    // For example, 1,536,000 bytes of 3,072,000 reads " (1500 KB of 3000 KB)"; with no known
    // length the second figure is 0.
    const QString counts = QString(" (%1 KB of %2 KB)").arg(received / 1024).arg(expected_ / 1024);
    if (mode_ == DownloadMode::List) {
        lblDictListStatus->setText("Downloading dictionary list..." + counts);
        // Capped at the bar's maximum, so a server sending more than it announced cannot push the
        // value past the range.
        pbDictionaryList->setValue(clampToInt(std::min<qint64>(received, pbDictionaryList->maximum())));
    } else {
        lblDictStatus->setText("Downloading " + dictionaryName_ + " Dictionary..." + counts);
        // 100 steps a dictionary, taken in proportion to the bytes received.
        if (expected_ > 0) {
            // The steps are rounded to the nearest whole, so 1 byte of 200 gives (100 + 100) / 200
            // = 1. Failures end the run, so installedCount_ is the number of rows already done.
            // Halfway through the second of three rows gives 150 on a 0..300 bar.
            const qint64 steps = std::min<qint64>(100, (received * 100 + expected_ / 2) / expected_);
            pbDownload->setValue(installedCount_ * 100 + static_cast<int>(steps));
        }
    }
    lastWorkCount_ = received;
    lblDictStatus->setProperty("tag", lastWorkCount_);
}

void TfrmVantrel::IdHTTP1Data() {
    if (sender() != reply_) return;
    // readAll() takes whatever has arrived, so chunks of any size are added up in received_.
    const QByteArray data = reply_->readAll();
    received_ += data.size();
    if (mode_ == DownloadMode::List) {
        // 16 << 20 is 16,777,216 bytes. abortReason_ and abortPlain_ are set before abort(), and
        // IdHTTP1Finished reports them ahead of the cancel error that the abort leaves on the
        // reply.
        if (received_ > kMaxListSize) {
            abortReason_ = "The dictionary list is larger than " + QString::number(kMaxListSize >> 20) + " MB.";
            abortPlain_ = "The server " + serverName(reply_->url()) +
                          " sent far more than a list of dictionaries, so it is not one.";
            reply_->abort();
            return;
        }
        listData_ += data;
        return;
    }
    // An archive larger than anything it may unpack to is refused early.
    if (received_ > static_cast<qint64>(std::min<std::uint64_t>(limits_.maxTotalSize, INT64_MAX / 2)) + (1 << 20)) {
        abortReason_ = "The archive is larger than " + QString::number(limits_.maxTotalSize >> 20) + " MB.";
        reply_->abort();
        return;
    }
    // Keeps only the first 4 bytes for looksLikeZip. Chunks of 1 and then 10 bytes add 1 byte and
    // then 3.
    if (archiveHead_.size() < 4) archiveHead_ += data.left(4 - archiveHead_.size());
    // A short write aborts the transfer, with the file's own error text as the reason.
    if (archive_ && archive_->write(data) != data.size()) {
        abortReason_ = "Cannot write " + archive_->fileName() + ": " + archive_->errorString();
        reply_->abort();
    }
}

void TfrmVantrel::IdHTTP1Finished() {
    QNetworkReply* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != reply_) return;
    // Bytes that arrived after the last readyRead are read first, so the size checks and the data
    // stay complete.
    if (reply->bytesAvailable() > 0) IdHTTP1Data();
    // reply_ is cleared before anything else, so signals the reply may still send are ignored by
    // the other handlers.
    reply_ = nullptr;
    reply->deleteLater();

    // The first reason found wins: an abort reason, then a non-2xx status, then Qt's network
    // error, then a reply that carried no HTTP status. The status is checked before
    // reply->error(), so a 404 reads as "HTTP 404 Not Found" rather than as Qt's error string.
    QString error = abortReason_;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (error.isEmpty() && status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        error = QString("HTTP %1 %2")
                    .arg(status.toInt())
                    .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                    .trimmed();
    }
    if (error.isEmpty() && reply->error() != QNetworkReply::NoError) error = reply->errorString();
    if (error.isEmpty() && !status.isValid()) error = "The server sent no HTTP response.";
    // A 200 answer can still be a log-in page. For example, HTML with type text/html gives "The
    // server sent no zip archive but text/html."
    if (error.isEmpty() && mode_ == DownloadMode::Dictionary && !scrivona::looksLikeZip(archiveHead_.toStdString())) {
        const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        error = "The server sent no zip archive" + (type.isEmpty() ? QString() : " but " + type) + ".";
    }
    // Dictionary failures go to the log with the technical text only; the list page also needs the
    // plain reason picked below.
    if (mode_ != DownloadMode::List) {
        dictionaryDownloaded(error);
        return;
    }
    QString reason;
    if (!error.isEmpty()) {
        if (!abortPlain_.isEmpty())
            reason = abortPlain_;
        else if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
            reason = plainHttpFailure(status.toInt(), reply->url());
        else if (reply->error() != QNetworkReply::NoError)
            reason = plainNetworkFailure(reply->error(), reply->url(), IdHTTP1->proxy());
        else
            reason = "The server " + serverName(reply->url()) + " did not answer as a web server does.";
    }
    listDownloaded(error, reason);
}

// --- The list -------------------------------------------------------------

void TfrmVantrel::startListDownload() {
    // Serves both the first entry to the page and Retry, so every bit of list state and the table
    // are reset before the new request.
    abortTransfer();
    tmrAdvance->stop();
    hideListFailure();
    pages_[wmiwpConnecting]->setComplete(false);
    elvDictionaries->clear();
    lblDescription->clear();
    dictionaries_.Items.clear();
    listData_.clear();
    mode_ = DownloadMode::List;
    lblDictListStatus->setText("Downloading dictionary list...");
    pbDictionaryList->setRange(0, 100);
    pbDictionaryList->setValue(0);
    QString error;
    // Proxy and address problems found before any request still go through listDownloaded, so they
    // show on the same failure panel with Retry.
    if (!applyProxy(error)) {
        listDownloaded(error,
                       "The proxy settings are not complete. Correct them on the proxy page, or choose not "
                       "to use a proxy server.");
    } else if (!httpGet(listUrl(), error)) {
        listDownloaded(error, "The download server is set to " + listUrl() +
                                  ", which is not a web address. Correct the \"DownloadServer\" setting.");
    }
}

void TfrmVantrel::listDownloaded(const QString& failure, const QString& reason) {
    QString error = failure, plain = reason;
    // A page of the server's own (a portal's log-in page, a wrong address)
    // is not a list that happens to be empty.
    if (error.isEmpty() && !listData_.contains("<Dictionary-list")) {
        error = "The answer is not a dictionary list.";
        plain = "The server " + serverName(QUrl(listUrl())) +
                " sent something other than a list of dictionaries. Try again later; if this goes on, a network "
                "that asks you to log in first may be in the way.";
    }
    if (!error.isEmpty()) {
        listData_.clear();
        // The failure stays on this page, with Retry and the proxy page at
        // hand: nothing was done, so there is nothing to finish.
        showListFailure(plain, error);
        return;
    }
    // Parsed straight from the received bytes; the buffer is freed once the rows are built.
    dictionaries_.ReadFromXML(std::string_view(listData_.constData(), static_cast<std::size_t>(listData_.size())));
    listData_.clear();
    fillDictionaryList();
    // A busy range of 0..0 (no length known) is widened to 0..1, so the bar can show as full.
    if (pbDictionaryList->maximum() == 0) pbDictionaryList->setRange(0, 1);
    pbDictionaryList->setValue(pbDictionaryList->maximum());
    lblDictListStatus->setText("Done!");
    pages_[wmiwpConnecting]->setComplete(true);
    // Next is enabled, and the timer moves on by itself unless the user has already pressed Next.
    advanceFrom_ = wmiwpConnecting;
    tmrAdvance->start();
}

bool TfrmVantrel::isInstalled(const QString& filename) const {
    const std::string name = toPath(filename);
    for (const QString& folder : installedFolders_)
        if (scrivona::findFileNoCase(toPath(folder), name)) return true;
    return false;
}

void TfrmVantrel::fillDictionaryList() {
    // Blocking signals keeps each setText and setCheckState from running elvDictionariesChange.
    // Sorting is off while rows are added, so they stay put until one sort by name at the end.
    QSignalBlocker block(elvDictionaries);
    elvDictionaries->setSortingEnabled(false);
    elvDictionaries->clear();
    for (const auto& d : dictionaries_.Items) {
        auto* row = new TDictionaryRow(elvDictionaries);
        row->setText(colName, fromList(d.Name));
        // Worked out once, when the list is filled; dictionaryDownloaded updates the row after a
        // successful install.
        row->setText(colInstalled, isInstalled(fromList(d.Filename)) ? "Installed" : "Not Installed");
        row->setText(colSize, fromList(d.Size));
        row->setTextAlignment(colSize, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(colDescription, fromList(d.Description));
        row->setText(colURL, fromList(d.URL));
        row->setText(colFilename, fromList(d.Filename));
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(colName, Qt::Unchecked);
    }
    elvDictionaries->setSortingEnabled(true);
    elvDictionaries->sortByColumn(colName, Qt::AscendingOrder);
    block.unblock();
    if (elvDictionaries->topLevelItemCount() == 0) {
        lblDescription->setText("There are no new dictionaries available.");
    } else {
        // Selecting the first row makes its description show at once.
        elvDictionaries->setCurrentItem(elvDictionaries->topLevelItem(0));
    }
    elvDictionariesChange();
}

// --- The dictionaries -----------------------------------------------------

void TfrmVantrel::startDictionaryDownloads() {
    pages_[wmiwpDownload]->setComplete(false);
    mode_ = DownloadMode::Dictionary;
    pendingRows_.clear();
    // Rows are taken in their current sorted order, which is also the download order.
    for (int i = 0; i < elvDictionaries->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = elvDictionaries->topLevelItem(i);
        if (row->checkState(colName) == Qt::Checked) pendingRows_ << row;
    }
    installedCount_ = 0;
    // 100 steps per dictionary, and at least 1, so the range is never empty.
    pbDownload->setRange(0, std::max(1, 100 * static_cast<int>(pendingRows_.size())));
    pbDownload->setValue(0);
    downloadNextDictionary();
}

void TfrmVantrel::downloadNextDictionary() {
    // The list runs as a chain: each successful install calls back into this method for the next
    // row, and an empty queue ends the run.
    if (pendingRows_.isEmpty()) {
        pages_[wmiwpDownload]->setComplete(true);
        pbDownload->setValue(pbDownload->maximum());
        lblDictStatus->setText("Download complete.");
        advanceFrom_ = wmiwpDownload;
        tmrAdvance->start();
        return;
    }
    dictionaryRow_ = pendingRows_.takeFirst();
    dictionaryName_ = dictionaryRow_->text(colName);
    lblDictStatus->setText("Downloading " + dictionaryName_ + "...");
    archiveHead_.clear();
    QString error;
    // The archive goes to a temporary file beside the install folder, never
    // to a name taken from the list.
    archive_ = std::make_unique<QTemporaryFile>(QDir(installFolder_).filePath(".vantrel-download-XXXXXX.zip"));
    if (!archive_->open()) {
        error = "Cannot create a temporary file in " + installFolder_ + ": " + archive_->errorString();
    } else if (applyProxy(error)) {
        httpGet(dictionaryRow_->text(colURL), error);
    }
    // Failures found before any request end the run through the same path as a failed transfer.
    if (!error.isEmpty()) dictionaryDownloaded(error);
}

void TfrmVantrel::dictionaryDownloaded(const QString& downloadError) {
    const QString failure = "Error downloading " + dictionaryName_ + " Dictionary: ";
    QString error = downloadError;
    // Flushed so installArchive, which opens the file by name, sees every byte written.
    if (error.isEmpty() && !archive_->flush()) error = "Cannot write " + archive_->fileName() + ".";
    if (!error.isEmpty()) {
        // Dropping the QTemporaryFile removes the partial archive; the remaining rows are not
        // tried.
        archive_.reset();
        failWith(failure + error);
        return;
    }

    lblDictStatus->setText("Extracting " + dictionaryName_ + " Dictionary...");
    // repaint() draws the new text right away, since installArchive runs on this thread and no
    // events are handled until it returns.
    lblDictStatus->repaint();
    lastWorkCount_ = 0;
    const scrivona::InstallReport report =
        scrivona::installArchive(toPath(archive_->fileName()), toPath(installFolder_), limits_);
    archive_.reset();
    // Entries that installArchive skipped are logged one by one, even when the install as a whole
    // succeeds.
    for (const auto& raw : report.skipped)
        moLog->appendPlainText("Skipped \"" + QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size())) +
                               "\" in the " + dictionaryName_ + " Dictionary archive: it is not a plain file name.");
    if (!report.ok) {
        // A failed install also stops the remaining rows, as a failed download does.
        failWith(failure + QString::fromStdString(report.error));
        return;
    }
    moLog->appendPlainText(dictionaryName_ + " Dictionary installed.");
    dictionaryRow_->setText(colInstalled, "Installed");
    ++installedCount_;
    // Sets the bar to the exact boundary, in case the last progress report rounded short.
    pbDownload->setValue(installedCount_ * 100);
    downloadNextDictionary();
}

}  // namespace scrivona
