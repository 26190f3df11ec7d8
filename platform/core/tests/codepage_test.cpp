/*
 * Tests the single-byte code pages converting both ways, their per-page case mapping and letter
 * tests, and the page chosen for a language identifier.
 */
#include <gtest/gtest.h>

#include "platform/core/CodePage.h"

using namespace scrivona;

// In each page, every one of the 256 bytes must survive the trip to UTF-8 and back, and no byte
// may be reported as unmapped.
TEST(CodePage, EveryByteRoundTripsThroughUtf8) {
    for (CodePage cp : {CodePage::Windows1252, CodePage::Windows1250, CodePage::Windows1251}) {
        std::string all;
        for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
        std::size_t unmapped = 0;
        // The page number is printed so that a failure names the page.
        EXPECT_EQ(fromUtf8(toUtf8(all, cp), cp, &unmapped), all) << static_cast<int>(cp);
        EXPECT_EQ(unmapped, 0u);
    }
}

TEST(CodePage, KnownCharacters) {
    struct Case {
        CodePage cp;
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {CodePage::Windows1252, "caf\xC3\xA9", "caf\xE9"},  // é
        {CodePage::Windows1252, "\xE2\x80\x99", "\x92"},    // typographic apostrophe
        {CodePage::Windows1252, "\xE2\x82\xAC", "\x80"},    // euro sign
        {CodePage::Windows1250,
         "\xC5\x82\xC3\xB3"
         "d\xC5\xBA",
         "\xB3\xF3"
         "d\x9F"},                                                            // łódź
        {CodePage::Windows1251, "\xD0\xBC\xD0\xB8\xD1\x80", "\xEC\xE8\xF0"},  // мир
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fromUtf8(c.utf8, c.cp), c.bytes);
        EXPECT_EQ(toUtf8(c.bytes, c.cp), c.utf8);
    }
}

TEST(CodePage, UnrepresentableAndMalformedBecomeOneNonLetterByteEach) {
    std::size_t unmapped = 0;
    // Cyrillic in 1252, an emoji, a lone continuation byte, a truncated sequence.
    const std::string out = fromUtf8(
        "a\xD0\xBC"
        "b\xF0\x9F\x98\x80"
        "c\x80"
        "d\xE2\x82",
        CodePage::Windows1252, &unmapped);
    // Each unrepresentable character and each malformed byte becomes one replacement byte, so the
    // truncated two-byte tail costs two; 1 + 1 + 1 + 2 gives the count of 5.
    EXPECT_EQ(out, std::string("a\x1A"
                               "b\x1A"
                               "c\x1A"
                               "d\x1A\x1A"));
    EXPECT_EQ(unmapped, 5u);
    // The replacement byte must not count as a letter.
    EXPECT_FALSE(cpIsAlpha(static_cast<unsigned char>(kUnmappableByte)));
    // encodeChar answers -1 for a character the page cannot hold, and the page's byte otherwise.
    EXPECT_EQ(encodeChar(U'\u043C', CodePage::Windows1252), -1);
    EXPECT_EQ(encodeChar(U'\u043C', CodePage::Windows1251), 0xEC);
}

TEST(CodePage, CaseAndLetters) {
    // Case maps belong to the page: \xFF becomes \x9F, while \xDF is left as it is.
    EXPECT_EQ(cpUpper("stra\xDF"
                      "e \xE9t\xE9 \xFF",
                      CodePage::Windows1252),
              "STRA\xDF"
              "E \xC9T\xC9 \x9F");
    EXPECT_EQ(cpLower("\xC0\xC9", CodePage::Windows1252), "\xE0\xE9");
    EXPECT_EQ(cpUpper("\xEC\xE8\xF0", CodePage::Windows1251), "\xCC\xC8\xD0");
    EXPECT_TRUE(cpIsAlpha(0xE9));
    EXPECT_FALSE(cpIsAlpha('1'));
    EXPECT_FALSE(cpIsAlpha(0x92));
    EXPECT_EQ(codePageOfLanguage(1049), CodePage::Windows1251);  // Russian
    EXPECT_EQ(codePageOfLanguage(1045), CodePage::Windows1250);  // Polish
    EXPECT_EQ(codePageOfLanguage(1033), CodePage::Windows1252);
}
