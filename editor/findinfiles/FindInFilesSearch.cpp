/*
 * Runs Find in Files on a worker thread and passes its matches back to the owning object's thread.
 * Start makes a Run holding the stop flag, the done flag and the thread, which drives a Worker.
 * The Worker compiles the pattern, searches the query's documents and then, for the folder scope,
 * walks the tree. It gathers matched lines into batches handed to a delivery callback, which
 * queues each batch to the object's thread. There a batch is emitted only if its Run is still
 * current_. Stop and Start retire the current Run, whose thread is joined once done or in the
 * destructor.
 */
#include "editor/findinfiles/FindInFilesSearch.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QMetaObject>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>

#include "platform/core/MappedFile.h"

namespace scrivona {

// Splits on commas and semicolons and trims each part: "*.cpp; *.h,,  " gives "*.cpp" and "*.h"; a
// blank list gives none.
std::vector<QString> splitMasks(const QString& masks) {
    std::vector<QString> out;
    for (const QString& m : masks.split(QRegularExpression(QStringLiteral("[,;]")))) {
        const QString t = m.trimmed();
        if (!t.isEmpty()) out.push_back(t);
    }
    return out;
}

bool matchesMask(const std::string& name, const std::vector<std::string>& masks) {
    for (const std::string& m : masks) {
        // "*.*" names every file, with or without an extension.
        if (m == "*.*" || m == "*") return true;
        // FNM_PERIOD stops a wildcard from matching a leading dot, so "*.txt" skips ".notes.txt",
        // though "*" and "*.*" above match it. An empty mask list matches nothing, so a blank
        // Masks field searches no files.
        if (fnmatch(m.c_str(), name.c_str(), FNM_PERIOD) == 0) return true;
    }
    return false;
}

// Shared by the object and its thread. stop is set by Stop, Start or the destructor and polled by
// the worker. done is set by the thread once run returns, so Start can join it without waiting.
struct TFindInFilesSearch::Run {
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    std::thread thread;
};

namespace {

using Clock = std::chrono::steady_clock;
// A batch goes out once 40 ms have passed since the last one, at most 25 a second, or once 20000
// lines are pending. Both are checked only after a whole target, so one file can push a batch past
// that count.
constexpr auto kBatchInterval = std::chrono::milliseconds(40);
constexpr std::size_t kBatchLines = 20000;

// Everything the worker thread owns.
class Worker {
public:
    using Deliver = std::function<void(std::vector<TFoundTarget>, QString, bool, TFindSummary)>;
    Worker(TFindQuery query, std::atomic<bool>& stop, Deliver deliver)
        : query_(std::move(query)), stop_(stop), deliver_(std::move(deliver)) {}

    // A pattern that fails to compile ends the run with one empty final delivery carrying the
    // error. Otherwise documents are searched first, in order, then the folder tree; the final
    // delivery holds whatever is still batched.
    void run() {
        searcher_.Options() = query_.Options;
        searcher_.SetAnsiCompatible(query_.AnsiCompatible);
        try {
            searcher_.SetPattern(query_.Pattern);
        } catch (const ESearchError& e) {
            summary_.Error = QString::fromStdString(e.what());
            deliver_({}, {}, true, summary_);
            return;
        }
        searcher_.SetOnFound(
            [this](TSearcher& s, std::size_t line, std::string_view text, std::size_t first, std::size_t last) {
                // A target enters the batch only at its first match, so targets without matches
                // are never delivered. target_ is always the batch's last element and is cleared
                // after each target, so the push_back that may move the batch happens only while
                // it is null.
                if (!target_) {
                    batch_.push_back(TFoundTarget{display_, path_, id_, {}});
                    target_ = &batch_.back();
                }
                target_->Lines.push_back(TFoundLine{line, first, last, std::string(text)});
                ++pendingLines_;
                if (stop_.load(std::memory_order_relaxed)) s.Stop();
            });
        lastFlush_ = Clock::now();
        for (const TFindDocument& d : query_.Documents) {
            if (stopped()) break;
            begin(d.Display, d.Path, d.Id);
            search(d.Text);
        }
        if (query_.SearchFolder && !stopped()) {
            std::vector<std::string> masks;
            for (const QString& m : splitMasks(query_.Masks)) masks.push_back(QFile::encodeName(m).toStdString());
            std::string folder = QFile::encodeName(query_.Folder).toStdString();
            // A trailing slash lets paths be built as folder + name. An empty folder stays empty,
            // so opendir fails and the folder is counted unreadable.
            if (!folder.empty() && folder.back() != '/') folder += '/';
            walk(folder, masks);
        }
        summary_.Stopped = stopped();
        deliver_(std::move(batch_), {}, true, summary_);
    }

private:
    bool stopped() const { return stop_.load(std::memory_order_relaxed); }

    void begin(const QString& display, const QString& path, const QString& id) {
        display_ = display;
        path_ = path;
        id_ = id;
        target_ = nullptr;
    }

    void search(std::string_view text) {
        ++summary_.FilesSearched;
        searcher_.Reset();
        searcher_.Stream().Attach(text);
        try {
            searcher_.Execute();
        } catch (const std::exception&) {
            // A failure while scanning one target leaves the others to search.
        }
        target_ = nullptr;
        maybeFlush();
    }

    void maybeFlush() {
        const auto now = Clock::now();
        if (pendingLines_ >= kBatchLines || now - lastFlush_ >= kBatchInterval) {
            deliver_(std::move(batch_), display_, false, summary_);
            batch_.clear();
            pendingLines_ = 0;
            lastFlush_ = now;
        }
    }

    // Small files are read into one reused buffer; large ones are mapped, so
    // that a huge file costs no copy. A file is opened relative to its open
    // folder, and without waiting, so a pipe never blocks the search.
    void searchFile(int folder, const char* name, const std::string& path) {
        // Anything that fails to open or stat, or is not a regular file, is counted unreadable and
        // never read.
        const int fd = ::openat(folder, name, O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            if (fd >= 0) ::close(fd);
            ++summary_.UnreadableSkipped;
            return;
        }
        std::string_view bytes;
        MappedFile mapped;
        // 8 << 20 is 8,388,608 bytes; files at least that large are mapped through their full
        // path.
        constexpr off_t kMapFrom = 8 << 20;
        bool ok = true;
        if (st.st_size >= kMapFrom) {
            ok = mapped.open(path);
            if (ok) bytes = std::string_view(reinterpret_cast<const char*>(mapped.data()), mapped.size());
        } else {
            ok = readAll(fd);
            bytes = std::string_view(buffer_.data(), size_);
        }
        ::close(fd);
        if (!ok) {
            ++summary_.UnreadableSkipped;
            return;
        }
        // A zero byte marks a binary file, as grep decides.
        if (std::memchr(bytes.data(), 0, bytes.size())) {
            ++summary_.BinarySkipped;
            return;
        }
        const QString shown = QFile::decodeName(QByteArray::fromStdString(path));
        begin(shown, shown, QString());
        search(bytes);
    }

    bool readAll(int fd) {
        size_ = 0;
        for (;;) {
            // At least 64 KiB is kept free before each read by growing to the larger of twice the
            // size and 1 MiB. An empty buffer grows to 1,048,576 bytes, and once under 65,536
            // remain free it becomes 2 MiB. An interrupted read retries; any other error fails the
            // file.
            if (buffer_.size() - size_ < 65536) buffer_.resize(std::max<std::size_t>(buffer_.size() * 2, 1 << 20));
            const ssize_t n = ::read(fd, buffer_.data() + size_, buffer_.size() - size_);
            if (n == 0) return true;
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            size_ += static_cast<std::size_t>(n);
        }
    }

    // Subfolders first (depth first, in name order), then the folder's files
    // that match a mask, each file once.
    void walk(const std::string& folder, const std::vector<std::string>& masks) {
        DIR* dir = opendir(folder.c_str());
        if (!dir) {
            ++summary_.UnreadableSkipped;
            return;
        }
        std::vector<std::string> folders, files;
        while (dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            unsigned char type = e->d_type;
            // Some filesystems leave the type unknown, so lstat fills it in. An entry it cannot
            // stat is skipped, and types other than folder, file or link become 0 and go to the
            // file list.
            if (type == DT_UNKNOWN) {
                struct stat st {};
                if (lstat((folder + name).c_str(), &st) != 0) continue;
                type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : S_ISLNK(st.st_mode) ? DT_LNK : 0;
            }
            // Symbolic links are not followed, as grep -r does: no loops, no file searched twice.
            if (type == DT_LNK) continue;
            if (type == DT_DIR)
                folders.push_back(name);
            else
                files.push_back(name);  // pipes and devices are listed to be counted, never opened
        }
        std::sort(folders.begin(), folders.end());
        std::sort(files.begin(), files.end());
        // The folder stays open while its subfolders are walked, so the walk holds one descriptor
        // per level, and its files are searched after them.
        if (query_.Recursive)
            for (const std::string& f : folders) {
                if (stopped()) break;
                walk(folder + f + '/', masks);
            }
        for (const std::string& f : files) {
            if (stopped()) break;
            if (matchesMask(f, masks)) searchFile(dirfd(dir), f.c_str(), folder + f);
        }
        closedir(dir);
    }

    TFindQuery query_;
    std::atomic<bool>& stop_;
    Deliver deliver_;
    TSearcher searcher_;
    TFindSummary summary_;
    std::vector<TFoundTarget> batch_;
    TFoundTarget* target_ = nullptr;
    std::size_t pendingLines_ = 0;
    Clock::time_point lastFlush_;
    QString display_, path_, id_;
    std::vector<char> buffer_;  // the text of a small file
    std::size_t size_ = 0;
};

}  // namespace

TFindInFilesSearch::TFindInFilesSearch(QObject* parent) : QObject(parent) {}

// Flags the current search and joins every thread. Destruction therefore waits until each worker
// sees its stop flag, at a match or between files, and returns.
TFindInFilesSearch::~TFindInFilesSearch() {
    if (current_) {
        current_->stop = true;
        retired_.push_back(current_);
    }
    for (auto& r : retired_)
        if (r->thread.joinable()) r->thread.join();
}

void TFindInFilesSearch::Start(TFindQuery query) {
    Stop();
    // Threads of earlier searches that have ended are joined here; one still
    // finishing its file stays in the list and is joined later.
    std::erase_if(retired_, [](const std::shared_ptr<Run>& r) {
        if (!r->done) return false;
        if (r->thread.joinable()) r->thread.join();
        return true;
    });
    auto run = std::make_shared<Run>();
    current_ = run;
    running_ = true;
    std::weak_ptr<Run> weak = run;
    // The thread keeps only a raw pointer to its Run. The Run stays alive because current_ or
    // retired_ holds it until the thread is joined.
    run->thread = std::thread([this, weak, query = std::move(query), raw = run.get()]() mutable {
        Worker worker(std::move(query), raw->stop,
                      [this, weak](std::vector<TFoundTarget> batch, QString current, bool last, TFindSummary summary) {
                          // The delivery is queued to this object's thread, so the signals and the
                          // shared members are touched only there.
                          QMetaObject::invokeMethod(
                              this,
                              [this, weak, batch = std::move(batch), current, last, summary]() mutable {
                                  const auto run = weak.lock();
                                  if (!run || run != current_) return;  // an ended search
                                  if (!batch.empty()) emit Found(batch);
                                  if (!last && !current.isEmpty()) emit Searching(current);
                                  // The last delivery moves the Run to retired_, where a later
                                  // Start or the destructor joins its thread.
                                  if (last) {
                                      running_ = false;
                                      current_.reset();
                                      retired_.push_back(run);
                                      emit Finished(summary);
                                  }
                              },
                              Qt::QueuedConnection);
                      });
        worker.run();
        // Set after run returns, so a Run marked done has a thread about to exit, and joining it
        // in Start does not wait on a search.
        raw->done = true;
    });
}

// Does nothing when no search runs. The Finished sent here has zero counts and Stopped set; the
// worker's own summary is later dropped because its Run is no longer current.
void TFindInFilesSearch::Stop() {
    if (!current_) return;
    current_->stop = true;
    // The worker's last batch arrives and is dropped; the caller learns of the
    // end at once.
    auto run = current_;
    current_.reset();
    retired_.push_back(run);
    running_ = false;
    TFindSummary summary;
    summary.Stopped = true;
    emit Finished(summary);
}

}  // namespace scrivona
