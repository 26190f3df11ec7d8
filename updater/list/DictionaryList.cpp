#include "DictionaryList.h"

#include <algorithm>
#include <cstdio>

namespace scrivona {

namespace {

constexpr std::string_view kEntryStart = "<Dictionary>";
constexpr std::string_view kEntryEnd = "</Dictionary>";
constexpr std::string_view kRootStart = "<Dictionary-list>";
constexpr std::string_view kRootEnd = "</Dictionary-list>";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// Fills the fields of `object` from the elements in `text`: each start tag
// ("<" not followed by "/") names a field, and the text up to the end tag of
// the same name is its value. A tag that names no field (the entry's own
// element, the root, anything unknown) is stepped over, so the elements inside
// it are read next; elements do not nest otherwise.
template <class Object>
void fillObject(std::string_view text, Object& object) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lt = text.find('<', pos);
        if (lt == std::string_view::npos) return;
        if (lt + 1 < text.size() && text[lt + 1] == '/') {
            pos = lt + 2;
            continue;
        }
        const std::size_t gt = text.find('>', lt + 1);
        if (gt == std::string_view::npos) return;
        const std::string_view name = text.substr(lt + 1, gt - lt - 1);
        if (std::string* field = object.field(name)) {
            std::string endTag;
            endTag.reserve(name.size() + 3);
            endTag.append("</").append(name).append(">");
            const std::size_t end = text.find(endTag, gt + 1);
            if (end != std::string_view::npos) {
                *field = decodeListValue(text.substr(gt + 1, end - gt - 1));
                pos = end + endTag.size();
                continue;
            }
        }
        pos = gt + 1;
    }
}

// The document while entries are cut out of it: `kept` (the text in front of
// the cut point, which never holds a whole entry tag) followed by the original
// text from `rest` on. Cutting an entry appends at most the text up to it to
// `kept`, so reading a document takes time in proportion to its length.
struct CutDocument {
    std::string_view original;
    std::string kept;
    std::size_t rest = 0;

    std::size_t size() const { return kept.size() + (original.size() - rest); }
    char at(std::size_t i) const { return i < kept.size() ? kept[i] : original[rest + i - kept.size()]; }

    // The first occurrence of `tag`. A tag can straddle the end of `kept`
    // (text that met when an entry was cut out); any other lies in the rest.
    std::size_t find(std::string_view tag) const {
        const std::size_t from = kept.size() >= tag.size() ? kept.size() - tag.size() + 1 : 0;
        for (std::size_t i = from; i < kept.size(); ++i) {
            if (i + tag.size() > size()) break;
            bool match = true;
            for (std::size_t k = 0; k < tag.size() && match; ++k) match = at(i + k) == tag[k];
            if (match) return i;
        }
        const std::size_t p = original.find(tag, rest);
        return p == std::string_view::npos ? p : p - rest + kept.size();
    }

    std::string slice(std::size_t from, std::size_t to) const {
        std::string s;
        s.reserve(to - from);
        for (std::size_t i = from; i < to && i < kept.size(); ++i) s += kept[i];
        if (to > kept.size()) {
            const std::size_t a = from > kept.size() ? from - kept.size() : 0;
            s.append(original.substr(rest + a, to - kept.size() - a));
        }
        return s;
    }

    // Removes [from, to) from the document; `to` lies in the rest.
    void erase(std::size_t from, std::size_t to) {
        const std::size_t oldKept = kept.size();
        const std::size_t newRest = rest + (to - oldKept);
        if (from < oldKept)
            kept.resize(from);
        else
            kept.append(original.substr(rest, from - oldKept));
        rest = std::min(original.size(), newRest);
    }
};

}  // namespace

std::string decodeHexCharRefs(std::string_view value) {
    // Built back to front: `out` holds the already decoded tail reversed, so
    // a reference completed by a character decoded just before is decoded as
    // well, as a scan from the end of the text does.
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = value.size(); i-- > 0;) {
        const char c = value[i];
        const std::size_t n = out.size();
        if (c == '&' && n >= 5 && out[n - 1] == '#' && out[n - 2] == 'x' && out[n - 5] == ';') {
            const int hi = hexValue(out[n - 3]);
            const int lo = hexValue(out[n - 4]);
            if (hi >= 0 && lo >= 0) {
                out.resize(n - 5);
                out += static_cast<char>(hi * 16 + lo);
                continue;
            }
        }
        out += c;
    }
    return std::string(out.rbegin(), out.rend());
}

std::string decodeListValue(std::string_view value) {
    const std::string decoded = decodeHexCharRefs(value);
    std::size_t b = 0, e = decoded.size();
    while (b < e && isBlank(decoded[b])) ++b;
    while (e > b && isBlank(decoded[e - 1])) --e;
    return decoded.substr(b, e - b);
}

std::string* TDictionaryCollectionItem::field(std::string_view name) {
    if (name == "Name") return &Name;
    if (name == "Description") return &Description;
    if (name == "Filename") return &Filename;
    if (name == "URL") return &URL;
    if (name == "Size") return &Size;
    return nullptr;
}

std::string* TDictionaryCollection::field(std::string_view name) { return name == "Version" ? &Version : nullptr; }

void TDictionaryCollection::ReadFromXML(std::string_view document) {
    Items.clear();
    Version.clear();
    CutDocument doc{document, {}, 0};
    // Entries in document order: the first entry start tag and the first entry
    // end tag after it enclose one entry, which is read and then cut out
    // together with the line break after it. Only a blank or control
    // character is cut with it: the next entry's "<" may follow directly.
    for (;;) {
        const std::size_t s = doc.find(kEntryStart);
        if (s == std::string::npos) break;
        const std::size_t e = doc.find(kEntryEnd);
        if (e == std::string::npos || e < s) break;
        const std::size_t to = e + kEntryEnd.size();
        TDictionaryCollectionItem item;
        fillObject(doc.slice(s, to), item);
        Items.push_back(std::move(item));
        doc.erase(s, to < doc.size() && isBlank(doc.at(to)) ? to + 1 : to);
    }
    // What is left of the root element holds the list's own fields.
    const std::string rest = doc.slice(0, doc.size());
    const std::size_t rs = rest.find(kRootStart);
    if (rs == std::string::npos) return;
    const std::size_t re = rest.find(kRootEnd, rs + kRootStart.size());
    if (re == std::string::npos) return;
    fillObject(std::string_view(rest).substr(rs, re + kRootEnd.size() - rs), *this);
}

namespace {

void appendEscaped(std::string& out, std::string_view value) {
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c >= 0x7F || c == '<' || c == '>' || c == '&') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "&#x%02X;", c);
            out += buf;
        } else {
            out += ch;
        }
    }
}

void appendElement(std::string& out, const char* indent, const char* name, std::string_view value) {
    out.append(indent).append("<").append(name).append(">");
    appendEscaped(out, value);
    out.append("</").append(name).append(">\n");
}

}  // namespace

std::string TDictionaryCollection::WriteToXML() const {
    std::string out = "<?xml version=\"1.0\"?>\n<Dictionary-list>\n";
    if (!Version.empty()) appendElement(out, "  ", "Version", Version);
    for (const auto& item : Items) {
        out += "  <Dictionary>\n";
        appendElement(out, "    ", "Name", item.Name);
        appendElement(out, "    ", "Description", item.Description);
        appendElement(out, "    ", "Filename", item.Filename);
        appendElement(out, "    ", "URL", item.URL);
        appendElement(out, "    ", "Size", item.Size);
        out += "  </Dictionary>\n";
    }
    out += "</Dictionary-list>\n";
    return out;
}

}  // namespace scrivona
