// A real text checked through the real dialog: the first 300-odd words of the
// GNU GPL's preamble (from the system's common-licenses) with 20 planted
// misspellings, the system's American word list as the main dictionary, and
// every command clicked on the dialog's buttons while the synchronous check
// waits in its event loop.
#include <QLineEdit>
#include <QPushButton>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "SpellUiTestUtil.h"
#include "platform/core/CodePage.h"

namespace scrivona::testing {
namespace {

constexpr const char* kPreambleFile = "/usr/share/common-licenses/GPL-3";
constexpr const char* kWordList = "/usr/share/dict/american-english";

// The preamble's paragraphs up to at least 300 words, joined by blank lines.
std::string preamble() {
    std::ifstream in(kPreambleFile);
    std::string line, paragraph, text;
    bool started = false;
    int words = 0;
    while (std::getline(in, line) && words < 300) {
        if (!started) {
            started = line.find("Preamble") != std::string::npos;
            continue;
        }
        if (line.find_first_not_of(' ') == std::string::npos) {
            if (!paragraph.empty()) {
                text += (text.empty() ? "" : "\n\n") + paragraph;
                std::istringstream count(paragraph);
                for (std::string w; count >> w;) ++words;
            }
            paragraph.clear();
            continue;
        }
        paragraph += (paragraph.empty() ? "" : " ") + line.substr(line.find_first_not_of(' '));
    }
    return text;
}

enum class Do { Ignore, IgnoreAll, Change, ChangeAll, Add, AutoCorrect, UndoThenChange, Cancel };

struct Planted {
    const char* right;
    const char* wrong;
    Do command;
    bool everyOccurrence;  // planted in place of every occurrence, else the first
};

const Planted kPlanted[] = {
    {"practical", "practicle", Do::Change, false}, {"designed", "desinged", Do::Change, false},
    {"freedom", "freedum", Do::ChangeAll, true},   {"contrast", "contrasst", Do::Ignore, false},
    {"intended", "intendid", Do::Change, false},   {"guarantee", "garantee", Do::AutoCorrect, false},
    {"versions", "verisons", Do::Change, false},   {"software", "softwere", Do::IgnoreAll, true},
    {"Foundation", "Foundaton", Do::Add, false},   {"applies", "aplies", Do::Change, false},
    {"released", "relased", Do::Change, false},    {"authors", "auhtors", Do::UndoThenChange, false},
    {"referring", "refering", Do::Change, false},  {"distribute", "distribut", Do::ChangeAll, true},
    {"charge", "chrage", Do::Change, false},       {"receive", "recieve", Do::AutoCorrect, false},
    {"pieces", "peices", Do::Change, false},       {"protect", "protcet", Do::Change, false},
    {"surrender", "surender", Do::Ignore, false},  {"recipients", "recipents", Do::Cancel, false},
};

std::string plant(std::string text, const Planted& p) {
    const std::regex word("\\b" + std::string(p.right) + "\\b");
    return std::regex_replace(
        text, word, p.wrong,
        p.everyOccurrence ? std::regex_constants::format_default : std::regex_constants::format_first_only);
}

bool keepsWrong(Do d) { return d == Do::Ignore || d == Do::IgnoreAll || d == Do::Add || d == Do::Cancel; }

TEST_F(SpellUiFixture, ProseWithTwentyMisspellingsThroughTheDialog) {
    const std::string original = preamble();
    ASSERT_FALSE(original.empty()) << kPreambleFile;
    {
        std::istringstream count(original);
        int words = 0;
        for (std::string w; count >> w;) ++words;
        ASSERT_GE(words, 300);
    }
    std::string text = original;
    for (const Planted& p : kPlanted) {
        ASSERT_NE(original.find(p.right), std::string::npos) << p.right;
        text = plant(text, p);
    }
    // The Cancel ends the check at "recipents", the last planted word: what
    // comes after it stays as it is (a Change All word there too); before it,
    // only the words kept on purpose remain wrong.
    std::string expected = original.substr(0, original.find("recipients"));
    for (const Planted& p : kPlanted)
        if (keepsWrong(p.command)) expected = plant(expected, p);
    expected += text.substr(text.find("recipents"));

    // The system's word list as the main dictionary.
    std::ifstream list(kWordList);
    ASSERT_TRUE(list) << kWordList;
    Words words;
    for (std::string w; std::getline(list, w);) {
        std::size_t unmapped = 0;
        std::string bytes = fromUtf8(w, CodePage::Windows1252, &unmapped);
        if (!bytes.empty() && unmapped == 0) words.push_back(std::move(bytes));
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    compileTo(tmp.file("American.qxm"), words, 1033, "American English");
    spell = makeSpell();
    spell->ConfigDefaultMain = {"American.qxm"};
    spell->SynchronousCheck = true;

    std::map<std::string, int> prompts;
    std::vector<std::string> others;  // real words the list lacks
    bool undoNext = false, undone = false;
    spell->OnPromptWord = [&](TOrthexSpell3Base&, const std::string& w, bool) {
        ++prompts[w];
        // The click comes from the event loop, as a user's would.
        QTimer::singleShot(0, [&, w] {
            TSpellDialog* d = dialog();
            ASSERT_NE(d, nullptr);
            const auto press = [&](QPushButton* b) {
                ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString() << " at " << w;
                QTest::mouseClick(b, Qt::LeftButton);
            };
            const auto replaceWith = [&](const char* r) { d->edtReplaceWith->setText(QString::fromUtf8(r)); };
            if (undoNext) {
                undoNext = false;
                undone = true;
                EXPECT_NE(text.find("authors"), std::string::npos);
                press(d->btnUndo);
                return;
            }
            for (const Planted& p : kPlanted) {
                if (w != p.wrong) continue;
                switch (p.command) {
                    case Do::Ignore: return press(d->btnIgnore);
                    case Do::IgnoreAll: return press(d->btnIgnoreAll);
                    case Do::Add: return press(d->btnAdd);
                    case Do::Cancel: return press(d->btnCancel);
                    case Do::Change: replaceWith(p.right); return press(d->btnChange);
                    case Do::ChangeAll: replaceWith(p.right); return press(d->btnChangeAll);
                    case Do::AutoCorrect: replaceWith(p.right); return press(d->btnAutoCorrect);
                    case Do::UndoThenChange:
                        undoNext = !undone;
                        replaceWith(p.right);
                        return press(d->btnChange);
                }
            }
            others.push_back(w);
            press(d->btnIgnoreAll);
        });
    };
    spell->SpellCheckSource(std::make_unique<ScreenStringParser>(text, QRect(0, 500, 600, 80), 520), 2);

    EXPECT_FALSE(spell->Checking());
    EXPECT_TRUE(spell->Cancelled());
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(undone);
    EXPECT_EQ(prompts["auhtors"], 2) << "Undo prompts the word again";
    for (const char* once : {"softwere", "freedum", "distribut"}) EXPECT_EQ(prompts[once], 1) << once;
    for (const Planted& p : kPlanted) EXPECT_GE(prompts[p.wrong], 1) << p.wrong;
    // The dictionaries: Add and Auto-Correct wrote the user dictionary,
    // Ignore All and Change All the ignore-all list.
    TCustomDictionary user;
    user.AttachFile(tmp.file("user.qxu"));
    user.SetActive(true);
    std::string r;
    EXPECT_TRUE(user.IsAdded("Foundaton"));
    EXPECT_TRUE(user.FindCorrection("garantee", r) && r == "guarantee");
    EXPECT_TRUE(user.FindCorrection("recieve", r) && r == "receive");
    EXPECT_EQ(user.Count(), 3);
    TCustomDictionary& all = spell->IgnoreAllList();
    EXPECT_TRUE(all.IsAdded("softwere"));
    EXPECT_TRUE(all.FindCorrection("freedum", r) && r == "freedom");
    EXPECT_TRUE(all.FindCorrection("distribut", r) && r == "distribute");
    std::cout << "words checked " << spell->CheckedWordCount() << ", prompts " << prompts.size()
              << ", real words the list lacks:";
    for (const auto& o : others) std::cout << " " << o;
    std::cout << "\n";
}

}  // namespace
}  // namespace scrivona::testing
