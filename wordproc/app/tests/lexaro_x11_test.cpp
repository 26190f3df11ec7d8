// Lexaro on a real X display: text typed through the keyboard gets its
// misspelling marked, a word made bold with Ctrl+B stays bold through
// saving as rich text and opening the file again.
#include "platform/core/SettingsStore.h"
#include "platform/gui/SyntheticKeys.h"
#include "platform/gui/VirtualKeys.h"
#include "platform/gui/X11Desktop.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/ScrivonaApplication.h"
#include "spelling/MainDictionaryCompiler.h"
#include "spelling/ui/OrthexSpell3.h"
#include "wordproc/app/EditorClass.h"
#include "wordproc/app/LexaroWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

using namespace scrivona;
using scrivona::testing::TempEnvironment;
using scrivona::testing::waitFor;

namespace {

// Types `text` (lower-case letters, blanks, full stops) key by key.
void TypeText(const std::string& text) {
    // Letter keys use the upper-case letter's code as their virtual key, so 'q' sends 0x51; any
    // other character is left at 0 and fails the assertion.
    for (char c : text) {
        unsigned key = 0;
        if (std::isalpha(static_cast<unsigned char>(c))) key = unsigned(std::toupper(static_cast<unsigned char>(c)));
        if (c == ' ') key = 0x20;  // VK_SPACE
        if (c == '.') key = 0xBE;  // VK_OEM_PERIOD
        ASSERT_NE(key, 0u) << c;
        gui::SendKeyCombination(key, 0);
        // Lets the editor handle each key before the next one is sent, so the characters arrive in
        // order.
        QApplication::processEvents();
    }
}

}  // namespace

TEST(LexaroX11, TypedMisspellingIsMarkedAndBoldSurvivesRichText) {
    // Typing goes through XTEST, so without it nothing could reach the editor.
    if (!gui::SyntheticKeysAvailable()) GTEST_SKIP() << "no XTEST on this display";
    TempEnvironment env;
    // A small dictionary of the words typed, less the misspelling.
    {
        // The dictionary leaves out "quikc", so that typed word is the only unknown one.
        const std::string bytes = CompileMainDictionary(
            {"the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog"}, {"Test English", 1033, false});
        // Written into the temporary folder, which is then set as the dictionary folder; the file
        // name is set as the default main dictionary before ApplyConfiguration reads both.
        std::ofstream(env.str(QStringLiteral("Test.qxm")), std::ios::binary) << bytes;
    }
    SettingsStore store(env.str(QStringLiteral("settings.db")));
    TfrmLexaro window(store);
    window.OrthexSpell->SetConfigStorage(TConfigStorage::csNone);
    window.OrthexSpell->SetConfigDictionaryDir({env.str()});
    window.OrthexSpell->ConfigDefaultMain = {"Test.qxm"};
    window.OrthexSpell->ApplyConfiguration(true);
    window.resize(900, 600);
    window.show();
    TEditorClass* editor = window.NewDocument();
    gui::forceForegroundWindow(&window);
    // Synthetic keys go to the focused widget, so typing waits until the window is active and the
    // editor has focus.
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &window && editor->hasFocus(); }, 10000));
    // Waiting for live spelling before typing makes sure the typed text gets checked.
    ASSERT_TRUE(waitFor([&] { return editor->HasLiveSpelling(); }));

    TypeText("the quikc brown fox jumps over the lazy dog.");
    const QString typed = QStringLiteral("the quikc brown fox jumps over the lazy dog.");
    ASSERT_TRUE(waitFor([&] { return editor->toPlainText() == typed; }, 10000)) << editor->toPlainText().toStdString();

    // Only the misspelling is marked.
    ASSERT_TRUE(waitFor([&] {
        const TLineCache* line = editor->LiveSpell()->LineCache(0);
        return line && !line->NeedsCheck && !line->Misspellings.empty();
    }));
    const TLineCache* line = editor->LiveSpell()->LineCache(0);
    ASSERT_EQ(line->Misspellings.size(), 1u);
    // "the " is 4 characters, so "quikc" starts at column 4 and ends at column 4 + 5 = 9.
    EXPECT_EQ(line->Misspellings[0].StartColumn, 4);
    EXPECT_EQ(line->Misspellings[0].EndColumn, 9);
    if (const QByteArray shots = qgetenv("LEXARO_SCREENSHOTS"); !shots.isEmpty())
        window.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/lexaro-x11-typed.png"));

    // Select "brown" with the keyboard and make it bold with Ctrl+B.
    gui::SendKeyCombination(0x24, gui::MOD_CONTROL);                            // VK_HOME: start of the text
    // "the quikc " is 10 characters, so ten Right presses put the cursor just before "brown", and
    // five Shift+Right presses select its 5 letters.
    for (int i = 0; i < 10; ++i) gui::SendKeyCombination(0x27, 0);              // VK_RIGHT, to "brown"
    for (int i = 0; i < 5; ++i) gui::SendKeyCombination(0x27, gui::MOD_SHIFT);  // select it
    ASSERT_TRUE(waitFor([&] { return editor->textCursor().selectedText() == QStringLiteral("brown"); }));
    gui::SendKeyCombination('B', gui::MOD_CONTROL);
    ASSERT_TRUE(waitFor([&] { return editor->textCursor().charFormat().fontWeight() == QFont::Bold; }));
    // The Bold action's checked state follows the format at the cursor.
    EXPECT_TRUE(window.Command(QStringLiteral("&Bold"))->isChecked());

    const QString path = env.path(QStringLiteral("typed.rtf"));
    // Any question the window asks while saving or closing gets No, so no message box stops the
    // test.
    window.AskUser = [](const QString&, QMessageBox::Icon, QMessageBox::StandardButtons) { return QMessageBox::No; };
    ASSERT_TRUE(window.SaveDocumentAs(editor, path));
    ASSERT_TRUE(window.CloseAll());
    window.OpenFile(path);
    editor = window.CurrentEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->toPlainText(), typed);
    for (int at = 0; at < typed.size(); ++at) {
        QTextCursor c(editor->document());
        // A cursor's charFormat is the format of the character before it, so position at + 1 reads
        // character at; only 10 to 14 ("brown") should be bold.
        c.setPosition(at + 1);
        const bool inBrown = at >= 10 && at < 15;
        EXPECT_EQ(c.charFormat().fontWeight() == QFont::Bold, inBrown) << "character " << at;
    }
    // The reopened document is checked again: the misspelling is marked.
    ASSERT_TRUE(waitFor([&] {
        // Right after opening, the editor may not yet have a live speller.
        const TLineCache* l = editor->LiveSpell() ? editor->LiveSpell()->LineCache(0) : nullptr;
        return l && !l->NeedsCheck && l->Misspellings.size() == 1;
    }));
}

int main(int argc, char** argv) {
    TempEnvironment environment;
    TScrivonaApplication app(argc, argv, QStringLiteral("Lexaro (Scrivona)"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
