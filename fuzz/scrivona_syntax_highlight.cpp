// Arbitrary text highlighted by every bundled scheme (read once from the
// source tree's editor/syntax/schemes): no crash, no endless loop, every
// byte of every line in exactly one span, in order.
#include <dirent.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "editor/syntax/SyntaxScheme.h"

using scrivona::syntax::TSpan;
using scrivona::syntax::TSyntaxScheme;

namespace {

// Builds every scheme once. The folder is found beside this source file unless SCRIVONA_SOURCE_DIR
// names the source tree, and only names longer than three characters that end in ".xs" are taken.
// Each file's whole text becomes a scheme named after the file.
std::vector<std::unique_ptr<TSyntaxScheme>> loadSchemes() {
    std::string folder = __FILE__;
    folder = folder.substr(0, folder.rfind('/')) + "/../editor/syntax/schemes";
    if (const char* src = std::getenv("SCRIVONA_SOURCE_DIR")) folder = std::string(src) + "/editor/syntax/schemes";
    std::vector<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n.size() > 3 && n.substr(n.size() - 3) == ".xs") names.push_back(n);
        }
        ::closedir(d);
    }
    // Sorted so that the same first input byte picks the same scheme whatever order readdir
    // returns the names in.
    std::sort(names.begin(), names.end());
    std::vector<std::unique_ptr<TSyntaxScheme>> schemes;
    for (const std::string& n : names) {
        std::ifstream in(folder + "/" + n, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        schemes.push_back(std::make_unique<TSyntaxScheme>(ss.str(), n));
    }
    // An empty list would also make the modulo below divide by zero.
    if (schemes.empty()) std::abort();  // the fuzzer would test nothing
    return schemes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the files are read and compiled once per process rather than once per input.
    static const std::vector<std::unique_ptr<TSyntaxScheme>> schemes = loadSchemes();
    if (size == 0) return 0;
    const TSyntaxScheme& scheme = *schemes[data[0] % schemes.size()];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<TSpan> spans;
    int state = TSyntaxScheme::kInitialState;
    std::size_t start = 0;
    // The test is "<=" so that a last empty line is highlighted too: "a\n" gives the lines "a" and
    // "", and an empty text gives one empty line. After the last line, start is size + 1 and the
    // loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // The state returned for one line is passed in for the next, so constructs that span lines
        // are carried over.
        state = scheme.HighlightLine(line, state, spans);
        std::size_t pos = 0;
        // The spans checked are those of this line alone, starting at offset 0.
        for (const TSpan& s : spans) {
            // Each span must begin where the one before it ended, cover at least one byte and name
            // a class the scheme has.
            if (s.Start != pos || s.Length == 0 || s.Class >= scheme.ClassNames().size()) std::abort();
            pos += s.Length;
        }
        // Together with the loop, the spans cover the line to its last byte and no further.
        if (pos != line.size()) std::abort();
        start = end + 1;
    }
    return 0;
}
