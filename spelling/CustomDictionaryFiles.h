// File-system helpers of the user dictionaries: replacing a file whole,
// locking a folder against concurrent saves, and small path utilities.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <span>
#include <string>

namespace scrivona::customdict {

// The folder part of a path ("." for a bare name) and the name part.
std::string folderOf(const std::string& path);
std::string namePart(const std::string& path);

// The path a save should replace: the target of a symbolic link, so the link
// itself survives; otherwise `path` unchanged.
std::string saveTarget(const std::string& path);

// Creates `path` and its missing parents. True when it is a folder afterwards.
bool makeDirectories(const std::string& path);

// True when a file named `path` could be created: its folder exists and takes
// new files, and the name is not too long. Leaves no file at `path`, so other
// programs never see a half-made file there.
bool canCreateFile(const std::string& path);

// Replaces the file at `path` with `bytes`: writes a temporary file in the same
// folder, flushes it to disk, and renames it over `path`. On failure the old
// file is untouched and the temporary file removed. The new file keeps the old
// one's permission bits. `written`, when given, receives the new file's status.
bool replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, struct stat* written = nullptr);

// The points inside replaceFile at which SaveStageHook is called: half of
// the bytes are in the temporary file; all of them are, flushed, before the
// rename; the rename is done.
enum class SaveStage { HalfWritten, BeforeRename, Renamed };
// Called at each stage when set. Lets a test end the process at an exact
// point of a save, as a crash or a kill would.
extern void (*SaveStageHook)(SaveStage stage);

// Renames `from` to `to` unless something exists at `to`.
bool renameNoReplace(const std::string& from, const std::string& to);

// An advisory lock of a folder, held while a dictionary in it is compared with
// its state on disk and written. Dictionaries are replaced by rename, so the
// lock cannot sit on the file itself. Waits up to `timeoutMs` for another
// holder; held() tells whether the lock was taken.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder, int timeoutMs = 10000);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace scrivona::customdict
