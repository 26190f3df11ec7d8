// Fuzzes the dictionary-list reader: any bytes read without fault, the result
// equals a plain cut-and-search reading of the document, and what is read
// writes out and reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "updater/list/DictionaryList.h"

using scrivona::TDictionaryCollection;

namespace {

// The reading done the direct way: cut each entry out of a copy of the
// document and search again from the start. Quadratic, so only for checking.
TDictionaryCollection directRead(std::string doc) {
    TDictionaryCollection c;
    for (;;) {
        const std::size_t s = doc.find("<Dictionary>");
        const std::size_t e = doc.find("</Dictionary>");
        if (s == std::string::npos || e == std::string::npos || e < s) break;
        std::size_t to = e + 13;
        TDictionaryCollection one;
        one.ReadFromXML(doc.substr(s, to - s));  // exactly one entry
        if (one.Items.size() != 1) std::abort();
        c.Items.push_back(one.Items[0]);
        if (to < doc.size() && static_cast<unsigned char>(doc[to]) <= 0x20) ++to;
        doc.erase(s, to - s);
    }
    TDictionaryCollection rest;
    rest.ReadFromXML(doc);  // no entries left: only the list's own fields
    if (!rest.Items.empty()) std::abort();
    c.Version = rest.Version;
    return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string doc(reinterpret_cast<const char*>(data), size);
    TDictionaryCollection c;
    c.ReadFromXML(doc);
    if (size <= 4096 && !(c == directRead(doc))) std::abort();
    TDictionaryCollection again;
    again.ReadFromXML(c.WriteToXML());
    if (!(again == c)) std::abort();
    return 0;
}
