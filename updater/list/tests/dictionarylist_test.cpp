#include "updater/list/DictionaryList.h"

#include <gtest/gtest.h>

using scrivona::TDictionaryCollection;
using scrivona::TDictionaryCollectionItem;

namespace {

TDictionaryCollection read(std::string_view doc) {
    TDictionaryCollection c;
    c.ReadFromXML(doc);
    return c;
}

std::string entry(std::string_view name) { return "<Dictionary><Name>" + std::string(name) + "</Name></Dictionary>"; }

TEST(DictionaryList, ReadsEntriesInDocumentOrderWithFieldsInAnyOrder) {
    const auto c = read(
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE Dictionary-list>\n"
        "<Dictionary-list>\n"
        "  <Version>2.1</Version>\n"
        "  <Dictionary>\n"
        "    <Size>1.2 MB</Size><URL>http://h/dl/dic/Zulu.zip</URL>\n"
        "    <Filename>Zulu.qxm</Filename><Description>Zulu words</Description><Name>Zulu</Name>\n"
        "  </Dictionary>\n"
        "  <Dictionary><Name>Afrikaans</Name><Unknown>x</Unknown><Filename>Afrikaans.qxm</Filename></Dictionary>\n"
        "</Dictionary-list>\n");
    ASSERT_EQ(c.Items.size(), 2u);
    EXPECT_EQ(c.Items[0],
              (TDictionaryCollectionItem{"Zulu", "Zulu words", "Zulu.qxm", "http://h/dl/dic/Zulu.zip", "1.2 MB"}));
    EXPECT_EQ(c.Items[1], (TDictionaryCollectionItem{"Afrikaans", "", "Afrikaans.qxm", "", ""}));
    EXPECT_EQ(c.Version, "2.1");
}

TEST(DictionaryList, DecodesOnlyTwoDigitHexReferencesAndTrims) {
    const struct {
        const char* raw;
        std::string value;
    } cases[] = {
        {"Fran&#xE7;ais",
         "Fran\xE7"
         "ais"},
        {"&#x3c;b&#x3E;", "<b>"},
        {"A &amp; B", "A &amp; B"},  // named entities stay
        {"&#x041;", "&#x041;"},      // more digits stay
        {"&#65;", "&#65;"},          // decimal references stay
        {"&#xG1;", "&#xG1;"},
        {"&#x41", "&#x41"},
        {"&#x26;#x41;", "&#x41;"},                 // a decoded "&" starts no new reference...
        {"&&#x23;x41;", "A"},                      // ...but one completed on its left, scanning from the end, does
        {" \r\n\t Spaced out \n ", "Spaced out"},  // blanks and control characters at both ends
        {"&#x20;x&#x09;", "x"},                    // trimmed after decoding
        {"", ""},
        {"\n  \n", ""},
    };
    for (const auto& tc : cases) {
        const auto c = read(std::string("<Dictionary><Description>") + tc.raw + "</Description></Dictionary>");
        ASSERT_EQ(c.Items.size(), 1u) << tc.raw;
        EXPECT_EQ(c.Items[0].Description, tc.value) << tc.raw;
    }
}

TEST(DictionaryList, EntryBoundaries) {
    const struct {
        std::string doc;
        std::vector<std::string> names;
    } cases[] = {
        // The root's own tags are never taken for an entry.
        {"<Dictionary-list>" + entry("A") + "</Dictionary-list>", {"A"}},
        {"<Dictionary-list></Dictionary-list>", {}},
        {"no list at all", {}},
        // An entry without its end tag ends the list.
        {"<Dictionary-list>" + entry("A") + "<Dictionary><Name>B</Name></Dictionary-list>", {"A"}},
        // Entries need nothing between them.
        {entry("A") + entry("B") + "\n" + entry("C"), {"A", "B", "C"}},
        // An end tag in front of every start tag ends it as well.
        {"</Dictionary>" + entry("A"), {}},
        // Cutting an entry out (with the line break after it) joins the text
        // around it, which can form the next start tag.
        {"<Dicti" + entry("A") + "\nonary><Name>B</Name></Dictionary>", {"A", "B"}},
        // A value without its end tag is skipped.
        {"<Dictionary><Name>A</Dictionary>", {""}},
        // Markup inside a value is kept as text.
        {"<Dictionary><Name>a <b>bold</b> one</Name></Dictionary>", {"a <b>bold</b> one"}},
    };
    for (const auto& tc : cases) {
        const auto c = read(tc.doc);
        std::vector<std::string> names;
        for (const auto& item : c.Items) names.push_back(item.Name);
        EXPECT_EQ(names, tc.names) << tc.doc;
    }
}

TEST(DictionaryList, ReadingAgainReplacesTheContents) {
    TDictionaryCollection c;
    c.ReadFromXML("<Dictionary-list><Version>1</Version>" + entry("A") + "</Dictionary-list>");
    c.ReadFromXML(entry("B"));
    ASSERT_EQ(c.Items.size(), 1u);
    EXPECT_EQ(c.Items[0].Name, "B");
    EXPECT_EQ(c.Version, "");
}

TEST(DictionaryList, WrittenDocumentReadsBackExactly) {
    TDictionaryCollection c;
    c.Version = "3 & <more>";
    c.Items.push_back(
        {"Fran\xE7"
         "ais",
         "Line one\nline\x01two & <tags> &#x41;",
         "Fran\xE7"
         "ais.qxm",
         "http://127.0.0.1/dl/dic/Fran%C3%A7ais.zip?a=1&b=2", "12 KB"});
    c.Items.push_back({"</Dictionary>", "<Dictionary>", "</Name>", "", "&#x3C;"});
    const std::string xml = c.WriteToXML();
    for (const char ch : xml) EXPECT_LT(static_cast<unsigned char>(ch), 0x80u);
    EXPECT_EQ(read(xml), c);
}

}  // namespace
