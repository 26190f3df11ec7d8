/*
 * Opens a regular file read-only, maps it whole and hands out bounds-checked views of its bytes
 * and little-endian numbers read from them. open and close keep data_, size_, open_ and mapped_ in
 * step. The readers check each range with contains before touching memory, and the member number
 * readers then delegate to the free span readers.
 */
#include "MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace scrivona {

// Members start at their defaults, so the close() inside the move assignment has nothing to
// release.
MappedFile::MappedFile(MappedFile&& other) noexcept { *this = std::move(other); }

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        // Releases this object's own mapping before taking over the other's; the other object is
        // left closed.
        close();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        open_ = std::exchange(other.open_, false);
        mapped_ = std::exchange(other.mapped_, false);
    }
    return *this;
}

bool MappedFile::open(const std::string& path) {
    // Closing first means that any failure below leaves the object closed.
    close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    size_ = static_cast<std::size_t>(st.st_size);
    // mmap rejects a zero length, so an empty file stays open with no mapping and a null data
    // pointer.
    if (size_ > 0) {
        // A private read-only mapping stays valid after the descriptor is closed below.
        void* p = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) {
            ::close(fd);
            size_ = 0;
            return false;
        }
        data_ = static_cast<const std::uint8_t*>(p);
        mapped_ = true;
    }
    ::close(fd);
    open_ = true;
    return true;
}

void MappedFile::close() {
    if (mapped_) ::munmap(const_cast<std::uint8_t*>(data_), size_);
    data_ = nullptr;
    size_ = 0;
    open_ = false;
    mapped_ = false;
}

std::optional<std::span<const std::uint8_t>> MappedFile::bytes(std::uint64_t offset, std::uint64_t length) const {
    if (!contains(offset, length)) return std::nullopt;
    return std::span<const std::uint8_t>(data_ + offset, static_cast<std::size_t>(length));
}

std::optional<std::uint8_t> MappedFile::readU8(std::uint64_t offset) const {
    if (!contains(offset, 1)) return std::nullopt;
    return data_[offset];
}

std::optional<std::uint16_t> MappedFile::readU16LE(std::uint64_t offset) const {
    if (!contains(offset, 2)) return std::nullopt;
    // The cast cannot truncate, because contains has already bounded offset by size_.
    return scrivona::readU16LE(all(), static_cast<std::size_t>(offset));
}

std::optional<std::uint32_t> MappedFile::readU32LE(std::uint64_t offset) const {
    if (!contains(offset, 4)) return std::nullopt;
    return scrivona::readU32LE(all(), static_cast<std::size_t>(offset));
}

std::optional<std::uint16_t> readU16LE(std::span<const std::uint8_t> s, std::size_t offset) {
    // The offset is checked first so that size - offset cannot wrap; e.g. with size 5, offset 4
    // leaves 1 byte and gives nullopt.
    if (offset > s.size() || s.size() - offset < 2) return std::nullopt;
    return loadU16LE(s.data() + offset);
}

std::optional<std::uint32_t> readU32LE(std::span<const std::uint8_t> s, std::size_t offset) {
    if (offset > s.size() || s.size() - offset < 4) return std::nullopt;
    return loadU32LE(s.data() + offset);
}

}  // namespace scrivona
