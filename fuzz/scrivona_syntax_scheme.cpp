// Arbitrary bytes as a scheme's rule text: the compiler either refuses them
// with an ESchemeError or compiles them; a compiled scheme then highlights
// the input's own lines, which must end in bounded time with every byte in
// exactly one span, and restarting from each line's end state must work.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "editor/syntax/SyntaxScheme.h"

using scrivona::syntax::ESchemeError;
using scrivona::syntax::TSpan;
using scrivona::syntax::TSyntaxScheme;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        TSyntaxScheme scheme(text, "fuzz.xs");
        std::vector<TSpan> spans;
        int state = TSyntaxScheme::kInitialState;
        std::size_t start = 0;
        for (int lines = 0; start <= text.size() && lines < 64; ++lines) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            const std::string_view line = text.substr(start, end - start);
            state = scheme.HighlightLine(line, state, spans);
            std::size_t pos = 0;
            for (const TSpan& s : spans) {
                if (s.Start != pos || s.Length == 0 || s.Class >= scheme.ClassNames().size()) std::abort();
                pos += s.Length;
            }
            if (pos != line.size()) std::abort();
            (void)scheme.StateName(state);
            start = end + 1;
        }
    } catch (const ESchemeError&) {}
    return 0;
}
