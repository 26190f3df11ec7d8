// The dictionary list: the document on the download server that names the
// dictionaries the wizard can install. It is read with a small reader of its
// own rather than a general XML parser, because the list keeps every entity
// other than two-digit hexadecimal character references as written.
//
// Shape of the document:
//   <Dictionary-list>
//     <Version>1</Version>
//     <Dictionary>
//       <Name>...</Name> <Description>...</Description> <Filename>...</Filename>
//       <URL>...</URL> <Size>...</Size>
//     </Dictionary>
//     ...
//   </Dictionary-list>
// Values are bytes of the ANSI code page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scrivona {

// One dictionary of the list. Every field is text, stored as written.
class TDictionaryCollectionItem {
public:
    std::string Name;         // display name
    std::string Description;  // free text
    std::string Filename;     // the dictionary's main file, relative to the install folder
    std::string URL;          // address of its zip archive
    std::string Size;         // size as display text ("1.2 MB")

    // The field an element of this name fills, or nullptr (names are exact).
    std::string* field(std::string_view name);

    bool operator==(const TDictionaryCollectionItem&) const = default;
};

// The whole list.
class TDictionaryCollection {
public:
    std::vector<TDictionaryCollectionItem> Items;
    std::string Version;  // read when present; not used by the wizard

    std::string* field(std::string_view name);

    // Replaces the contents with the entries of `document`, in document order.
    // Never fails: what cannot be read is left out.
    void ReadFromXML(std::string_view document);

    // The document ReadFromXML reads back to this collection. Characters that
    // would end a value early ("<", "&"), control characters and bytes above
    // 127 are written as "&#xHH;", so the output is plain ASCII.
    std::string WriteToXML() const;

    bool operator==(const TDictionaryCollection&) const = default;
};

// Replaces every "&#x" + two hexadecimal digits + ";" by the byte with that
// code, working from the end of the text towards its start, and leaves every
// other entity as written.
std::string decodeHexCharRefs(std::string_view value);

// decodeHexCharRefs, then leading and trailing blanks and control characters
// (bytes up to 0x20) removed.
std::string decodeListValue(std::string_view value);

}  // namespace scrivona
