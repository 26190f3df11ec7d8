// Vantrel: the wizard that downloads the dictionary list from the download
// server, lets the user tick dictionaries, and downloads and installs them.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWizard>

#include <memory>

#include "updater/list/DictionaryList.h"
#include "updater/list/ZipArchive.h"

class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTemporaryFile;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace scrivona {

class TVantrelPage;

class TfrmVantrel : public QWizard {
    Q_OBJECT

public:
    enum PageId { wmiwpWelcome, wmiwpProxySettings, wmiwpConnecting, wmiwpDictionaries, wmiwpDownload, wmiwpFinished };
    // Columns of elvDictionaries: the caption and its five sub-items.
    enum Column { colName, colInstalled, colSize, colDescription, colURL, colFilename };

    // Dictionaries are installed into the program folder when it is writable,
    // else into the per-user dictionary folder; a row is "Installed" when its
    // file lies in either.
    explicit TfrmVantrel(QWidget* parent = nullptr);
    // Installs into `installFolder` (created when missing) and looks only
    // there for installed dictionaries.
    explicit TfrmVantrel(const QString& installFolder, QWidget* parent = nullptr);
    ~TfrmVantrel() override;

    QString installFolder() const { return installFolder_; }
    // The address of the dictionary list on the download server.
    QString listUrl() const;
    void setExtractLimits(const scrivona::ExtractLimits& limits) { limits_ = limits; }
    const scrivona::TDictionaryCollection& dictionaries() const { return dictionaries_; }

    int nextId() const override;

protected:
    void initializePage(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    enum class DownloadMode { List, Dictionary };

    void createPages();
    void rbProxyClick();
    void elvDictionariesChange();
    void btnBackClick();
    void pageChanged(int id);
    void tmrAdvanceTimer();
    void tmrErrorTimer();

    bool applyProxy(QString& error);
    QNetworkReply* httpGet(const QString& address, QString& error);
    void connectReply(QNetworkReply* reply);
    void IdHTTP1WorkBegin();
    void IdHTTP1Work(qint64 received, qint64 total);
    void IdHTTP1Data();
    void IdHTTP1Finished();
    void abortTransfer();
    void failWith(const QString& logLine);
    void showListFailure(const QString& reason, const QString& details);
    void hideListFailure();
    void btnRetryClick();
    void btnProxySettingsClick();
    void showFinishedState();

    void startListDownload();
    void listDownloaded(const QString& error, const QString& reason);
    void fillDictionaryList();
    bool isInstalled(const QString& filename) const;

    void startDictionaryDownloads();
    void downloadNextDictionary();
    void dictionaryDownloaded(const QString& error);

    QString installFolder_;
    QStringList installedFolders_;
    scrivona::ExtractLimits limits_;
    scrivona::TDictionaryCollection dictionaries_;

    // Pages and their controls, named as their objects are.
    TVantrelPage* pages_[6] = {};
    QRadioButton* rbNoProxy = nullptr;
    QRadioButton* rbProxy = nullptr;
    QLineEdit* edProxy = nullptr;
    QLineEdit* edPort = nullptr;
    QLabel* lblDictListStatus = nullptr;
    QProgressBar* pbDictionaryList = nullptr;
    QTreeWidget* elvDictionaries = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDictStatus = nullptr;
    QProgressBar* pbDownload = nullptr;
    QPlainTextEdit* moLog = nullptr;
    QLabel* lblFinishedIntro = nullptr;
    QLabel* lblNote = nullptr;
    // What a failed list download shows on the Connecting page.
    QWidget* pnlListFailure = nullptr;
    QLabel* lblListFailure = nullptr;
    QLabel* lblListFailureDetails = nullptr;
    QPushButton* btnRetry = nullptr;
    QPushButton* btnProxySettings = nullptr;
    QPushButton* btnBack = nullptr;
    QTimer* tmrAdvance = nullptr;
    QTimer* tmrError = nullptr;
    QNetworkAccessManager* IdHTTP1 = nullptr;

    // The transfer in progress.
    QPointer<QNetworkReply> reply_;
    DownloadMode mode_ = DownloadMode::List;
    QString abortReason_;       // why the transfer was stopped by us
    QString abortPlain_;        // the same in plain words
    qint64 expected_ = 0;       // expected size of the current download, 0 when unknown
    qint64 lastWorkCount_ = 0;  // bytes at the previous progress event
    qint64 received_ = 0;
    QByteArray listData_;
    QByteArray archiveHead_;  // the first bytes of the archive, to recognise a zip
    std::unique_ptr<QTemporaryFile> archive_;
    QString dictionaryName_;  // the dictionary being downloaded
    QTreeWidgetItem* dictionaryRow_ = nullptr;
    QList<QTreeWidgetItem*> pendingRows_;
    int installedCount_ = 0;
    bool listFailed_ = false;

    // Where the one-shot timers were started: a timer that fires after the
    // user has moved on does nothing.
    int advanceFrom_ = -1;
    int errorFrom_ = -1;
    bool jumpToFinished_ = false;
};

}  // namespace scrivona
