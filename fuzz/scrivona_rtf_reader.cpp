// Fuzz target: the RTF reader. The input is a whole RTF file (a "{\rtf"
// header is put in front when it has none, so that every input reaches the
// reader). What is read is written again and read back: writing that
// document must give the same bytes, so the writer's output is always
// readable and stable, whatever the reader made of the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "wordproc/rtf/RtfReader.h"
#include "wordproc/rtf/RtfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    std::string input(reinterpret_cast<const char*>(Data), Size);
    if (!scrivona::rtf::looksLikeRtf(input)) input.insert(0, "{\\rtf1 ");

    scrivona::rtf::TDocument doc;
    std::string error;
    if (!scrivona::rtf::readRtf(input, doc, error)) std::abort();
    (void)doc.PlainText();

    const std::string written = scrivona::rtf::writeRtf(doc);
    scrivona::rtf::TDocument again;
    if (!scrivona::rtf::readRtf(written, again, error)) std::abort();
    const std::string rewritten = scrivona::rtf::writeRtf(again);
    scrivona::rtf::TDocument third;
    scrivona::rtf::readRtf(rewritten, third, error);
    if (scrivona::rtf::writeRtf(third) != rewritten) std::abort();
    return 0;
}
