// Random patterns and random text through SetPattern and Execute. Input: one
// byte of options, two bytes of pattern length, the pattern, then the text.
// Every search runs twice, with and without the quick scans, and the reports
// must agree; every report must lie inside its line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "editor/search/SearchFile.h"

namespace {

struct Report {
    std::size_t line, first, last;
    std::string text;
    bool operator==(const Report&) const = default;
};

std::vector<Report> run(scrivona::TSearcher& s, std::string_view text, bool prefilter, bool stopEarly) {
    std::vector<Report> reports;
    s.SetPrefilter(prefilter);
    s.SetOnFound([&](scrivona::TSearcher& sender, std::size_t line, std::string_view compared, std::size_t first,
                     std::size_t last) {
        if (first < 1 || first > last || last > compared.size() || compared.size() != sender.CurrentLine().size())
            std::abort();
        if (!reports.empty() && line < reports.back().line) std::abort();
        reports.push_back({line, first, last, std::string(compared)});
        if (stopEarly && reports.size() % 3 == 0) sender.Stop();
    });
    s.Reset();
    s.Stream().Attach(text);
    // With stops, Execute is called again until the text is used up.
    while (true) {
        s.Execute();
        if (s.Stream().Position() >= text.size()) break;
    }
    return reports;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::uint8_t flags = data[0];
    const std::size_t length = (data[1] | (data[2] << 8)) % 520;
    data += 3;
    size -= 3;
    if (length > size) return 0;
    const std::string_view pattern(reinterpret_cast<const char*>(data), length);
    const std::string_view text(reinterpret_cast<const char*>(data + length), size - length);

    scrivona::TSearcher s;
    s.Options().RegularExpression = flags & 1;
    s.Options().CaseSensitive = flags & 2;
    s.Options().WholeWord = flags & 4;
    s.SetAnsiCompatible(flags & 8);
    if (flags & 16) s.SetCodePage(scrivona::CodePage::Windows1251);
    try {
        s.SetPattern(pattern);
    } catch (const scrivona::ESearchError&) {
        // A failed compile keeps a partial pattern, which must search safely too.
    }
    const bool stopEarly = flags & 32;
    if (run(s, text, true, stopEarly) != run(s, text, false, stopEarly)) std::abort();
    return 0;
}
