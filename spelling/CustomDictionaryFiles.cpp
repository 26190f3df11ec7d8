/*
 * Implements the file-system helpers of the user dictionaries. These are a whole-file replacement
 * through a hidden temporary file in the same folder that is flushed and renamed over the target,
 * a rename that never overwrites, a creation probe, folder creation, and a folder lock built on
 * flock. openTemp supplies the temporary files for both replaceFile and canCreateFile; their names
 * carry the process id and a per-process counter, so writers in one folder do not pick the same
 * name. replaceFile calls SaveStageHook at three points, so a test can end the process in the
 * middle of a save.
 */
#include "CustomDictionaryFiles.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace scrivona::customdict {

namespace {

// Atomic, so threads of this process that save at the same moment still draw distinct counter
// values.
std::atomic<unsigned> tempCounter{0};

// A name for a temporary file in `folder` that no dictionary listing picks up
// (hidden, and not ending in ".qxu").
std::string tempName(const std::string& folder, const std::string& base) {
    // A base over 200 bytes is replaced by a fixed stem, which keeps the dot, the stem and the
    // pid-counter suffix short enough for one file name.
    const std::string stem = base.size() > 200 ? std::string("qxu") : base;
    // Root is special-cased so the result is "/.x" and not "//.x". Example: folder "/home/u" and
    // base "a.qxu" give "/home/u/.a.qxu.tmp-<pid>-0".
    return (folder == "/" ? std::string() : folder) + "/." + stem + ".tmp-" + std::to_string(::getpid()) + "-" +
           std::to_string(tempCounter.fetch_add(1));
}

// O_EXCL makes creation fail instead of opening an existing file, so only EEXIST moves on to the
// next counter value. Success or any other error returns at once, and 100 collisions give -1;
// `name` holds the last name tried.
int openTemp(const std::string& folder, const std::string& base, std::string& name, mode_t mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = tempName(folder, base);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// write may store fewer bytes than asked, so the loop resumes at `done`. EINTR retries, any other
// error fails, and an empty span returns true without writing.
bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Flushes the folder's entries so that a finished rename persists, not only the file's data.
// Failures here are ignored; the caller has already succeeded.
void syncFolder(const std::string& folder) {
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    ::fsync(dfd);
    ::close(dfd);
}

}  // namespace

// Example: "a/b/c.qxu" gives "a/b", "c.qxu" gives "." and "/c.qxu" gives "/".
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string namePart(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// lstat only tells whether `path` itself is a link; realpath then resolves the whole chain. When
// it fails, for example on a dangling link, the path is returned as given.
std::string saveTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string target(real);
    std::free(real);
    return target;
}

// mkdir runs on each prefix that ends before a slash and on the whole path, and its failures
// (mostly parts that already exist) are ignored; only the final stat decides. Example "/a/b":
// mkdir "/a", then "/a/b"; the bare root is never passed to mkdir.
bool makeDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::string cur;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if ((i == path.size() || path[i] == '/') && !cur.empty()) ::mkdir(cur.c_str(), 0777);
        if (i < path.size()) cur += path[i];
    }
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool canCreateFile(const std::string& path) {
    const std::string name = namePart(path);
    // NAME_MAX limits a single path component, and "." and ".." always name folders, never a new
    // file.
    if (name.empty() || name == "." || name == ".." || name.size() > NAME_MAX) return false;
    const std::string folder = folderOf(path);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    // Probe with a hidden name of our own: creating `path` itself would show
    // an empty file there to any program opening it at that moment.
    std::string probe;
    // An exclusive create of a hidden name shows that the folder takes new files; the probe is
    // removed at once.
    const int fd = openTemp(folder, "qxu-probe", probe, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

void (*SaveStageHook)(SaveStage stage) = nullptr;

bool replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, struct stat* written) {
    const std::string target = saveTarget(path);
    const std::string folder = folderOf(target);
    struct stat old {};
    // The old file's mode is read first so the new file can keep its permission bits; without an
    // old file, the temporary keeps 0666 less the umask.
    const bool hadOld = ::stat(target.c_str(), &old) == 0;

    std::string temp;
    const int fd = openTemp(folder, namePart(target), temp, 0666);
    if (fd < 0) return false;
    bool ok = true;
    if (hadOld) ::fchmod(fd, old.st_mode & 07777);
    // The write is split in two only so that the HalfWritten hook fires with part of the bytes in
    // the temporary file.
    const std::size_t half = bytes.size() / 2;
    ok = writeAll(fd, bytes.first(half));
    if (ok && SaveStageHook) SaveStageHook(SaveStage::HalfWritten);
    // fsync comes before the rename, so the target name never points at data that has not reached
    // the disk.
    ok = ok && writeAll(fd, bytes.subspan(half)) && ::fsync(fd) == 0;
    struct stat st {};
    // fstat on the open descriptor describes exactly the file about to be renamed; this is the
    // status `written` receives.
    if (ok) ok = ::fstat(fd, &st) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok && SaveStageHook) SaveStageHook(SaveStage::BeforeRename);
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    // Every failure ends here before or at the rename, so the target keeps its old content and
    // only the temporary file is removed.
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    if (SaveStageHook) SaveStageHook(SaveStage::Renamed);
    syncFolder(folder);
    if (written) *written = st;
    return true;
}

// RENAME_NOREPLACE refuses atomically when `to` exists. EINVAL or ENOSYS means the flag is not
// supported there, so the code falls back to link and unlink; any other error, EEXIST included,
// fails.
bool renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a hard link fails when `to` exists.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

// flock is polled without blocking every 2 ms until `timeoutMs` has passed, so the wait is
// bounded.
FolderLock::FolderLock(const std::string& folder, int timeoutMs) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        // The constructor returns early and held_ stays false, so it is up to the caller to decide
        // whether to go on without the lock.
        if (errno != EWOULDBLOCK && errno != EINTR) return;  // no locking here (some network file systems)
        if (std::chrono::steady_clock::now() >= deadline) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// flock locks belong to the open file description, and this descriptor is the only one opened for
// it.
FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace scrivona::customdict
