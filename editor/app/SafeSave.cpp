/*
 * Saves bytes to a path by writing a hidden temporary file next to the resolved target, giving it
 * the old file's mode and owner, flushing it and renaming it over the target, and then flushing
 * the folder. A target owned by another user, when the process is not root, is truncated and
 * rewritten through its existing inode instead. A process-wide hook, asked before the create,
 * write, sync and rename steps, can make any of them fail with a chosen errno. Every failure comes
 * back as a TSaveResult that holds the errno and a readable message.
 */
#include "editor/app/SafeSave.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scrivona {

namespace {

// A function-local static, so the hook exists on first use whatever the static initialization
// order; it stays empty until a test sets one.
std::function<int(std::string_view)>& faultHook() {
    static std::function<int(std::string_view)> hook;
    return hook;
}

// Returns the errno the test hook picks for `step`, or 0 when no hook is set; callers fail the
// step only on a nonzero answer.
int injected(std::string_view step) {
    const auto& hook = faultHook();
    return hook ? hook(step) : 0;
}

// Parent folder of a path: "notes.txt" gives ".", "/notes.txt" gives "/", "a/b/c.txt" gives "a/b".
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

TSaveResult failure(int error, const std::string& what, const std::string& path) {
    TSaveResult r;
    r.Error = error;
    r.Message = what + " \"" + path + "\": " + std::strerror(error);
    return r;
}

// Loops because write may store fewer bytes than asked; a call interrupted by a signal (EINTR) is
// retried, and any other error stops with its errno in `error`.
bool writeAll(int fd, std::string_view bytes, int& error) {
    if (const int e = injected("write")) {
        error = e;
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool syncFile(int fd, int& error) {
    if (const int e = injected("sync")) {
        error = e;
        return false;
    }
    if (::fsync(fd) != 0) {
        error = errno;
        return false;
    }
    return true;
}

// Best effort: a folder that cannot be opened or flushed is ignored, because the rename has
// already happened.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Rewrites `target` in place: used only when replacing it would change its owner.
TSaveResult writeInPlace(const std::string& target, std::string_view bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return failure(errno, "Cannot write", target);
    int error = 0;
    // The comma expression saves errno and yields false, so `ok` is false exactly when ftruncate
    // failed.
    bool ok = ::ftruncate(fd, 0) == 0 || ((error = errno), false);
    // Short-circuit order: the write is skipped after a failed truncate and the sync after a
    // failed write, so `error` holds the first failing step's errno.
    ok = ok && writeAll(fd, bytes, error) && syncFile(fd, error);
    ::close(fd);
    if (!ok) return failure(error, "Cannot write", target);
    return {true, 0, {}};
}

}  // namespace

void SetSaveFaultForTesting(std::function<int(std::string_view step)> hook) { faultHook() = std::move(hook); }

std::string ResolveSaveTarget(const std::string& path) {
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), buffer, sizeof buffer - 1);
        // readlink does not NUL-terminate; the string is built from the returned length n.
        if (n <= 0) return current;
        std::string link(buffer, static_cast<std::size_t>(n));
        // A relative link target is taken from the link's own folder: "/d/a.txt" linking to
        // "../b.txt" becomes "/d/../b.txt".
        current = link[0] == '/' ? link : folderOf(current) + "/" + link;
    }
    return current;  // a loop of links: the write fails on it with ELOOP
}

TSaveResult SaveFileSafely(const std::string& path, std::string_view bytes) {
    // Resolving first puts the temporary file in the target's folder, and the rename then replaces
    // the target rather than the link.
    const std::string target = ResolveSaveTarget(path);
    const std::string folder = folderOf(target);

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return failure(EISDIR, "Cannot write", target);
    // After a rename the file would belong to the effective user. Only root can give it back with
    // fchown, so only a non-root process takes the in-place path for another user's file.
    if (exists && old.st_uid != ::geteuid() && ::geteuid() != 0) return writeInPlace(target, bytes);

    // mkostemp replaces the six X's, for example "/d/.a.txt.XXXXXX" becomes "/d/.a.txt.k3Q9zP".
    // The same folder keeps the later rename on one filesystem.
    std::string temp = folder + "/." + nameOf(target) + ".XXXXXX";
    int fd = -1;
    // An injected create failure is put in errno, so it is reported exactly like a real mkostemp
    // failure.
    if (const int e = injected("create")) {
        errno = e;
    } else {
        fd = ::mkostemp(temp.data(), O_CLOEXEC);
    }
    if (fd < 0) return failure(errno, "Cannot create a file in the folder", folder);

    int error = 0;
    bool ok = true;
    if (exists) {
        // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits of st_mode.
        ok = ::fchmod(fd, old.st_mode & 07777) == 0 || ((error = errno), false);
        if (ok && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
            ::fchown(fd, old.st_uid, old.st_gid);  // the group may fail for a user outside it; the bits stay
    } else {
        // The umask can only be read by setting it, so it is set to 0 and restored at once. A new
        // file gets 0666 without the mask; mask 022 gives 0644, the mode a plain create would
        // give.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ok = ::fchmod(fd, 0666 & ~mask) == 0 || ((error = errno), false);
    }
    ok = ok && writeAll(fd, bytes, error) && syncFile(fd, error);
    // A close error counts only when every earlier step succeeded, so the first error is the one
    // reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // The rename comes only after the data is flushed, so the target is always either the old file
    // or the complete new one.
    if (ok) {
        if (const int e = injected("rename")) {
            ok = false;
            error = e;
        } else if (::rename(temp.c_str(), target.c_str()) != 0) {
            ok = false;
            error = errno;
        }
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return failure(error, "Cannot write", target);
    }
    // Flushing the folder makes the rename itself durable.
    syncFolder(folder);
    return {true, 0, {}};
}

}  // namespace scrivona
