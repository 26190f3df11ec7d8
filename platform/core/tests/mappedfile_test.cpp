/*
 * Tests MappedFile's bounds-checked little-endian reads and byte ranges on temporary files. It
 * also covers how MappedFile treats empty, missing and directory paths, and what a move does.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <limits>

#include "platform/core/MappedFile.h"

using namespace scrivona;

namespace {
std::string writeTemp(const std::string& bytes) {
    // mkstemp replaces the XXXXXX in place, so name ends up holding the created file's path.
    char name[] = "/tmp/scrivona-mapped-XXXXXX";
    const int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    FILE* f = fdopen(fd, "wb");
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    return name;
}
}  // namespace

TEST(MappedFile, ReadsInsideAndRefusesEverythingOutside) {
    const std::string path = writeTemp(std::string("\x01\x02\x03\x04\x05", 5));
    MappedFile f(path);
    ASSERT_TRUE(f.isOpen());
    EXPECT_EQ(f.size(), 5u);
    // Little-endian: the bytes 01 02 03 04 give 0x04030201.
    EXPECT_EQ(*f.readU32LE(0), 0x04030201u);
    EXPECT_EQ(*f.readU32LE(1), 0x05040302u);
    EXPECT_EQ(*f.readU16LE(3), 0x0504u);
    // Offset 2 needs bytes 2 to 5, but the last index of a 5-byte file is 4.
    EXPECT_FALSE(f.readU32LE(2));
    EXPECT_FALSE(f.readU16LE(4));
    EXPECT_FALSE(f.readU8(5));
    EXPECT_TRUE(f.bytes(5, 0));  // an empty range at the end is inside
    EXPECT_FALSE(f.bytes(6, 0));
    const auto huge = std::numeric_limits<std::uint64_t>::max();
    EXPECT_FALSE(f.bytes(1, huge));  // offset + length would wrap
    EXPECT_FALSE(f.bytes(huge, 1));
    EXPECT_FALSE(f.readU32LE(huge - 1));
    std::remove(path.c_str());
}

TEST(MappedFile, EmptyMissingAndFolder) {
    const std::string path = writeTemp("");
    MappedFile empty(path);
    EXPECT_TRUE(empty.isOpen());
    EXPECT_EQ(empty.size(), 0u);
    // An empty file opens, yet no offset in it is readable.
    EXPECT_FALSE(empty.readU8(0));
    std::remove(path.c_str());

    EXPECT_FALSE(MappedFile("/nonexistent/file").isOpen());
    EXPECT_FALSE(MappedFile("/tmp").isOpen());
}

TEST(MappedFile, MoveKeepsTheMapping) {
    const std::string path = writeTemp("abc");
    MappedFile a(path);
    MappedFile b(std::move(a));
    // The moved-from object no longer counts as open.
    EXPECT_FALSE(a.isOpen());
    ASSERT_TRUE(b.isOpen());
    EXPECT_EQ(*b.readU8(2), 'c');
    std::remove(path.c_str());
}
