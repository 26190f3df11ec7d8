// The General Options dialog over a settings store, the bundled highlighting
// schemes and a spelling engine of its own: every control changed and read
// back after a restart, Cancel, the refusals, the scheme and template pages,
// and one screenshot per page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <memory>

#include "OrthexTestUtil.h"
#include "editor/options/ColorMappings.h"
#include "editor/options/GenOptionsDialog.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppLanguage.h"
#include "testing/TempFiles.h"

using namespace scrivona;
namespace fs = std::filesystem;
using scrivona::testing::readBytes;
using scrivona::testing::writeBytes;

namespace {

// Copied from the bundled schemes in SetUp, so the dialog and the collection start with exactly
// three schemes, as the row and Count checks expect.
const char* kSchemes[] = {"cpp.xs", "ini.xs", "css.xs"};

// Every test runs over a fresh temporary folder and store. restart() rebuilds every program object
// over that same store and folder, so anything a test expects to survive must have been written
// there.
class GenOptionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { scrivona::testing::ensureApplication("gen_options_dialog_test"); }

    void SetUp() override {
        store = std::make_unique<SettingsStore>(tmp.file("registry.db"));
        // The bundled schemes, as the program folder holds them.
        const fs::path bundled = fs::path(std::getenv("SCRIVONA_SOURCE_DIR")) / "editor/syntax/schemes";
        fs::create_directories(syntax());
        for (const char* s : kSchemes) fs::copy_file(bundled / s, fs::path(syntax()) / s);
        // Spelling: two main dictionaries and two user dictionaries.
        scrivona::testing::compileTo(tmp.file("Test.qxm"), scrivona::testing::testWords(), 1033, "Test English");
        scrivona::testing::compileTo(tmp.file("Second.qxm"), {"zebra", "yak"}, 1033, "Second Test");
        scrivona::testing::makeCustomDictionary(tmp.file("user.qxu"), {});
        scrivona::testing::makeCustomDictionary(tmp.file("other.qxu"), {"foo"});
        // Real files for the QuickOpen and AutoOpen pages, whose lists keep only paths that are
        // still files.
        for (const char* f : {"a.txt", "b.txt", "c.txt"}) writeBytes(tmp.file(f), "x\n");
        restart();
    }

    // The dialog holds the engine's raw pointer, so it is destroyed before the engine.
    void TearDown() override {
        dialog.reset();
        speller.reset();
    }

    std::string syntax() const { return tmp.file("syntax"); }
    std::string templatesPath() const { return tmp.file("templates.dat"); }
    QString file(const char* name) const { return QString::fromStdString(tmp.file(name)); }

    // What the program has after a start: settings, schemes, engine,
    // templates and the main window's state read from where they are kept.
    void restart() {
        // Same order as TearDown: the old dialog goes before the engine it points to.
        dialog.reset();
        speller.reset();
        settings = std::make_unique<TEdPersistent>(*store, TEdPersistent::kRegistryKey, 96);
        schemes = std::make_unique<THighlightingSchemes>(*store);
        schemes->Load(syntax());
        speller = std::make_unique<TOrthexSpell3Base>();
        // The engine keeps its configuration in the same store under its own key, so its options
        // and dictionaries also survive restart(). Its dictionary folder is the temporary folder
        // with the compiled files.
        speller->RegistryStore = store.get();
        speller->SetConfigRegistryKey("Software\\Morvane\\Verbloom");
        speller->SetConfigStorage(TConfigStorage::csRegistry);
        speller->SetConfigDictionaryDir({tmp.path()});
        speller->ConfigDefaultMain = {"Test.qxm"};
        speller->ConfigDefaultActiveCustom = "user.qxu";
        speller->UseHourglassCursor = false;
        // The state the dialog is filled from: templates from the file, the QuickOpen list from
        // the store, and the other fields read with defaults. A missing MRU Limit is 9, which the
        // dialog shows as 10.
        state.Templates = LoadCodeTemplates(templatesPath());
        state.QuickOpenProjects = ReadQuickOpenProjects(*store);
        RegIniFile ini(*store, TEdPersistent::kRegistryKey);
        state.StatusBarVisible = ini.readBool("Options", "Status Bar", true);
        state.MultiLineTabs = ini.readBool("Options", "Multiline Tabs", true);
        state.TabPosition = int(ini.readInteger("Options", "Tab Position", 0));
        state.RecentFilesLimit = int(ini.readInteger("Options", "MRU Limit", 9));
        state.RecentFilesWidth = int(ini.readInteger("Options", "Max MRU Width", 200));
        state.StartWithAutoOpen = ini.readBool("Options", "AutoOpen", false);
        state.AutoOpenFiles.clear();
        // Each AutoOpen path is its own value under the AutoOpen Files key; storeState names them
        // 1, 2, 3 and so on.
        for (const std::string& n :
             store->valueNames(RegRoot::CurrentUser, "Software\\Morvane\\Penwick\\AutoOpen Files"))
            state.AutoOpenFiles << QString::fromStdString(
                *store->readString(RegRoot::CurrentUser, "Software\\Morvane\\Penwick\\AutoOpen Files", n));
        open();
    }

    // What the main window keeps of the state when it closes.
    void storeState(const TGenOptionsState& s) {
        RegIniFile ini(*store, TEdPersistent::kRegistryKey);
        ini.writeBool("Options", "Status Bar", s.StatusBarVisible);
        ini.writeBool("Options", "Multiline Tabs", s.MultiLineTabs);
        ini.writeInteger("Options", "Tab Position", s.TabPosition);
        ini.writeInteger("Options", "MRU Limit", s.RecentFilesLimit);
        ini.writeInteger("Options", "Max MRU Width", s.RecentFilesWidth);
        ini.writeBool("Options", "AutoOpen", s.StartWithAutoOpen);
        const std::string key = "Software\\Morvane\\Penwick\\AutoOpen Files";
        // The key is deleted before writing, so a shorter list leaves none of the old numbered
        // values behind.
        store->deleteKey(RegRoot::CurrentUser, key);
        for (int i = 0; i < s.AutoOpenFiles.size(); ++i)
            store->writeString(RegRoot::CurrentUser, key, std::to_string(i + 1), s.AutoOpenFiles[i].toStdString());
        WriteQuickOpenProjects(*store, s.QuickOpenProjects);
    }

    void open() {
        // Every prompt the dialog would show is replaced. Messages are collected, and file, text,
        // font and colour choices return whatever the test put in the matching next member before
        // pressing the button.
        dialog = std::make_unique<TfrmGenOptions>(*settings, *schemes, speller.get());
        dialog->TemplatesPath = templatesPath();
        dialog->ShowMessage = [this](const QString& m) { messages << m; };
        dialog->OpenFiles = [this](const QString&, const QString&, const QString&, bool) { return nextFiles; };
        dialog->InputBox = [this](const QString&, const QString&, const QString&) { return nextInput; };
        dialog->ChooseFont = [this](const QFont&) { return nextFont; };
        dialog->ChooseColor = [this](const QColor&, const QString&) { return nextColor; };
        // Shown so isVisible can tell whether OK closed it.
        dialog->Fill(state);
        dialog->show();
    }

    // OK as the main window runs it: the dialog's checks, then the settings,
    // then the state, which the main window keeps at close.
    void pressOK() {
        // OK runs the dialog's checks and accepts only if they pass. On a refusal the ASSERT
        // prints the collected messages and ends only this helper, not the test.
        dialog->btnOK->click();
        ASSERT_EQ(dialog->result(), QDialog::Accepted) << messages.join("\n").toStdString();
        // ApplySettings writes the settings and returns the problems it met. Result then gives the
        // state, which storeState keeps where restart() reads it.
        const QStringList problems = dialog->ApplySettings();
        EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
        state = dialog->Result();
        storeState(state);
    }

    // Returns the first top-level row whose text in the given column matches, or nullptr, which
    // callers check with ASSERT_NE.
    QTreeWidgetItem* row(QTreeWidget* list, const QString& text, int column = 0) {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(column) == text) return list->topLevelItem(i);
        return nullptr;
    }

    // Declared first so it is destroyed last. Members go in reverse order, so the dialog goes
    // before the engine and the store.
    scrivona::testing::TempFolder tmp{"genoptions"};
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<TEdPersistent> settings;
    std::unique_ptr<THighlightingSchemes> schemes;
    std::unique_ptr<TOrthexSpell3Base> speller;
    std::unique_ptr<TfrmGenOptions> dialog;
    TGenOptionsState state;
    QStringList messages;
    // What the stubbed prompts return: nextFiles for file choices, nextInput for text prompts,
    // nextFont and nextColor for the font and colour choosers.
    QStringList nextFiles;
    std::optional<QString> nextInput;
    std::optional<QFont> nextFont;
    std::optional<QColor> nextColor;
};

TEST_F(GenOptionsTest, PagesInTheTreeUnderTheDialogCaption) {
    QTreeWidgetItem* root = dialog->tvPages->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), "General Options");
    QStringList pages;
    for (int i = 0; i < root->childCount(); ++i) pages << root->child(i)->text(0);
    EXPECT_EQ(pages, (QStringList{"General", "Editor Behavior", "Editor Display", "Syntax Highlighting",
                                  "Code Templates", "Spelling", "QuickOpen", "AutoOpen"}));
    // Choosing a node shows its page with the node's caption; the root is no page.
    dialog->tvPages->setCurrentItem(root->child(4));
    EXPECT_EQ(dialog->CurrentPage(), TGenOptionsPage::CodeTemplates);
    EXPECT_EQ(dialog->grpPage->title(), "Code Templates");
    // The root node shows the General page and takes its caption.
    dialog->tvPages->setCurrentItem(root);
    EXPECT_EQ(dialog->CurrentPage(), TGenOptionsPage::General);
    EXPECT_EQ(dialog->grpPage->title(), "General");
    // OK is the default button, so Enter presses it.
    EXPECT_TRUE(dialog->btnOK->isDefault());

    // Without a spelling engine there is no Spelling page.
    TfrmGenOptions bare(*settings, *schemes, nullptr);
    // Seven pages instead of eight, and asking for the missing page falls back to General.
    EXPECT_EQ(bare.tvPages->topLevelItem(0)->childCount(), 7);
    bare.SelectPage(TGenOptionsPage::Spelling);
    EXPECT_EQ(bare.CurrentPage(), TGenOptionsPage::General);
}

TEST_F(GenOptionsTest, FilledFromDefaults) {
    auto& d = *dialog;
    // The default MRU Limit 9 shows as 10, and the width 200 has its limit box checked.
    EXPECT_EQ(d.seReopenLimit->value(), 10);
    EXPECT_TRUE(d.chkLimitReopenWidth->isChecked());
    EXPECT_EQ(d.seReopenWidth->value(), 200);
    // The sample text is the family, the size in points, then a fixed sample.
    EXPECT_EQ(d.lblFontSample->text(), "Courier New, 10pt:  AaBbYyZz");
    EXPECT_TRUE(d.chkRightMargin->isChecked());
    EXPECT_EQ(d.seRightMargin->value(), 80);
    EXPECT_TRUE(d.chkGutter->isChecked());
    EXPECT_EQ(d.seGutterWidth->value(), 32);
    EXPECT_EQ(d.cboBlockIndent->currentText(), "1");
    EXPECT_EQ(d.edtTabStops->text(), "2");
    EXPECT_EQ(d.edtBlockQuoteChars->text(), "> ");
    QStringList on;
    for (QCheckBox* c : d.chkAdvanced)
        if (c->isChecked()) on << c->objectName();
    // The default settings turn on exactly these nine boxes, listed in chkAdvanced order.
    EXPECT_EQ(on, (QStringList{"chkAutoIndent", "chkBackspaceUnindents", "chkGroupUndo", "chkOverwriteBlocks",
                               "chkEnableSelection", "chkEnableDragging", "chkEnableSearchHighlight", "chkForceCutCopy",
                               "chkWordWrap"}));
    // One row per style element, with the first selected.
    EXPECT_EQ(d.lstElements->count(), 18);
    EXPECT_EQ(d.lstElements->currentRow(), 0);
    EXPECT_EQ(d.lvSchemes->topLevelItemCount(), 3);
    // The box found by its object name is entry 8 of chkAdvanced, so the names the factories set
    // are the ones findChild sees.
    EXPECT_EQ(d.findChild<QCheckBox*>("chkCursorBeyondEol"), d.chkAdvanced[8]);
}

TEST_F(GenOptionsTest, EveryControlSurvivesOKAndARestart) {
    auto& d = *dialog;
    // An installed monospace font.
    QString fontFamily;
    // Takes any installed fixed-pitch family other than the default, so the change shows after
    // restart. The test fails on a system with none.
    for (const QString& f : QFontDatabase::families())
        if (fontFamily.isEmpty() && QFontDatabase::isFixedPitch(f) && f != "Courier New") fontFamily = f;
    ASSERT_FALSE(fontFamily.isEmpty());

    // General
    d.chkStatusBar->setChecked(false);
    d.chkMultiLineTabs->setChecked(false);
    d.rbTabPosition[3]->setChecked(true);
    // The spin box shows one more than the stored limit, so 1 is stored as 0, as checked after OK.
    d.seReopenLimit->setValue(1);
    // With the width limit off, Max MRU Width is stored as -1.
    d.chkLimitReopenWidth->setChecked(false);
    // Editor Behavior: every box flipped, except "Cursor beyond EOL" checked.
    for (QCheckBox* c : d.chkAdvanced) c->setChecked(!c->isChecked());
    d.cboKeyMapping->setCurrentIndex(4);
    // Block indent is an editable combo, and its text is what OK reads.
    d.cboBlockIndent->setEditText("6");
    d.edtTabStops->setText("4 8 12");
    d.edtBlockQuoteChars->setText("| ");
    // Editor Display
    QFont font(fontFamily);
    font.setPointSize(13);
    font.setBold(true);
    nextFont = font;
    // The button passes the current font to ChooseFont and takes the stub's nextFont.
    d.btnChangeFont->click();
    d.chkRightMargin->setChecked(false);
    d.seRightMargin->setValue(100);
    d.chkGutter->setChecked(false);
    d.seGutterWidth->setValue(50);
    d.cboPageType->setCurrentIndex(1);
    d.cboColorMapping->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the signal is sent by hand to make the dialog
    // act on mapping 2 as it would on a user's choice.
    emit d.cboColorMapping->activated(2);
    d.lstElements->setCurrentRow(2);  // Comment
    // Colours are stored with red in the low byte: red 0x12, green 0x34 and blue 0x56 become
    // 0x563412, as checked after restart.
    nextColor = QColor(0x12, 0x34, 0x56);
    d.btnForeground->click();
    nextColor = QColor(0xAB, 0xCD, 0xEF);
    d.btnBackground->click();
    d.chkBold->setChecked(true);
    d.chkItalic->setChecked(false);
    d.chkUnderline->setChecked(true);
    // Syntax Highlighting: disable the second scheme.
    QTreeWidgetItem* ini = d.lvSchemes->topLevelItem(1);
    // The scheme's name is kept because the row is looked up by name after restart.
    const QString disabledScheme = ini->text(0);
    ini->setCheckState(0, Qt::Unchecked);
    // Code Templates: one added.
    d.edtTemplateName->setText("if\\x");
    // A backslash in the name, quotes and a tab in the description, and a tab and a literal
    // backslash-n in the code all have to pass through the templates file unchanged.
    d.edtTemplateDescription->setText("\"quoted\"\tand tab");
    d.memTemplateCode->setPlainText("if (|) {\n\t\\n\n}");
    d.btnAddTemplate->click();
    // Spelling: first option box flipped, second dictionary on, other user dictionary.
    ASSERT_GE(d.SpellOptionOfBox(0), 0);
    // Box 0 must map to a real spelling option, or flipping it would prove nothing.
    const bool firstOption = d.chkSpellOptions[0]->isChecked();
    d.chkSpellOptions[0]->setChecked(!firstOption);
    QTreeWidgetItem* second = row(d.lvMainDictionaries, "Second.qxm", 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->checkState(0), Qt::Unchecked);
    emit d.lvMainDictionaries->itemClicked(second, 0);
    d.cboCustomDictionary->setCurrentIndex(d.cboCustomDictionary->findText("other.qxu"));
    ASSERT_GE(d.cboCustomDictionary->currentIndex(), 0);
    // QuickOpen: a project with two files.
    nextInput = QStringLiteral("Zeta project");
    // Add Project takes its name from InputBox, and Add File then adds nextFiles to that project.
    d.btnAddProject->click();
    nextFiles = {file("a.txt"), file("b.txt")};
    d.btnAddProjectFile->click();
    // AutoOpen
    d.chkStartWithAutoOpen->setChecked(true);
    nextFiles = {file("c.txt")};
    d.btnAddAutoOpen->click();

    pressOK();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    // Read with -5 as the fallback, so a missing value can't pass by accident.
    EXPECT_EQ(RegIniFile(*store, TEdPersistent::kRegistryKey).readInteger("Options", "MRU Limit", -5), 0);
    EXPECT_EQ(RegIniFile(*store, TEdPersistent::kRegistryKey).readInteger("Options", "Max MRU Width", -5), -1);
    // Taken after OK and before restart, so it shows the collection already holds the new
    // background.
    const int commentBackground = schemes->Styles()[2].BkColor;

    restart();
    auto& r = *dialog;
    EXPECT_FALSE(r.chkStatusBar->isChecked());
    EXPECT_FALSE(r.chkMultiLineTabs->isChecked());
    EXPECT_TRUE(r.rbTabPosition[3]->isChecked());
    EXPECT_EQ(r.seReopenLimit->value(), 1);
    EXPECT_FALSE(r.chkLimitReopenWidth->isChecked());
    // The width was stored as -1 with its limit off, and the box shows 250 for it.
    EXPECT_EQ(r.seReopenWidth->value(), 250);
    QStringList on;
    for (QCheckBox* c : r.chkAdvanced)
        if (c->isChecked()) on << c->objectName();
    // The flipped set, less "Cursor beyond EOL" (never kept) and the session
    // value "Keep trailing blanks" (kept by the main window for the run).
    EXPECT_EQ(
        on, (QStringList{"chkUseTabCharacter", "chkSmartTab", "chkOptimalFill", "chkCursorThroughTabs",
                         "chkCursorBeyondEof", "chkKeepTrailingBlanks", "chkPersistentBlocks", "chkDoubleClickLine",
                         "chkFindTextAtCursor", "chkShowLineNumbers", "chkMarkWrappedLines", "chkShowAllCharacters"}));
    EXPECT_EQ(r.cboKeyMapping->currentIndex(), 4);
    EXPECT_EQ(r.cboBlockIndent->currentText(), "6");
    EXPECT_EQ(r.edtTabStops->text(), "4 8 12");
    EXPECT_EQ(r.edtBlockQuoteChars->text(), "| ");
    EXPECT_EQ(r.SampleFont().family(), fontFamily);
    EXPECT_EQ(r.SampleFont().pointSize(), 13);
    EXPECT_TRUE(r.SampleFont().bold());
    EXPECT_EQ(r.lblFontSample->text(), fontFamily + ", 13pt:  AaBbYyZz");
    EXPECT_FALSE(r.chkRightMargin->isChecked());
    EXPECT_EQ(r.seRightMargin->value(), 100);
    EXPECT_FALSE(r.chkGutter->isChecked());
    EXPECT_EQ(r.seGutterWidth->value(), 50);
    EXPECT_EQ(r.cboPageType->currentIndex(), 1);
    EXPECT_EQ(r.cboColorMapping->currentIndex(), 2);
    const TStyleRecord& comment = r.StyleTable()[2];
    // Foreground and background both stored red-lowest: 0x12, 0x34, 0x56 as 0x563412 and 0xAB,
    // 0xCD, 0xEF as 0xEFCDAB.
    EXPECT_EQ(comment.Color, 0x563412);
    EXPECT_EQ(comment.BkColor, 0xEFCDAB);
    EXPECT_EQ(commentBackground, 0xEFCDAB);
    // Bold and underline were set and italic cleared.
    EXPECT_EQ(comment.FontStyles, fsBold | fsUnderline);
    // The rest of the table is the Ocean mapping's.
    EXPECT_EQ(r.StyleTable()[0], ColorMappingTable(2)[0]);
    r.lstElements->setCurrentRow(2);
    EXPECT_TRUE(r.chkBold->isChecked());
    EXPECT_FALSE(r.chkItalic->isChecked());
    EXPECT_TRUE(r.chkUnderline->isChecked());
    QTreeWidgetItem* disabled = row(r.lvSchemes, disabledScheme);
    ASSERT_NE(disabled, nullptr);
    EXPECT_EQ(disabled->checkState(0), Qt::Unchecked);
    // The other schemes stay enabled.
    EXPECT_EQ(row(r.lvSchemes, r.lvSchemes->topLevelItem(0)->text(0))->checkState(0), Qt::Checked);
    ASSERT_EQ(r.lvTemplates->topLevelItemCount(), 1);
    r.lvTemplates->setCurrentItem(r.lvTemplates->topLevelItem(0));
    EXPECT_EQ(r.edtTemplateName->text(), "if\\x");
    EXPECT_EQ(r.edtTemplateDescription->text(), "\"quoted\"\tand tab");
    EXPECT_EQ(r.memTemplateCode->toPlainText(), "if (|) {\n\t\\n\n}");
    EXPECT_EQ(r.chkSpellOptions[0]->isChecked(), !firstOption);
    EXPECT_EQ(row(r.lvMainDictionaries, "Second.qxm", 1)->checkState(0), Qt::Checked);
    // Checking the second dictionary added it beside the default one instead of replacing it.
    EXPECT_EQ(row(r.lvMainDictionaries, "Test.qxm", 1)->checkState(0), Qt::Checked);
    EXPECT_EQ(r.cboCustomDictionary->currentText(), "other.qxu");
    ASSERT_EQ(r.lstProjects->count(), 1);
    EXPECT_EQ(r.lstProjects->item(0)->text(), "Zeta project");
    // Both chosen files stay with the project because they still exist.
    EXPECT_EQ(r.lstProjectFiles->count(), 2);
    EXPECT_TRUE(r.chkStartWithAutoOpen->isChecked());
    ASSERT_EQ(r.lstAutoOpenFiles->count(), 1);
    EXPECT_EQ(r.lstAutoOpenFiles->item(0)->text(), file("c.txt"));
}

TEST_F(GenOptionsTest, CancelChangesNothing) {
    // Written before restart so the dialog opens with one template, which the test then removes.
    const std::string templatesBefore = "Scrivona code templates 1\ntemplate t\ndescription d\ncode x\nend\n";
    writeBytes(templatesPath(), templatesBefore);
    restart();
    // Every key and value of the store.
    std::function<void(const std::string&, std::string&)> dump = [&](const std::string& key, std::string& out) {
        // Walks every key from the root depth first, printing each value as key\name=text. A value
        // that can't be read as a string prints as ?.
        for (const std::string& n : store->valueNames(RegRoot::CurrentUser, key))
            out += key + "\\" + n + "=" + store->readString(RegRoot::CurrentUser, key, n).value_or("?") + "\n";
        for (const std::string& k : store->subKeys(RegRoot::CurrentUser, key))
            dump(key.empty() ? k : key + "\\" + k, out);
    };
    const auto snapshot = [&] {
        std::string all;
        dump("", all);
        return all;
    };
    // Taken after the dialog is filled, because reading settings writes missing defaults back. The
    // snapshot then holds only what Cancel might change.
    const std::string before = snapshot();
    const TSpellOptions options = speller->Config().Options();
    const auto main = speller->Config().MainDictionaries();
    auto& d = *dialog;
    // Changes the advanced boxes, a spelling option, a dictionary, a scheme and a template, and
    // enters invalid tab stops. None of it may reach the store, the engine or the file.
    for (QCheckBox* c : d.chkAdvanced) c->setChecked(!c->isChecked());
    d.chkSpellOptions[0]->setChecked(!d.chkSpellOptions[0]->isChecked());
    emit d.lvMainDictionaries->itemClicked(row(d.lvMainDictionaries, "Second.qxm", 1), 0);
    d.lvSchemes->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    d.lvTemplates->setCurrentItem(d.lvTemplates->topLevelItem(0));
    d.btnRemoveTemplate->click();
    // Invalid text is not checked on Cancel, so no message is expected.
    d.edtTabStops->setText("-3");
    d.btnCancel->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(speller->Config().Options() == options);
    EXPECT_EQ(speller->Config().MainDictionaries(), main);
    EXPECT_EQ(readBytes(templatesPath()), templatesBefore);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GenOptionsTest, ValuesThatDoNotFitAreRefused) {
    struct Case {
        const char* what;
        std::function<void(TfrmGenOptions&)> change;
        TGenOptionsPage page;
        const char* message;
    };
    const Case cases[] = {
        {"negative block indent", [](auto& d) { d.cboBlockIndent->setEditText("-2"); }, TGenOptionsPage::EditorBehavior,
         "Block indent must be"},
        {"block indent too wide", [](auto& d) { d.cboBlockIndent->setEditText("101"); },
         TGenOptionsPage::EditorBehavior, "Block indent must be"},
        {"negative tab stop", [](auto& d) { d.edtTabStops->setText("4 -8"); }, TGenOptionsPage::EditorBehavior,
         "Tab stops must be"},
        {"zero tab stop", [](auto& d) { d.edtTabStops->setText("0"); }, TGenOptionsPage::EditorBehavior,
         "Tab stops must be"},
        {"tab stops not numbers", [](auto& d) { d.edtTabStops->setText("four"); }, TGenOptionsPage::EditorBehavior,
         "Tab stops must be"},
        {"no tab stops", [](auto& d) { d.edtTabStops->setText(" "); }, TGenOptionsPage::EditorBehavior,
         "Tab stops must be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh dialog for each case, so one case's change does not carry into the next.
        open();
        messages.clear();
        // Starting on AutoOpen shows that a refusal switches to the page holding the bad control.
        dialog->SelectPage(TGenOptionsPage::AutoOpen);
        c.change(*dialog);
        dialog->btnOK->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        // Exactly one message per refusal, starting with the expected text.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(c.message)) << messages[0].toStdString();
        EXPECT_EQ(dialog->CurrentPage(), c.page);
    }
    // Text that is no number stores 1, as the box always did.
    open();
    // Text with no number is not refused, and OK stores 1 for it.
    dialog->cboBlockIndent->setEditText("wide");
    // Storing 4 first shows the 1 comes from OK, not from a value already in the store.
    settings->WriteBlockIndent(4);
    pressOK();
    EXPECT_EQ(settings->ReadBlockIndent(), 1);
}

TEST_F(GenOptionsTest, FontsAndColorsThatDoNotExistAreRefused) {
    auto& d = *dialog;
    // A family that isn't installed: the font chooser's result is refused with a message naming
    // it, and the sample keeps Courier New.
    QFont missing(QStringLiteral("No Such Typeface 7f3a"));
    missing.setPointSize(12);
    nextFont = missing;
    d.btnChangeFont->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("\"No Such Typeface 7f3a\" is not installed")) << messages[0].toStdString();
    EXPECT_EQ(d.SampleFont().family(), "Courier New");
    EXPECT_EQ(d.CurrentPage(), TGenOptionsPage::EditorDisplay);

    // A partly transparent colour is refused for row 1, whose foreground stays 0x000080, and adds
    // a second message.
    nextColor = QColor(10, 20, 30, 100);
    d.lstElements->setCurrentRow(1);
    d.btnForeground->click();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(d.StyleTable()[1].Color, 0x000080);

    // A style file with a colour the editor cannot show is refused at OK.
    writeBytes(tmp.file("syntax/styles.ini"),
               "[tnone]\nColor=0\nBkColor=16777215\nDesc=None\n"
               "[tstring]\nColor=2130706432\nBkColor=16777215\nDesc=String\n");
    restart();
    dialog->SelectPage(TGenOptionsPage::General);
    // OK from another page is refused. The message names the element from the styles file's second
    // section, and the dialog moves to Editor Display with row 1 selected.
    dialog->btnOK->click();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[2].contains("\"String\"")) << messages[2].toStdString();
    EXPECT_EQ(dialog->CurrentPage(), TGenOptionsPage::EditorDisplay);
    EXPECT_EQ(dialog->lstElements->currentRow(), 1);
}

TEST_F(GenOptionsTest, SchemesDisabledAndFiltersChanged) {
    auto& d = *dialog;
    const std::string cppPath = tmp.file("syntax/cpp.xs");
    const std::string cppBefore = readBytes(cppPath);
    // Change Filter writes the scheme file at once, even when the dialog is cancelled.
    QTreeWidgetItem* cpp = nullptr;
    // The cpp scheme's row is found by the file path in column 2.
    for (int i = 0; i < d.lvSchemes->topLevelItemCount(); ++i)
        if (d.lvSchemes->topLevelItem(i)->text(2).endsWith("cpp.xs")) cpp = d.lvSchemes->topLevelItem(i);
    ASSERT_NE(cpp, nullptr);
    // Change Filter needs a selected row.
    EXPECT_FALSE(d.btnChangeFilter->isEnabled());
    d.lvSchemes->setCurrentItem(cpp);
    EXPECT_TRUE(d.btnChangeFilter->isEnabled());
    // The new filter comes from the InputBox stub.
    nextInput = QStringLiteral("*.qqq;*.zzz");
    d.btnChangeFilter->click();
    EXPECT_EQ(cpp->text(1), "*.qqq;*.zzz");
    d.btnCancel->click();
    const std::string cppAfter = readBytes(cppPath);
    // The filter is the scheme file's second line. The first line and everything from the third
    // are compared with the original below.
    EXPECT_NE(cppAfter.find("\n//Filter: *.qqq;*.zzz\n"), std::string::npos);
    // Only the second line changed.
    EXPECT_EQ(cppAfter.substr(0, cppAfter.find('\n')), cppBefore.substr(0, cppBefore.find('\n')));
    EXPECT_EQ(cppAfter.substr(cppAfter.find('\n', cppAfter.find('\n') + 1)),
              cppBefore.substr(cppBefore.find('\n', cppBefore.find('\n') + 1)));
    // The collection still has the old filter until it is loaded again.
    EXPECT_EQ(schemes->SchemeIndexForFile("x.qqq"), -1);

    restart();
    // After restart the file is loaded again, and .qqq files now map to the scheme.
    EXPECT_GE(schemes->SchemeIndexForFile("x.qqq"), 0);
    // Disabled through the dialog: off after OK, in the collection and after a restart.
    for (int i = 0; i < dialog->lvSchemes->topLevelItemCount(); ++i)
        if (dialog->lvSchemes->topLevelItem(i)->text(2).endsWith("cpp.xs"))
            dialog->lvSchemes->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    pressOK();
    EXPECT_EQ(schemes->SchemeIndexForFile("x.qqq"), -1);
    // Disabled schemes are kept as file names, each followed by a semicolon, under Options
    // UnusedSyntax.
    EXPECT_EQ(RegIniFile(*store, TEdPersistent::kRegistryKey).readString("Options", "UnusedSyntax", ""), "cpp.xs;");
    restart();
    EXPECT_EQ(schemes->SchemeIndexForFile("x.qqq"), -1);
    // A disabled scheme is still loaded and counted; it only stops matching files.
    EXPECT_EQ(schemes->Count(), 3);
    pressOK();  // OK without changes keeps it off
    restart();
    EXPECT_EQ(schemes->SchemeIndexForFile("x.qqq"), -1);
}

TEST_F(GenOptionsTest, AddedSchemeIsCopiedAndLoaded) {
    // A scheme outside the syntax folder, with CR LF line ends.
    const std::string outside = tmp.file("mine/notes.xs");
    writeBytes(outside,
               "//Language: Notes\r\n//Filter: *.notes\r\n//File description: Note files\r\n"
               "state main\r\n  tstring ~\"[^\"]*\"~\r\n");
    nextFiles = {QString::fromStdString(outside)};
    // Add Scheme takes the path from the OpenFiles stub, copies the file into the syntax folder,
    // and lists it by its Language line with its Filter line's pattern.
    dialog->btnAddScheme->click();
    QTreeWidgetItem* added = row(dialog->lvSchemes, "Notes");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->text(1), "*.notes");
    EXPECT_EQ(added->checkState(0), Qt::Checked);
    // Copied byte for byte, CR LF included.
    EXPECT_EQ(readBytes(tmp.file("syntax/notes.xs")), readBytes(outside));
    pressOK();
    // After OK the collection maps the new extension to the added scheme.
    EXPECT_GE(schemes->SchemeIndexForFile("a.notes"), 0);
}

TEST_F(GenOptionsTest, TemplateButtons) {
    auto& d = *dialog;
    d.SelectPage(TGenOptionsPage::CodeTemplates);
    // Add needs both a name and code.
    EXPECT_FALSE(d.btnAddTemplate->isEnabled());
    d.edtTemplateName->setText("t");
    EXPECT_FALSE(d.btnAddTemplate->isEnabled());  // no code yet
    d.memTemplateCode->setPlainText("x");
    EXPECT_TRUE(d.btnAddTemplate->isEnabled());
    EXPECT_FALSE(d.btnReplaceTemplate->isEnabled());  // no row
    d.btnAddTemplate->click();
    EXPECT_TRUE(d.btnRemoveTemplate->isEnabled());
    // Replace needs a selected row whose fields differ from the ones shown.
    EXPECT_FALSE(d.btnReplaceTemplate->isEnabled());  // same as the row
    d.edtTemplateDescription->setText("changed");
    EXPECT_TRUE(d.btnReplaceTemplate->isEnabled());
    d.btnReplaceTemplate->click();
    EXPECT_EQ(d.lvTemplates->topLevelItem(0)->text(1), "changed");
    EXPECT_FALSE(d.btnReplaceTemplate->isEnabled());
    d.btnRemoveTemplate->click();
    EXPECT_EQ(d.lvTemplates->topLevelItemCount(), 0);
    // Removing the last row clears the edit fields.
    EXPECT_TRUE(d.edtTemplateName->text().isEmpty());
}

TEST_F(GenOptionsTest, QuickOpenDropsVanishedFilesAndRefusesBadNames) {
    // beta lists a file that does not exist.
    state.QuickOpenProjects = {{"beta", {file("a.txt"), file("gone.txt")}}, {"alpha", {file("b.txt")}}};
    open();
    // Dropped from the main window's list at once, even if the dialog is cancelled.
    EXPECT_EQ(state.QuickOpenProjects[0].Paths, QStringList{file("a.txt")});
    // Projects are sorted by name, so alpha comes first and its one file is shown.
    EXPECT_EQ(dialog->lstProjects->item(0)->text(), "alpha");  // sorted
    EXPECT_EQ(dialog->lstProjectFiles->count(), 1);
    // An empty name and a name with a backslash are each refused with one message, and no project
    // is added.
    for (const QString bad : {QStringLiteral(""), QStringLiteral("a\\b")}) {
        messages.clear();
        nextInput = bad;
        dialog->btnAddProject->click();
        EXPECT_EQ(messages.size(), 1);
        EXPECT_EQ(dialog->lstProjects->count(), 2);
    }
    // Removing the project selected; a file deleted meanwhile leaves on OK.
    dialog->lstProjects->setCurrentRow(0);
    dialog->btnRemoveProject->click();
    // a.txt is removed after the dialog listed it; OK drops it, leaving beta with no files.
    fs::remove(tmp.file("a.txt"));
    pressOK();
    ASSERT_EQ(state.QuickOpenProjects.size(), 1u);
    EXPECT_EQ(state.QuickOpenProjects[0].Name, "beta");
    EXPECT_TRUE(state.QuickOpenProjects[0].Paths.isEmpty());
    // The stored list matches the state the main window keeps.
    EXPECT_EQ(ReadQuickOpenProjects(*store), state.QuickOpenProjects);
}

TEST_F(GenOptionsTest, ScreenshotsOfEveryPage) {
    state.QuickOpenProjects = {{"Website", {file("a.txt"), file("b.txt")}}, {"Notes", {file("c.txt")}}};
    state.AutoOpenFiles = {file("a.txt")};
    state.Templates = {{"for", "for loop", {"for (int i = 0; i < n; ++i) {", "    |", "}"}},
                       {"class", "class declaration", {"class | {", "public:", "};"}}};
    open();
    dialog->resize(780, 560);
    // In page order: the loop casts each index to TGenOptionsPage, so the array must follow that
    // order and have kGenOptionsPageCount entries.
    const char* names[] = {"general",   "behavior", "display",   "syntax",
                           "templates", "spelling", "quickopen", "autoopen"};
    for (int i = 0; i < kGenOptionsPageCount; ++i) {
        dialog->SelectPage(static_cast<TGenOptionsPage>(i));
        // Page 4, Code Templates, gets a selected row so its fields are filled in the picture.
        if (i == 4) dialog->lvTemplates->setCurrentItem(dialog->lvTemplates->topLevelItem(0));
        QApplication::processEvents();
        // Saved to /tmp to be looked at by hand; only the save's success is checked.
        const QString path = QStringLiteral("/tmp/penwick_options_%1.png").arg(names[i]);
        EXPECT_TRUE(dialog->grab().save(path)) << path.toStdString();
    }
}

}  // namespace

namespace {

TEST_F(GenOptionsTest, LanguageTakesEffectOnOKOnly) {
    TAppLanguage language(*store);
    // A fixed user default, so the outcome does not depend on the machine's locale.
    language.UserDefaultLanguage = [] { return 0x0409; };
    // With a language object passed, the language box must be enabled and list at least ten
    // entries.
    dialog = std::make_unique<TfrmGenOptions>(*settings, *schemes, speller.get(), &language);
    dialog->TemplatesPath = templatesPath();
    dialog->Fill(state);
    ASSERT_TRUE(dialog->cboLanguage->isEnabled());
    ASSERT_GE(dialog->cboLanguage->count(), 10);
    const int german = dialog->cboLanguage->findData(0x0407);
    ASSERT_GE(german, 0);
    dialog->cboLanguage->setCurrentIndex(german);
    dialog->btnCancel->click();
    // Cancel stores no language, so the stored code is still -1, as it was before any choice.
    EXPECT_EQ(language.StoredLanguageCode(), -1);

    // The same dialog is filled again and reused.
    dialog->Fill(state);
    dialog->cboLanguage->setCurrentIndex(german);
    dialog->btnOK->click();
    dialog->ApplySettings();
    // The language is stored only by ApplySettings after OK.
    EXPECT_EQ(language.StoredLanguageCode(), 0x0407);
    // The node texts follow the language.
    EXPECT_TRUE(QDir(":/i18n").entryList().contains("penwick_options_de.qm"));
    // The German translations must be among the :/i18n resources. Processing events lets the
    // language change reach the dialog, whose registered text functions set every text again.
    QApplication::processEvents();
    QTreeWidgetItem* root = dialog->tvPages->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Allgemeine Optionen"));
    EXPECT_EQ(root->child(2)->text(0), QStringLiteral("Editoranzeige"));
    EXPECT_EQ(dialog->chkStatusBar->text(), QStringLiteral("&Statusleiste anzeigen"));
    dialog->SelectPage(TGenOptionsPage::EditorBehavior);
    dialog->grab().save(QStringLiteral("/tmp/penwick_options_behavior_de.png"));
    language.SetLanguage(0x0409);  // English again for the other tests
    QApplication::processEvents();
    EXPECT_EQ(root->text(0), QStringLiteral("General Options"));
}

}  // namespace

namespace {

// The one call the main window makes: modal, OK pressed by the user.
TEST_F(GenOptionsTest, RunGeneralOptionsAppliesOnOK) {
    // RunGeneralOptions builds its own dialog.
    dialog.reset();
    state.QuickOpenProjects = {{"p", {file("a.txt"), file("gone.txt")}}};
    bool sawQuickOpen = false;
    // RunGeneralOptions runs a modal loop, so the changes are made from a zero-delay timer that
    // fires inside it. The active modal widget is the dialog it built.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TfrmGenOptions*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        sawQuickOpen = d->CurrentPage() == TGenOptionsPage::QuickOpen;
        // That dialog does not know the temporary templates path, so it is set before OK.
        d->TemplatesPath = templatesPath();
        d->chkStatusBar->setChecked(false);
        d->edtTabStops->setText("8");
        d->btnOK->click();
    });
    // Returns true after OK. The dialog opened on the requested page, and state is updated in
    // place.
    EXPECT_TRUE(RunGeneralOptions(*settings, *schemes, speller.get(), nullptr, state, TGenOptionsPage::QuickOpen));
    EXPECT_TRUE(sawQuickOpen);
    EXPECT_FALSE(state.StatusBarVisible);
    // gone.txt is dropped from the project.
    EXPECT_EQ(state.QuickOpenProjects[0].Paths, QStringList{file("a.txt")});
    EXPECT_EQ(settings->ReadTabStops(), "8");
    // OK also stored the engine's quote characters as text under a separate key.
    EXPECT_EQ(RegIniFile(*store, "Software\\Morvane\\Scrivona").readString("Options", "QuoteCharacters", "?"),
              speller->QuoteChars());

    // Cancel this time; the if means a missing dialog simply leaves the loop running.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<TfrmGenOptions*>(QApplication::activeModalWidget())) d->btnCancel->click();
    });
    state.StatusBarVisible = true;
    EXPECT_FALSE(RunGeneralOptions(*settings, *schemes, speller.get(), nullptr, state, TGenOptionsPage::General));
    // On Cancel it returns false and leaves state as it was.
    EXPECT_TRUE(state.StatusBarVisible);
}

}  // namespace
