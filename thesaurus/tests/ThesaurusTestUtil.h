// Small thesaurus files for the tests, made by the builder the compiler uses.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/TempFiles.h"
#include "thesaurus/ThesaurusBuilder.h"

namespace scrivona::testing {

inline void WriteBytes(const std::string& Path, const std::vector<std::uint8_t>& Bytes) {
    writeBytes(Path, {reinterpret_cast<const char*>(Bytes.data()), Bytes.size()});
}

// The fixture thesaurus:
//   meaning 0 "happy" (category 3): lists -, -, [happy glad felicitous], [happily]
//   meaning 1 "glad"  (category 0): lists [gladness], -, [glad happy], -
//   meaning 2 "zebra" (category 1): lists [zebra Paris], -, -, -
// happy -> 0 (3), 1 (0); glad -> 1 (0), 0 (3); zebra -> 2 (1); Paris -> 2 (1);
// "happiness" and "zebra" hang below their tail heads; "empty" is a word
// with an empty reference list; "ha" is only a prefix.
inline ThesaurusBuilder FixtureBuilder() {
    ThesaurusBuilder b;
    b.Name = "Test";
    b.CategoryNames = {"general", "noun", "verb", "adjective", "adverb"};
    b.Header = "test thesaurus";
    const auto happy = b.AddMeaning("happy", {{{}, {}, {"happy", "glad", "felicitous"}, {"happily"}}});
    const auto glad = b.AddMeaning("glad", {{{"gladness"}, {}, {"glad", "happy"}, {}}});
    const auto zebra = b.AddMeaning("zebra", {{{"zebra", "Paris"}, {}, {}, {}}});
    b.AddReference("happy", happy, 3);
    b.AddReference("happy", glad, 0);
    b.AddReference("glad", glad, 0);
    b.AddReference("glad", happy, 3);
    b.AddReference("happiness", happy, 3);
    b.AddReference("zebra", zebra, 1);
    b.AddReference("Paris", zebra, 1);
    b.AddWord("empty");
    b.AddWord("hat");
    return b;
}

}  // namespace scrivona::testing
