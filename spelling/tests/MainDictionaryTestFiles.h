// Small dictionaries for the main-dictionary tests, compiled into a temporary
// folder that is removed with the fixture.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "spelling/MainDictionaryCompiler.h"
#include "testing/TempFiles.h"

namespace scrivona::testing {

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
