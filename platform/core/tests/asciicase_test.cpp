#include <gtest/gtest.h>

#include <clocale>

#include "platform/core/AsciiCase.h"

using namespace scrivona;

// Only A-Z and a-z change, whatever the locale: bytes of a code page (é is
// 0xE9 in Windows-1252, É 0xC9) stay as they are, so "É" and "é" differ.
TEST(AsciiCase, OnlyAsciiLettersFold) {
    std::setlocale(LC_ALL, "C.UTF-8");
    EXPECT_EQ(toAsciiLower("HKEY_Current_USER\xC9\xE9[]@`{"), "hkey_current_user\xC9\xE9[]@`{");
    EXPECT_FALSE(equalsNoCase("\xC9", "\xE9"));
    EXPECT_TRUE(equalsNoCase("Software\\Morvane", "SOFTWARE\\morvane"));
    EXPECT_FALSE(equalsNoCase("abc", "abcd"));
    EXPECT_EQ(asciiUpper('q'), 'Q');
    EXPECT_EQ(asciiUpper('\xE9'), '\xE9');
}

TEST(AsciiCase, CompareOrdersAsStrcasecmpInTheCLocale) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"American.qxm", "american.QXM", 0},
        {"a", "B", -1},
        {"B", "a", 1},
        {"abc", "ABCD", -1},
        {"", "", 0},
        {"_", "a", -1},  // '_' (0x5F) below 'a', above 'A'
        {"\xE9", "z", 1},
        {"Zebra", "apple", 1},
    };
    for (const auto& c : cases) {
        const int r = compareNoCase(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
    }
}

TEST(AsciiCase, PrefixSuffixAndFind) {
    EXPECT_TRUE(endsWithNoCase("British.QXM", ".qxm"));
    EXPECT_TRUE(endsWithNoCase(".qxm", ".qxm"));
    EXPECT_FALSE(endsWithNoCase("qxm", ".qxm"));
    EXPECT_TRUE(startsWithNoCase("WWW.example.org", "www."));
    EXPECT_FALSE(startsWithNoCase("ww", "www."));

    EXPECT_EQ(findNoCase("%AppDir%/%APPDIR%", "%appdir%"), 0u);
    EXPECT_EQ(findNoCase("%AppDir%/%APPDIR%", "%appdir%", 1), 9u);
    EXPECT_EQ(findNoCase("abc", "abcd"), std::string_view::npos);
    EXPECT_EQ(findNoCase("abc", "", 2), 2u);
    EXPECT_EQ(findNoCase("abc", "a", 4), std::string_view::npos);
    // NUL bytes are compared like any other byte.
    EXPECT_EQ(findNoCase(std::string_view("a\0Bc", 4), std::string_view("\0b", 2)), 1u);
}
