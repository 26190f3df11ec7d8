// The interface string table: every language has every text, the texts are
// well-formed captions, and the engine answers in its dialog language.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/core/AsciiCase.h"
#include "spelling/OrthexSpell.h"
#include "spelling/UIStrings.h"

namespace scrivona {
namespace {

using LS = TSpellLanguageString;

bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (int k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

// The access letter of a caption, lower-cased ASCII or the UTF-8 sequence.
std::string accessKey(std::string_view s) {
    const auto at = s.find('&');
    if (at == std::string_view::npos || at + 1 >= s.size()) return {};
    const auto c = static_cast<unsigned char>(s[at + 1]);
    if (c < 0x80) return std::string(1, asciiLower(static_cast<char>(c)));
    const std::size_t n = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    return std::string(s.substr(at + 1, n));  // compared as written
}

TEST(UIStrings, EveryLanguageHasEveryIdentifier) {
    for (int l = 0; l < kSpellLanguageCount; ++l) {
        const auto language = static_cast<TSpellLanguageType>(l);
        SCOPED_TRACE(std::string(SpellLanguageName(language)));
        int differs = 0;
        for (int i = 0; i < kSpellLanguageStringCount; ++i) {
            const auto id = static_cast<LS>(i);
            const std::string_view text = UIString(language, id);
            EXPECT_FALSE(text.empty()) << i;
            EXPECT_TRUE(validUtf8(text)) << i;
            EXPECT_LE(std::count(text.begin(), text.end(), '&'), 1) << i << ": " << text;
            EXPECT_EQ(text.find('\n'), std::string_view::npos) << i;
            if (text != EnglishUIString(id)) ++differs;
        }
        // A translated table, not a copy of the English one (a few words,
        // "OK", "Name", are the same in several languages).
        if (language != TSpellLanguageType::ltEnglish) EXPECT_GE(differs, 60);
        // The question after a checked selection keeps its two sentences apart
        // by two spaces, as the English text does.
        EXPECT_NE(UIString(language, LS::lsEndSelectionMessage).find(".  "), std::string_view::npos);
    }
    EXPECT_TRUE(UIString(TSpellLanguageType::ltGerman, static_cast<LS>(kSpellLanguageStringCount)).empty());
    EXPECT_TRUE(UIString(static_cast<TSpellLanguageType>(kSpellLanguageCount), LS::lsSpelling).empty());
    EXPECT_EQ(SpellLanguageName(TSpellLanguageType::ltNorwegianBok), "ltNorwegianBok");
}

TEST(UIStrings, EnglishTexts) {
    const std::pair<LS, const char*> cases[] = {
        {LS::lsLiveSpelling, "Check spelling as you type"},
        {LS::lsDlgOptionsLabel, " O&ptions: "},
        {LS::lsDlgIgnore, "I&gnore"},
        {LS::lsEndSelectionMessage,
         "The selection has been checked.  Would you like to check the remainder of the document?"},
        {LS::lsDlgDone, "&Done"},
    };
    for (const auto& [id, text] : cases) {
        EXPECT_EQ(UIString(TSpellLanguageType::ltEnglish, id), text);
        EXPECT_EQ(EnglishUIString(id), text);
    }
}

// The buttons and labels of the spelling dialog (Replace With ... Help) have
// an access letter each, distinct within the dialog; English keeps its own
// texts, where Change and Help share "h".
TEST(UIStrings, SpellingDialogAccessKeysAreDistinct) {
    for (int l = 0; l < kSpellLanguageCount; ++l) {
        const auto language = static_cast<TSpellLanguageType>(l);
        if (language == TSpellLanguageType::ltEnglish) continue;
        SCOPED_TRACE(std::string(SpellLanguageName(language)));
        std::set<std::string> keys;
        for (LS id = LS::lsDlgReplaceWith; id <= LS::lsDlgHelp; id = static_cast<LS>(static_cast<int>(id) + 1)) {
            const std::string key = accessKey(UIString(language, id));
            EXPECT_FALSE(key.empty()) << UIString(language, id);
            EXPECT_TRUE(keys.insert(key).second) << UIString(language, id);
        }
    }
}

TEST(UIStrings, EngineAnswersInItsDialogLanguage) {
    TOrthexSpell3Base engine;
    engine.SetConfigStorage(TConfigStorage::csNone);
    EXPECT_EQ(engine.GetUIString(LS::lsSpelling), "Spelling");
    engine.UILanguage = TSpellLanguageType::ltGerman;
    EXPECT_EQ(engine.GetUIString(LS::lsSpelling), "Rechtschreibung");
    engine.UILanguage = TSpellLanguageType::ltRussian;
    EXPECT_EQ(engine.GetUIString(LS::lsSpelling), "Орфография");
    engine.OnGetString = [](TOrthexSpell3Base&, LS id, std::string& text) {
        if (id == LS::lsSpelling) text += " (host)";
    };
    EXPECT_EQ(engine.GetUIString(LS::lsSpelling), "Орфография (host)");
    EXPECT_EQ(engine.GetUIString(LS::lsDlgOK), "&ОК");
}

}  // namespace
}  // namespace scrivona
