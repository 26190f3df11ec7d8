// TfrmFindInFiles: the results window of Find in Files. A top-level window
// with the search commands, the results tree (grouped by file, one row per
// match) and a status bar. The search runs on a worker thread; the window
// stays usable and Stop ends it. The editor it serves is reached through
// TFindInFilesHost, so the window knows nothing of the editor's classes.
#pragma once

#include <QMainWindow>

#include <functional>
#include <vector>

#include "editor/findinfiles/FindInFilesDialog.h"
#include "editor/findinfiles/FindInFilesSearch.h"
#include "editor/findinfiles/FindResultsModel.h"

class QAction;
class QLabel;
class QTreeView;

namespace scrivona {

class SettingsStore;

struct TFindInFilesHost {
    // The open documents in tab order: Display is the tab caption, Text the
    // current (unsaved) text.
    std::function<std::vector<TFindDocument>()> OpenDocuments;
    // The active document's tab index, -1 when none is open.
    std::function<int()> ActiveIndex;
    // Activates the document whose tab page hint is `id`; false when none has it.
    std::function<bool(const QString& id)> ActivateDocument;
    // Opens (or activates) the file; false when it could not be opened.
    std::function<bool(const QString& path)> OpenFile;
    // Gives the active document's tab page the hint `id`.
    std::function<void(const QString& id)> SetActiveId;
    // Selects in the active document the bytes first..last (from 1) of the
    // line, brings the editor's window to the front and focuses the editor.
    std::function<void(int line, int first, int last)> SelectMatch;
    // The file masks of every highlighting scheme.
    std::function<QStringList()> SchemeMasks;
    std::function<QFont()> EditorFont;
    std::function<bool(QWidget*, const QString& text)> WarnYesNo;
    std::function<void(QWidget*, const QString& text)> Error;
};

class TfrmFindInFiles : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* kRegistryKey = "Software\\Morvane\\Penwick";
    static constexpr const char* kSection = "Find In Files";

    TfrmFindInFiles(SettingsStore& store, TFindInFilesHost host, QWidget* parent = nullptr);
    ~TfrmFindInFiles() override;

    // "&Find...": the options dialog, then a search when it ends with "&Find".
    void ShowFindDialog();
    // A search with the current settings.
    void Refresh();
    void Stop();

    TFindInFilesSettings& Settings() { return settings_; }
    TFindResultsModel* Results() { return model_; }
    QTreeView* ResultsTree() const { return tree_; }
    bool Searching() const { return search_.Running(); }
    // The last search's summary.
    const TFindSummary& Summary() const { return summary_; }
    QString StatusText() const;

    // Double click on a match: its document brought to the match.
    void OpenMatch(const QModelIndex& index);

signals:
    void SearchFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void readSettings();
    void writeSettings();
    void finished(const TFindSummary& summary);
    void setSearching(bool on);

    SettingsStore& store_;
    TFindInFilesHost host_;
    TFindInFilesSettings settings_;
    TFindInFilesSearch search_;
    TFindSummary summary_;
    TFindResultsModel* model_;
    QTreeView* tree_;
    QLabel* status_;
    QAction *find_, *refresh_, *stop_, *close_, *expandAll_, *collapseAll_;
    bool written_ = false;
};

}  // namespace scrivona
