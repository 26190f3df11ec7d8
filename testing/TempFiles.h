// Temporary folders and files for the tests of every layer: a folder of its
// own per object, removed with everything in it when the object goes, and
// whole-file reads and writes of bytes as they are.
#pragma once

#include <string>
#include <string_view>

namespace scrivona::testing {

class TempFolder {
public:
    // A new, empty folder "<prefix>-XXXXXX" in $TMPDIR (else /tmp). Throws
    // std::runtime_error naming the folder when it cannot be made.
    explicit TempFolder(std::string_view prefix = "scrivona-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // The path of `name` (which may hold folders) inside the folder.
    std::string file(std::string_view name) const;

private:
    std::string path_;
};

// Writes `bytes` as the whole file, making its folders first. Throws
// std::runtime_error naming the file when it cannot be written.
void writeBytes(const std::string& path, std::string_view bytes);
// The whole file; empty when it cannot be read.
std::string readBytes(const std::string& path);

}  // namespace scrivona::testing
