// Reading and writing zip archives (minizip), and installing a downloaded
// dictionary archive into a folder safely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scrivona {

// Bounds that keep a hostile archive (a "zip bomb") from filling the disk.
// The unpacked bytes are counted as they are produced; the sizes an archive
// declares are checked too but not trusted.
struct ExtractLimits {
    std::uint64_t maxMemberSize = std::uint64_t{512} << 20;  // per member
    std::uint64_t maxTotalSize = std::uint64_t{2} << 30;     // per archive
    std::size_t maxMembers = 10000;
};

// One member of an archive.
struct ZipMember {
    std::string rawName;    // the name as stored in the archive
    std::string flatName;   // its file name without folders; empty when skipped
    bool isFolder = false;  // a folder entry ("name/"), which holds no data
    std::uint64_t declaredSize = 0;
    std::time_t modified = -1;  // the stored modification time, -1 when unknown
};

// The bare file name a member extracts to: the text after the last "/" or
// "\". Nothing when that is empty, ".", ".." or holds a NUL byte.
std::optional<std::string> flatMemberName(std::string_view rawName);

// True when `bytes` begin as a zip archive does (a local file header, or the
// end record of an empty archive).
bool looksLikeZip(std::string_view bytes);

// Receives the members of an archive as it is read. Returning false from
// any call stops the reading with the error the call gives.
class ZipSink {
public:
    virtual ~ZipSink() = default;
    // A file member with a usable flat name begins.
    virtual bool beginMember(const ZipMember& member, std::string& error) = 0;
    virtual bool write(const char* data, std::size_t size, std::string& error) = 0;
    // The member is complete and its size and checksum are right.
    virtual bool endMember(std::string& error) = 0;
    // A file member whose name is unusable was left out.
    virtual void skipped(const ZipMember& member) { (void)member; }
};

// Reads every member of an archive into `sink`, in archive order, checking the
// limits and each member's size and CRC. False with the reason in `error` when
// the archive is not a zip, is damaged or exceeds a limit.
bool readZipFile(const std::string& path, const ExtractLimits& limits, ZipSink& sink, std::string& error);
bool readZipMemory(std::string_view bytes, const ExtractLimits& limits, ZipSink& sink, std::string& error);

// The outcome of installArchive.
struct InstallReport {
    bool ok = false;
    std::string error;                   // the reason, when !ok
    std::vector<std::string> installed;  // flat names now in the folder, in archive order
    std::vector<std::string> skipped;    // raw names left out for their unsafe names
};

// Extracts the archive at `zipPath` into `folder` without the archive's
// folders, replacing existing files, each file keeping its stored
// modification time. The archive is unpacked into a temporary folder beside
// the target first, and only a complete, checked extraction is moved into
// place: a damaged archive changes nothing in `folder`. Extracted files are
// created readable and writable, never executable.
InstallReport installArchive(const std::string& zipPath, const std::string& folder, const ExtractLimits& limits = {});

// Writes a zip archive (deflated members). Used to publish dictionaries.
class ZipWriter {
public:
    explicit ZipWriter(const std::string& path);  // creates or replaces the file
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    bool isOpen() const { return zip_ != nullptr; }
    // Adds a member. `modified` is stored as local time, to two seconds.
    // A name ending in "/" adds a folder entry.
    bool add(std::string_view name, std::string_view data, std::time_t modified);
    // Writes the archive's directory and closes it; false when any step failed.
    bool close();

private:
    void* zip_ = nullptr;
    bool failed_ = false;
};

}  // namespace scrivona
