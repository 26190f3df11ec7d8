// The search behind Find in Files: a worker thread runs the search engine over
// open documents' texts or the files of a folder tree (read through memory
// mapping) and hands the matches to the user-interface thread in batches, a
// few dozen times a second at most. Stop, or a new search, ends a running one
// promptly: the worker checks its stop flag at every match and every file,
// and batches of an ended search are dropped on arrival.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "editor/search/SearchFile.h"

namespace scrivona {

// A text to search that is not read from disk: an open document.
struct TFindDocument {
    QString Display;   // what the results tree shows for it
    QString Path;      // the document's path ("untitled" when it has none)
    QString Id;        // the tab page's hint
    std::string Text;  // the text, every line followed by its line break
};

enum class TFindScope { CurrentFile = 0, OpenFiles = 1, Folders = 2 };

struct TFindQuery {
    std::string Pattern;
    TSearchOptions Options;
    bool AnsiCompatible = false;
    // Documents to search (scopes 0 and 1), in order.
    std::vector<TFindDocument> Documents;
    // Scope 2: the folder, its masks ("," or ";" between them) and whether
    // subfolders are walked.
    bool SearchFolder = false;
    QString Folder;
    QString Masks = QStringLiteral("*.*");
    bool Recursive = true;
};

struct TFoundLine {
    std::size_t Line = 0, First = 0, Last = 0;  // from 1; First/Last are byte positions in the line
    std::string Text;                           // the line as compared
};

struct TFoundTarget {
    QString Display, Path, Id;
    std::vector<TFoundLine> Lines;
};

struct TFindSummary {
    std::size_t FilesSearched = 0;
    std::size_t BinarySkipped = 0;
    std::size_t UnreadableSkipped = 0;
    bool Stopped = false;
    QString Error;  // a pattern that does not compile
};

// The masks of a mask list, blanks around each removed, empty ones dropped.
std::vector<QString> splitMasks(const QString& masks);
// Whether a file name matches one of the masks ("*.*" matches every name).
bool matchesMask(const std::string& name, const std::vector<std::string>& masks);

class TFindInFilesSearch : public QObject {
    Q_OBJECT
public:
    explicit TFindInFilesSearch(QObject* parent = nullptr);
    ~TFindInFilesSearch() override;

    // Starts a search; a running one is stopped first and its late results dropped.
    void Start(TFindQuery query);
    // Asks the running search to end; Finished follows with Stopped set.
    void Stop();
    bool Running() const { return running_; }

signals:
    void Found(const std::vector<TFoundTarget>& batch);
    void Searching(const QString& display);
    void Finished(const TFindSummary& summary);

private:
    struct Run;
    void deliver(const std::shared_ptr<Run>& run, std::vector<TFoundTarget> batch, QString current, bool last,
                 TFindSummary summary);
    std::shared_ptr<Run> current_;
    std::vector<std::shared_ptr<Run>> retired_;  // stopped runs, joined when they end or at destruction
    bool running_ = false;
};

}  // namespace scrivona

Q_DECLARE_METATYPE(scrivona::TFindSummary)
