// Small dictionaries for the main-dictionary tests, compiled into a temporary
// folder that is removed with the fixture.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "spelling/MainDictionaryCompiler.h"

namespace scrivona::testing {

class TempFolder {
public:
    TempFolder() {
        char name[] = "/tmp/scrivona-maindict-XXXXXX";
        path_ = ::mkdtemp(name) ? name : "";
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compiles `words` (code-page bytes) into `path` and returns the file's bytes.
inline std::string compileTo(const std::string& path, const std::vector<std::string>& words,
                             std::uint32_t languageId = 1033, const std::string& title = "Test",
                             TMainDictionaryCompileStats* stats = nullptr) {
    TMainDictionaryCompileOptions options;
    options.TitleUtf8 = title;
    options.LanguageId = languageId;
    std::string bytes = CompileMainDictionary(words, options, stats);
    writeBytes(path, bytes);
    return bytes;
}

}  // namespace scrivona::testing
