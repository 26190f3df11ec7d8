// A read-only memory-mapped file with bounds-checked access. Every reader of
// outside bytes goes through `bytes()`/`read*()`, which answer "nothing" for a
// range that does not lie wholly inside the file instead of reading past it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace scrivona {

class MappedFile {
public:
    MappedFile() = default;
    explicit MappedFile(const std::string& path) { open(path); }
    ~MappedFile() { close(); }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;

    // Maps the whole file. False (and closed) when it cannot be opened or is
    // not a regular file. An empty file opens with size 0.
    bool open(const std::string& path);
    void close();

    bool isOpen() const { return open_; }
    std::size_t size() const { return size_; }
    const std::uint8_t* data() const { return data_; }
    std::span<const std::uint8_t> all() const { return {data_, size_}; }

    // True when [offset, offset+length) lies inside the file (overflow-safe).
    bool contains(std::uint64_t offset, std::uint64_t length) const {
        return offset <= size_ && length <= size_ - offset;
    }
    // The bytes of the range, or an empty optional when it is out of bounds.
    std::optional<std::span<const std::uint8_t>> bytes(std::uint64_t offset, std::uint64_t length) const;

    std::optional<std::uint8_t> readU8(std::uint64_t offset) const;
    std::optional<std::uint16_t> readU16LE(std::uint64_t offset) const;
    std::optional<std::uint32_t> readU32LE(std::uint64_t offset) const;

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    bool open_ = false;
    bool mapped_ = false;  // an empty file is open without a mapping
};

// Little-endian numbers at `p`, for bytes whose range the caller has
// checked. Every reader of the suite's file formats takes its numbers from
// these or from the checked forms, instead of shifting bytes itself.
constexpr std::uint16_t loadU16LE(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
constexpr std::uint32_t loadU24LE(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16);
}
constexpr std::uint32_t loadU32LE(const std::uint8_t* p) { return loadU24LE(p) | (std::uint32_t(p[3]) << 24); }

// Little-endian reads from a span, bounds-checked the same way.
std::optional<std::uint16_t> readU16LE(std::span<const std::uint8_t> s, std::size_t offset);
std::optional<std::uint32_t> readU32LE(std::span<const std::uint8_t> s, std::size_t offset);

}  // namespace scrivona
