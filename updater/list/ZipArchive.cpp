/*
 * Unpacks zip archives through minizip, from a file or from memory, into a ZipSink, and writes
 * archives with ZipWriter. readArchive walks the archive's directory member by member. For each
 * member it checks the name and refuses encrypted or oversized members. It then streams the
 * unpacked bytes to the sink in chunks, counting them against the limits and computing a CRC,
 * before letting the sink finish the member. installArchive pairs it with FolderSink, which writes
 * into a fresh temporary folder beside the target; files are renamed into the target only after
 * the whole archive read cleanly, then the temporary folder is emptied and removed.
 */
#include "ZipArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include <unzip.h>
#include <zip.h>

#include "platform/core/Paths.h"

namespace scrivona {

namespace {

// Each sink write gets at most this many bytes.
constexpr std::size_t kChunk = 64 * 1024;

std::string quoted(std::string_view name) {
    // Names come from outside: keep control bytes out of messages.
    std::string s = "\"";
    for (const char c : name) s += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return s + "\"";
}

// Rounds up to whole mebibytes: 1 byte gives "1 MB", and 512 << 20 gives "512 MB".
std::string megabytes(std::uint64_t bytes) { return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB"; }

// minizip's date has the full year and months counted from 0. mktime returns -1 for a date it
// cannot represent, the same "unknown" value that FolderSink checks.
std::time_t toTime(const tm_unz& t) {
    std::tm tm{};
    tm.tm_sec = static_cast<int>(t.tm_sec);
    tm.tm_min = static_cast<int>(t.tm_min);
    tm.tm_hour = static_cast<int>(t.tm_hour);
    tm.tm_mday = static_cast<int>(t.tm_mday);
    tm.tm_mon = static_cast<int>(t.tm_mon);
    tm.tm_year = static_cast<int>(t.tm_year) - 1900;
    tm.tm_isdst = -1;  // zip times are local times
    return std::mktime(&tm);
}

// minizip reading from a block of memory: the "file name" handed to
// unzOpen2_64 is the MemoryStream itself.
struct MemoryStream {
    const char* data;
    std::uint64_t size;
    std::uint64_t pos;
};

// Returns the MemoryStream passed as the file name, so every later callback receives it as its
// stream.
voidpf memOpen(voidpf, const void* filename, int) { return const_cast<void*>(filename); }

uLong memRead(voidpf, voidpf stream, void* buf, uLong size) {
    auto* m = static_cast<MemoryStream*>(stream);
    const std::uint64_t left = m->pos < m->size ? m->size - m->pos : 0;
    const std::uint64_t n = size < left ? size : left;
    if (n) std::memcpy(buf, m->data + m->pos, n);
    m->pos += n;
    return static_cast<uLong>(n);
}

// The memory stream is read-only: every write reports zero bytes.
uLong memWrite(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T memTell(voidpf, voidpf stream) { return static_cast<MemoryStream*>(stream)->pos; }

// Offsets are unsigned, so a seek only moves forward from its origin. With size 100, SEEK_END with
// offset 0 lands on 100, while offset 1 returns -1; the check cannot overflow.
long memSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* m = static_cast<MemoryStream*>(stream);
    std::uint64_t base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        base = m->pos;
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        base = m->size;
    if (offset > m->size || base > m->size - offset) return -1;
    m->pos = base + offset;
    return 0;
}

int memClose(voidpf, voidpf) { return 0; }
int memError(voidpf, voidpf) { return 0; }

// unique_ptr never passes a null handle to the deleter, so a failed open is not closed.
struct UnzCloser {
    void operator()(void* f) const { unzClose(f); }
};
using UnzHandle = std::unique_ptr<void, UnzCloser>;

bool readArchive(unzFile uf, const ExtractLimits& limits, ZipSink& sink, std::string& error) {
    UnzHandle guard(uf);
    if (!uf) {
        error = "The file is not a zip archive, or it is damaged.";
        return false;
    }
    const auto damaged = [&](const std::string& why) {
        error = "The archive is damaged: " + why;
        return false;
    };
    int rc = unzGoToFirstFile(uf);
    std::size_t count = 0;
    std::uint64_t total = 0;
    std::vector<char> buf(kChunk);
    while (rc == UNZ_OK) {
        // Folder entries and skipped names count towards the limit too.
        if (++count > limits.maxMembers) {
            error = "The archive holds more than " + std::to_string(limits.maxMembers) + " files.";
            return false;
        }
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(uf, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return damaged("its directory cannot be read.");
        // The first info call only learned the name's length; this buffer is one byte longer for
        // the terminator.
        std::vector<char> nameBuf(info.size_filename + 1, '\0');
        if (unzGetCurrentFileInfo64(uf, &info, nameBuf.data(), static_cast<uLong>(nameBuf.size()), nullptr, 0, nullptr,
                                    0) != UNZ_OK)
            return damaged("its directory cannot be read.");

        ZipMember member;
        // The name is taken by its stored length, so an embedded NUL survives to be refused by
        // flatMemberName.
        member.rawName.assign(nameBuf.data(), info.size_filename);
        member.declaredSize = info.uncompressed_size;
        member.modified = toTime(info.tmu_date);
        // Folder entries are neither extracted nor reported; a file with an unusable flat name
        // goes to sink.skipped and its data is never read.
        const char last = member.rawName.empty() ? '\0' : member.rawName.back();
        member.isFolder = last == '/' || last == '\\';
        const auto flat = member.isFolder ? std::nullopt : flatMemberName(member.rawName);
        if (!member.isFolder && !flat) sink.skipped(member);
        if (flat) {
            member.flatName = *flat;
            // Bit 0 of the general-purpose flags marks encryption; it stops the whole read.
            if (info.flag & 1u) {
                error = "The archive member " + quoted(member.rawName) + " is encrypted.";
                return false;
            }
            // The declared size allows an early refusal; the bytes produced are counted again
            // below because the declaration may be false.
            if (info.uncompressed_size > limits.maxMemberSize) {
                error = "The archive member " + quoted(member.rawName) + " unpacks to more than " +
                        megabytes(limits.maxMemberSize) + ".";
                return false;
            }
            if (unzOpenCurrentFile(uf) != UNZ_OK) return damaged(quoted(member.rawName) + " cannot be unpacked.");
            if (!sink.beginMember(member, error)) return false;
            // Both counters are checked after each chunk and before the sink sees it, so bytes
            // beyond a limit never reach the sink.
            std::uint64_t got = 0;
            uLong crc = crc32(0, nullptr, 0);
            for (;;) {
                const int n = unzReadCurrentFile(uf, buf.data(), static_cast<unsigned>(buf.size()));
                if (n < 0) return damaged(quoted(member.rawName) + " cannot be unpacked.");
                if (n == 0) break;
                got += static_cast<unsigned>(n);
                total += static_cast<unsigned>(n);
                if (got > limits.maxMemberSize) {
                    error = "The archive member " + quoted(member.rawName) + " unpacks to more than " +
                            megabytes(limits.maxMemberSize) + ".";
                    return false;
                }
                if (total > limits.maxTotalSize) {
                    error = "The archive unpacks to more than " + megabytes(limits.maxTotalSize) + ".";
                    return false;
                }
                crc = crc32(crc, reinterpret_cast<const Bytef*>(buf.data()), static_cast<uInt>(n));
                if (!sink.write(buf.data(), static_cast<std::size_t>(n), error)) return false;
            }
            // minizip checks the CRC only when the whole member was read, so a
            // stream that ends early is caught by the size and CRC here.
            const int closeRc = unzCloseCurrentFile(uf);
            if (closeRc == UNZ_CRCERROR || crc != info.crc || got != info.uncompressed_size)
                return damaged(quoted(member.rawName) + " does not match its checksum.");
            if (closeRc != UNZ_OK) return damaged(quoted(member.rawName) + " cannot be unpacked.");
            // endMember runs only after the size and CRC checks have passed.
            if (!sink.endMember(error)) return false;
        }
        rc = unzGoToNextFile(uf);
    }
    // Anything but the normal end of the directory counts as damage, even after every member was
    // read.
    if (rc != UNZ_END_OF_LIST_OF_FILE) return damaged("its directory cannot be read.");
    return true;
}

std::string errnoText() { return std::strerror(errno); }

// Writes each member as a file of one folder; a later member of the same
// flat name replaces an earlier one.
class FolderSink : public ZipSink {
public:
    explicit FolderSink(std::string folder) : folder_(std::move(folder)) {}
    // Closes a file left open when reading stopped in the middle of a member.
    ~FolderSink() override {
        if (fd_ >= 0) ::close(fd_);
    }

    bool beginMember(const ZipMember& member, std::string& error) override {
        path_ = joinPath(folder_, member.flatName);
        modified_ = member.modified;
        // O_TRUNC lets a later member of the same flat name overwrite an earlier one; O_NOFOLLOW
        // refuses a symbolic link at the path; mode 0644 sets no execute bits.
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd_ < 0) {
            error = "Cannot create " + quoted(path_) + ": " + errnoText() + ".";
            return false;
        }
        // Keeping each name once makes installArchive rename each file a single time.
        bool known = false;
        for (const auto& n : names) known = known || n == member.flatName;
        if (!known) names.push_back(member.flatName);
        return true;
    }

    // Retries after short writes and signal interruptions; a zero-byte write counts as failure.
    bool write(const char* data, std::size_t size, std::string& error) override {
        while (size > 0) {
            const ssize_t n = ::write(fd_, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error = "Cannot write " + quoted(path_) + ": " + errnoText() + ".";
                return false;
            }
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    // Sets the modification time when known, leaving the access time at now. fsync then puts the
    // data on disk before installArchive renames the file.
    bool endMember(std::string& error) override {
        if (modified_ != -1) {
            const timespec times[2] = {{0, UTIME_NOW}, {modified_, 0}};
            ::futimens(fd_, times);
        }
        const bool ok = ::fsync(fd_) == 0;
        const int rc = ::close(fd_);
        // Cleared whatever the outcome, so the destructor never closes it twice.
        fd_ = -1;
        if (!ok || rc != 0) {
            error = "Cannot write " + quoted(path_) + ": " + errnoText() + ".";
            return false;
        }
        return true;
    }

    void skipped(const ZipMember& member) override { skippedNames.push_back(member.rawName); }

    std::vector<std::string> names;  // distinct flat names, in archive order
    std::vector<std::string> skippedNames;

private:
    std::string folder_;
    std::string path_;
    std::time_t modified_ = -1;
    int fd_ = -1;
};

}  // namespace

// "dic/en\\US.qxm" gives "US.qxm"; "a/.." gives nothing. A returned name never contains a
// separator.
std::optional<std::string> flatMemberName(std::string_view rawName) {
    const std::size_t cut = rawName.find_last_of("/\\");
    const std::string_view name = cut == std::string_view::npos ? rawName : rawName.substr(cut + 1);
    if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string_view::npos) return std::nullopt;
    return std::string(name);
}

bool looksLikeZip(std::string_view bytes) {
    return bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K' &&
           ((bytes[2] == '\x03' && bytes[3] == '\x04') || (bytes[2] == '\x05' && bytes[3] == '\x06'));
}

// A missing or unreadable file makes unzOpen64 return null, which readArchive reports as not a zip
// archive.
bool readZipFile(const std::string& path, const ExtractLimits& limits, ZipSink& sink, std::string& error) {
    return readArchive(unzOpen64(path.c_str()), limits, sink, error);
}

bool readZipMemory(std::string_view bytes, const ExtractLimits& limits, ZipSink& sink, std::string& error) {
    // The stream lives on this frame; readArchive closes the handle before returning.
    MemoryStream stream{bytes.data(), bytes.size(), 0};
    zlib_filefunc64_def io{};
    io.zopen64_file = memOpen;
    io.zread_file = memRead;
    io.zwrite_file = memWrite;
    io.ztell64_file = memTell;
    io.zseek64_file = memSeek;
    io.zclose_file = memClose;
    io.zerror_file = memError;
    return readArchive(unzOpen2_64(&stream, &io), limits, sink, error);
}

InstallReport installArchive(const std::string& zipPath, const std::string& folder, const ExtractLimits& limits) {
    InstallReport report;
    // Beside the target, so that moving a file into place is a rename within
    // one file system.
    std::string temp = joinPath(folder, ".vantrel-XXXXXX");
    // mkdtemp replaces the XXXXXX in place and creates the folder, so temp then holds its real
    // path.
    if (!::mkdtemp(temp.data())) {
        report.error = "Cannot create a temporary folder in " + quoted(folder) + ": " + errnoText() + ".";
        return report;
    }
    {
        // The block ends the sink, closing any open file, before the folder is removed.
        FolderSink sink(temp);
        bool ok = readZipFile(zipPath, limits, sink, report.error);
        report.skipped = sink.skippedNames;
        if (ok && sink.names.empty()) {
            report.error = "The archive holds no files.";
            ok = false;
        }
        // Renames run in archive order and stop at the first failure; installed lists exactly the
        // names moved.
        for (std::size_t i = 0; ok && i < sink.names.size(); ++i) {
            const std::string& name = sink.names[i];
            if (::rename(joinPath(temp, name).c_str(), joinPath(folder, name).c_str()) != 0) {
                report.error = "Cannot replace " + quoted(joinPath(folder, name)) + ": " + errnoText() + ".";
                ok = false;
            } else {
                report.installed.push_back(name);
            }
        }
        report.ok = ok;
        // Renamed files are already gone from temp, so only leftovers are removed here, letting
        // rmdir delete the folder.
        for (const auto& name : sink.names) ::unlink(joinPath(temp, name).c_str());
    }
    ::rmdir(temp.c_str());
    return report;
}

// A failed open leaves zip_ null; add and close then return false.
ZipWriter::ZipWriter(const std::string& path) : zip_(zipOpen64(path.c_str(), APPEND_STATUS_CREATE)) {}

ZipWriter::~ZipWriter() {
    if (zip_) zipClose(zip_, nullptr);
}

bool ZipWriter::add(std::string_view name, std::string_view data, std::time_t modified) {
    if (!zip_) return false;
    zip_fileinfo info{};
    std::tm tm{};
    if (localtime_r(&modified, &tm)) {
        info.tmz_date.tm_sec = static_cast<uInt>(tm.tm_sec);
        info.tmz_date.tm_min = static_cast<uInt>(tm.tm_min);
        info.tmz_date.tm_hour = static_cast<uInt>(tm.tm_hour);
        info.tmz_date.tm_mday = static_cast<uInt>(tm.tm_mday);
        info.tmz_date.tm_mon = static_cast<uInt>(tm.tm_mon);
        info.tmz_date.tm_year = static_cast<uInt>(tm.tm_year + 1900);
    }
    const std::string n(name);
    // Zip64 records are requested only when the size no longer fits a 32-bit field.
    const int zip64 = data.size() >= 0xFFFFFFFFu ? 1 : 0;
    bool ok = zipOpenNewFileInZip64(zip_, n.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_BEST_COMPRESSION, zip64) == ZIP_OK;
    // Pieces of at most 1 GiB fit the unsigned length of the write call: a 3 GiB member takes
    // three calls.
    while (ok && !data.empty()) {
        const std::size_t n = data.size() < (1u << 30) ? data.size() : (1u << 30);
        ok = zipWriteInFileInZip(zip_, data.data(), static_cast<unsigned>(n)) == ZIP_OK;
        data.remove_prefix(n);
    }
    // The member is closed even after a failed write; failed_ keeps any failure for close.
    ok = zipCloseFileInZip(zip_) == ZIP_OK && ok;
    failed_ = failed_ || !ok;
    return ok;
}

bool ZipWriter::close() {
    if (!zip_) return false;
    const bool ok = zipClose(zip_, nullptr) == ZIP_OK;
    // Cleared so the destructor does not close the archive again.
    zip_ = nullptr;
    return ok && !failed_;
}

}  // namespace scrivona
