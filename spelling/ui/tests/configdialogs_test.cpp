// The options dialog, the dictionaries dialog with its new-dictionary dialog,
// and the edit dialog, driven offscreen over dictionaries in a temporary
// folder.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <filesystem>

#include "SpellUiTestUtil.h"
#include "spelling/ui/ConfigurationDialogCtrl.h"
#include "spelling/ui/CustomDictionariesDialog.h"
#include "spelling/ui/CustomDictionaryEditDialog.h"
#include "spelling/ui/SpellCheckConfigDialog.h"

namespace scrivona::testing {
namespace {

using Cmd = TSpellDialogCommand;
using LS = TSpellLanguageString;

// Runs `action` on the modal dialog of type D once it is showing.
template <typename D>
void whenModal(std::function<void(D&)> action) {
    // Polls every 10 ms for a modal dialog of type D, so it must be called before the call that
    // opens the dialog and blocks in its loop. The timer has no parent and frees itself with
    // deleteLater once it has found the dialog.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        // Finds nothing while no modal widget is up or while the modal widget is of another type,
        // and then the timer keeps polling.
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        // Stopping comes before the action because the action may open another modal dialog. That
        // nested event loop would otherwise fire this timer again and run the same action a second
        // time.
        timer->stop();
        timer->deleteLater();
        action(*d);
    });
    timer->start();
}

// Adds a second main dictionary, a file that is not a dictionary and a second custom dictionary to
// the fixture's temporary folder. The tests below count on these: three .qxm files in the main
// list and two .qxu files in the custom list.
class ConfigDialogsTest : public SpellUiFixture {
public:
    void SetUp() override {
        SpellUiFixture::SetUp();
        // "Second Test" is the caption the main list shows for this file, and "zebra" is a word
        // only this dictionary knows.
        compileTo(tmp.file("Second.qxm"), {"zebra", "yak"}, 1031, "Second Test");
        writeBytes(tmp.file("Broken.qxm"), std::string(2000, 'x'));
        // An empty custom dictionary, which gives the combo box and the dictionaries list a second
        // entry.
        makeCustomDictionary(tmp.file("other.qxu"), {});
    }
    // Tests isHidden rather than isVisible so that it also works on dialogs that are never shown.
    // In an unshown dialog every box reports isVisible false.
    std::vector<QCheckBox*> visibleBoxes(TSpellCheckConfigDialog& d) {
        std::vector<QCheckBox*> out;
        for (QCheckBox* b : d.chkOptions)
            if (!b->isHidden()) out.push_back(b);
        return out;
    }
    // Matches column 1, which holds the file name; column 0 holds the caption. Returns nullptr
    // when no row has that file.
    QTreeWidgetItem* mainRow(TSpellCheckConfigDialog& d, const QString& file) {
        for (int i = 0; i < d.lvMainDictionaries->topLevelItemCount(); ++i)
            if (d.lvMainDictionaries->topLevelItem(i)->text(1) == file) return d.lvMainDictionaries->topLevelItem(i);
        return nullptr;
    }
    // A click on the box's label (the middle of a wide box may be empty space).
    static void clickBox(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
    // Clicks the centre of the row's rectangle in viewport coordinates, so the row must be laid
    // out in a shown list.
    void clickRow(QTreeWidget* list, QTreeWidgetItem* row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
    }
};

TEST_F(ConfigDialogsTest, OptionBoxesFollowTheAvailableOptions) {
    TSpellCheckConfigDialog d(host.get());
    // Connecting fills the dialog from the engine's current options, commands and dictionaries.
    spell->ConnectDialog(&d, false);
    d.show();
    // The engine's default offer: five options, in bit order, five boxes left over.
    const auto boxes = visibleBoxes(d);
    ASSERT_EQ(boxes.size(), 5u);
    // Expected captions of the default offer in bit order. Index 3 is the repeated-words box that
    // the clicks below toggle.
    const LS captions[] = {LS::lsIgnoreUpcase, LS::lsIgnoreNumbers, LS::lsPrimaryOnly, LS::lsRepeated, LS::lsDUalCaps};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i]->text().toStdString(), EnglishUIString(captions[i]));
        EXPECT_FALSE(boxes[i]->isChecked());
    }
    // Height with five boxes showing, kept to compare with the ten-box dialog below.
    const int fiveBoxes = d.sizeHint().height();
    // A click applies at once.
    clickBox(boxes[3]);
    EXPECT_TRUE(spell->Config().Options().Contains(TSpellOption::soRepeated));
    // The click marks the configuration modified at once, without an OK.
    EXPECT_TRUE(spell->Config().Modified());
    clickBox(boxes[3]);
    EXPECT_FALSE(spell->Config().Options().Contains(TSpellOption::soRepeated));

    // Every option offered: ten boxes, the host's own caption, no eleventh.
    spell->ConfigAvailableOptions = TSpellOptions::FromBits(0x7FFF);
    // The host's caption for the first user option. It replaces the built-in caption on that box.
    spell->ConfigUserOption1 = "Check comments";
    TSpellCheckConfigDialog all(host.get());
    spell->ConnectDialog(&all, false);
    const auto ten = visibleBoxes(all);
    ASSERT_EQ(ten.size(), 10u);
    // With every option offered, the first visible box belongs to an option that comes before the
    // five of the default offer.
    EXPECT_EQ(ten[0]->text().toStdString(), "Check spelling as you type");
    // When every option is offered, box 9 maps to option 9. With fewer options offered, the
    // visible boxes skip the missing bits.
    EXPECT_EQ(all.OptionOfBox(9), 9);
    EXPECT_GT(all.sizeHint().height(), fiveBoxes) << "the dialog shrinks by the boxes it hides";
    // Only two options are offered, so soUser1 lands in the second visible box and carries the
    // host's caption.
    spell->ConfigAvailableOptions = {TSpellOption::soUpcase, TSpellOption::soUser1};
    TSpellCheckConfigDialog user(host.get());
    spell->ConnectDialog(&user, false);
    ASSERT_EQ(visibleBoxes(user).size(), 2u);
    EXPECT_EQ(visibleBoxes(user)[1]->text(), "Check comments");
}

TEST_F(ConfigDialogsTest, MainDictionaryList) {
    TSpellCheckConfigDialog d(host.get());
    spell->ConnectDialog(&d, false);
    d.show();
    QTreeWidget* list = d.lvMainDictionaries;
    // Four rows: one for each of the three .qxm files and the "Locate Dictionaries..." row.
    ASSERT_EQ(list->topLevelItemCount(), 4);
    EXPECT_EQ(mainRow(d, "Broken.qxm")->text(0), "???");
    EXPECT_EQ(mainRow(d, "Second.qxm")->text(0), "Second Test");
    EXPECT_EQ(mainRow(d, "Test.qxm")->text(0), "Test English");
    // The locate row sits at index 3, after the dictionaries.
    EXPECT_EQ(list->topLevelItem(3)->text(0), "Locate Dictionaries...");
    EXPECT_EQ(mainRow(d, "Test.qxm")->checkState(0), Qt::Checked);
    EXPECT_EQ(mainRow(d, "Second.qxm")->checkState(0), Qt::Unchecked);

    // A click on the row's text toggles it; rows never show as selected.
    clickRow(list, mainRow(d, "Second.qxm"));
    EXPECT_EQ(mainRow(d, "Second.qxm")->checkState(0), Qt::Checked);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    // The check takes effect in the engine at once: "zebra" comes only from Second.qxm.
    EXPECT_TRUE(spell->IsInMainDictionaries("zebra"));
    clickRow(list, mainRow(d, "Test.qxm"));
    // Unchecking Test.qxm leaves Second.qxm alone, so "cat" is no longer found.
    EXPECT_EQ(spell->Config().MainDictionaries(), std::vector<std::string>{"Second.qxm"});
    EXPECT_FALSE(spell->IsCorrectlySpelled("cat"));
    // Space toggles the focused row as well; the last one unchecked leaves none.
    list->setFocus();
    list->setCurrentItem(mainRow(d, "Second.qxm"));
    // Second.qxm was the only checked row, so Space unchecks it and the list of main dictionaries
    // ends up empty.
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_TRUE(spell->Config().MainDictionaries().empty());

    // "Locate Dictionaries..." asks for a folder and lists what it holds.
    const std::string more = tmp.file("more");
    // A second folder holding one more main dictionary, which the locate row is expected to add.
    std::filesystem::create_directory(more);
    compileTo(more + "/Third.qxm", {"quokka"}, 1033, "Third");
    // The handler takes the place of the folder prompt: it registers `more` as an extra folder,
    // and the dialog then relists the main dictionaries.
    spell->OnShowAddDictionaryDir = [&](TOrthexSpell3Base& e, void*) { e.Config().AddExtraFolder(more); };
    // The last row is the locate row, even after any relisting.
    clickRow(list, list->topLevelItem(list->topLevelItemCount() - 1));
    ASSERT_NE(mainRow(d, "Third.qxm"), nullptr);
    // After the relisting the locate row is still last, and clicking it left it unchecked.
    EXPECT_EQ(list->topLevelItem(list->topLevelItemCount() - 1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(spell->Config().ExtraFolders(), std::vector<std::string>{more});
}

TEST_F(ConfigDialogsTest, ActiveCustomDictionaryAndResetDefaults) {
    TSpellCheckConfigDialog d(host.get());
    spell->ConnectDialog(&d, false);
    d.show();
    QComboBox* combo = d.cboCustomDictionary;
    // The two custom files in the folder: user.qxu and other.qxu.
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), "user.qxu");
    combo->setCurrentIndex(combo->findText("other.qxu"));
    // setCurrentIndex does not emit activated, which Qt sends only for user interaction. Emitting
    // it here runs the dialog's handler.
    emit combo->activated(combo->currentIndex());
    EXPECT_EQ(spell->Config().ActiveCustomName(), "other.qxu");
    ASSERT_NE(spell->ActiveCustomDictionary(), nullptr);
    // The engine opens the newly chosen file from the dictionary folder.
    EXPECT_EQ(spell->ActiveCustomDictionary()->FileName(), tmp.file("other.qxu"));

    clickBox(visibleBoxes(d)[0]);
    clickRow(d.lvMainDictionaries, mainRow(d, "Second.qxm"));
    // Reset restores the engine's defaults: main Test.qxm, no options, active user.qxu. The
    // dialog's widgets are refreshed to match.
    QTest::mouseClick(d.btnResetDefaults, Qt::LeftButton);
    EXPECT_EQ(spell->Config().MainDictionaries(), std::vector<std::string>{"Test.qxm"});
    EXPECT_TRUE(spell->Config().Options().Empty());
    EXPECT_EQ(combo->currentText(), "user.qxu");
    EXPECT_FALSE(visibleBoxes(d)[0]->isChecked());
    EXPECT_EQ(mainRow(d, "Second.qxm")->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(spell->IsInMainDictionaries("zebra"));
}

TEST_F(ConfigDialogsTest, OptionsDialogPartsFollowTheCommands) {
    // Each row pairs a command with a test for whether that command's part of the dialog is
    // visible.
    struct Row {
        Cmd command;
        std::function<bool(TSpellCheckConfigDialog&)> shown;
    };
    const Row rows[] = {
        {Cmd::sdcCustomDictionary, [](TSpellCheckConfigDialog& d) { return !d.cboCustomDictionary->isHidden(); }},
        {Cmd::sdcCustomDictionaries, [](TSpellCheckConfigDialog& d) { return !d.btnDictionaries->isHidden(); }},
        {Cmd::sdcConfigOK, [](TSpellCheckConfigDialog& d) { return !d.btnOK->isHidden(); }},
        {Cmd::sdcResetDefaults, [](TSpellCheckConfigDialog& d) { return !d.btnResetDefaults->isHidden(); }},
        {Cmd::sdcMainDictFolderBrowse,
         [](TSpellCheckConfigDialog& d) { return d.lvMainDictionaries->topLevelItemCount() == 4; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.command));
        for (bool visible : {true, false}) {
            // Resetting to every command on each pass means only the command under test differs.
            spell->CommandsVisible = kAllSpellDialogCommands;
            spell->CommandsVisible.Set(row.command, visible);
            // A fresh dialog is needed each time because the commands are read when ConnectDialog
            // runs.
            TSpellCheckConfigDialog d(host.get());
            spell->ConnectDialog(&d, false);
            EXPECT_EQ(row.shown(d), visible);
        }
    }
    spell->CommandsVisible = kAllSpellDialogCommands;
    // A command that is visible but disabled leaves its control showing but disabled.
    spell->CommandsEnabled.Exclude(Cmd::sdcCustomDictionary);
    TSpellCheckConfigDialog d(host.get());
    spell->ConnectDialog(&d, false);
    EXPECT_FALSE(d.cboCustomDictionary->isEnabled());
    // The help button stays hidden unless a help context is set.
    EXPECT_TRUE(d.btnHelp->isHidden()) << "no help context";
}

TEST_F(ConfigDialogsTest, OptionsSurviveARestart) {
    // Stores the configuration in the registry under key plus ID. The value read back below lives
    // at "Software\Test\Spelling\Default".
    const auto configure = [&](TOrthexSpell3& e) {
        e.SetConfigRegistryKey("Software\\Test\\Spelling");
        e.SetConfigID("Default");
        e.SetConfigStorage(TConfigStorage::csRegistry);
    };
    configure(*spell);
    // Queued before OpenSpellingOptions, which blocks until the dialog closes.
    whenModal<TSpellCheckConfigDialog>([this](TSpellCheckConfigDialog& d) {
        // Box 1 of the default offer is the numbers option, by the caption order checked in the
        // first test.
        clickBox(visibleBoxes(d)[1]);  // numbers
        clickRow(d.lvMainDictionaries, mainRow(d, "Second.qxm"));
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    OpenSpellingOptions(*spell, host.get());
    // Pressing OK in OpenSpellingOptions has written each option as its own value; "+" marks a set
    // option.
    EXPECT_EQ(store->readString(RegRoot::CurrentUser, "Software\\Test\\Spelling\\Default", "_soNumbers"), "+");
    spell.reset();  // the program ends

    // A new engine, which reads the stored configuration once it is pointed at the same key and
    // ID.
    spell = makeSpell();
    configure(*spell);
    EXPECT_TRUE(spell->Config().Options().Contains(TSpellOption::soNumbers));
    // The newly checked dictionary is appended after the default one.
    EXPECT_EQ(spell->Config().MainDictionaries(), (std::vector<std::string>{"Test.qxm", "Second.qxm"}));
    EXPECT_TRUE(spell->IsCorrectlySpelled("zebra"));
}

// ---------------------------------------------------------------------------
// Dictionaries dialog

class DictionariesDialogTest : public ConfigDialogsTest {
public:
    void SetUp() override {
        ConfigDialogsTest::SetUp();
        dialog = std::make_unique<TCustomDictionariesDialog>(host.get());
        // Connected before show so the list is filled when the dialog first appears.
        spell->ConnectDialog(dialog.get(), false);
        dialog->show();
    }
    void TearDown() override {
        // The dialog is a child of host, which the base TearDown destroys. Resetting first keeps
        // host from deleting the dialog before this unique_ptr does.
        dialog.reset();
        ConfigDialogsTest::TearDown();
    }
    QStringList rows() const {
        QStringList out;
        for (int i = 0; i < dialog->lstDictionaries->count(); ++i) out << dialog->lstDictionaries->item(i)->text();
        return out;
    }
    // Looks a row up by its caption and yields nullptr when no row has it.
    QListWidgetItem* row(const char* caption) const { return dialog->FindRow(QString::fromUtf8(caption)); }
    std::unique_ptr<TCustomDictionariesDialog> dialog;
};

TEST_F(DictionariesDialogTest, RowsUseAndTheIgnoreAllRow) {
    // Custom dictionaries are listed by name, so other.qxu comes before user.qxu.
    EXPECT_EQ(rows(), (QStringList{"other.qxu", "user.qxu"}));
    EXPECT_EQ(row("user.qxu")->checkState(), Qt::Checked);
    EXPECT_EQ(row("other.qxu")->checkState(), Qt::Unchecked);
    // Edit is disabled while no row is current.
    EXPECT_FALSE(dialog->btnEdit->isEnabled());
    row("other.qxu")->setCheckState(Qt::Checked);
    // Checking a row adds that dictionary at the end of the configuration's custom list.
    EXPECT_TRUE(TCustomDictionarySet::SameName(spell->Config().CustomDictionaries().back(), "other.qxu"));
    EXPECT_EQ(row("other.qxu")->checkState(), Qt::Checked);
    row("other.qxu")->setCheckState(Qt::Unchecked);
    EXPECT_EQ(spell->Config().CustomDictionaries(), std::vector<std::string>{"user.qxu"});

    // Words of Ignore All / Change All make a first row that stays checked.
    spell->IgnoreAllList().AddWord("teh");
    // The Ignore All row appears only in a dialog connected after the list holds a word, so a new
    // dialog is made.
    TCustomDictionariesDialog again(host.get());
    spell->ConnectDialog(&again, false);
    ASSERT_EQ(again.lstDictionaries->item(0)->text(), "(Ignore All / Change All)");
    EXPECT_EQ(again.lstDictionaries->item(0)->checkState(), Qt::Checked);
    // The row shows as checked, but the user cannot uncheck it.
    EXPECT_FALSE(again.lstDictionaries->item(0)->flags() & Qt::ItemIsUserCheckable);
    again.lstDictionaries->setCurrentRow(0);
    EXPECT_TRUE(again.btnEdit->isEnabled());
    // The Ignore All list can be edited but not deleted.
    EXPECT_FALSE(again.btnDelete->isEnabled());
    // Without the internal edit command the Ignore All row is left out, so other.qxu moves to the
    // top.
    spell->CommandsVisible.Exclude(Cmd::sdcInternalEdit);
    TCustomDictionariesDialog hidden(host.get());
    spell->ConnectDialog(&hidden, false);
    EXPECT_EQ(hidden.lstDictionaries->item(0)->text(), "other.qxu");
}

TEST_F(DictionariesDialogTest, NewDeleteAndRename) {
    // New, through the new-dictionary dialog.
    whenModal<TNewCustomDictionaryDialog>([](TNewCustomDictionaryDialog& d) {
        EXPECT_EQ(d.windowTitle(), "New Custom Dictionary");
        EXPECT_FALSE(d.btnOK->isEnabled());
        // A name with a folder and a foreign extension: only the base name is kept, and it becomes
        // "My List.qxu" in the dictionary folder.
        QTest::keyClicks(d.edtName, "/somewhere/My List.txt");
        QTest::keyClick(d.edtName, Qt::Key_Return);
    });
    QTest::mouseClick(dialog->btnNew, Qt::LeftButton);
    ASSERT_NE(row("My List.qxu"), nullptr);
    EXPECT_EQ(dialog->lstDictionaries->currentItem(), row("My List.qxu"));
    EXPECT_EQ(row("My List.qxu")->checkState(), Qt::Checked);
    // The new file is written at once, 145 bytes long.
    EXPECT_EQ(std::filesystem::file_size(tmp.file("My List.qxu")), 145u);
    // A name that is there already is only selected.
    dialog->lstDictionaries->setCurrentItem(row("user.qxu"));
    // "other" already exists, so it is selected instead of created again, replacing the earlier
    // selection of user.qxu.
    dialog->AddDictionary(QStringLiteral("other"));
    EXPECT_EQ(dialog->lstDictionaries->currentItem(), row("other.qxu"));

    // Rename in place; a name that is taken gives the old caption back.
    row("other.qxu")->setText(QStringLiteral("renamed"));
    ASSERT_NE(row("renamed.qxu"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(tmp.file("renamed.qxu")));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("other.qxu")));
    // "user" would clash with user.qxu, so the caption goes back to renamed.qxu and the file stays
    // put.
    row("renamed.qxu")->setText(QStringLiteral("user"));
    EXPECT_NE(row("renamed.qxu"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(tmp.file("renamed.qxu")));

    // Delete asks first; No keeps the file.
    dialog->lstDictionaries->setCurrentItem(row("My List.qxu"));
    {
        // The helper's timer runs only while it is in scope. The modal box opened by the click
        // runs an event loop, and that loop lets the timer answer.
        MessageBoxAnswer no(QMessageBox::No);
        QTest::mouseClick(dialog->btnDelete, Qt::LeftButton);
        EXPECT_EQ(no.caption, "Confirmation:");
        EXPECT_EQ(no.text, "Delete this custom dictionary?");
    }
    EXPECT_TRUE(std::filesystem::exists(tmp.file("My List.qxu")));
    {
        // Yes this time: the file and its row are removed.
        MessageBoxAnswer yes(QMessageBox::Yes);
        QTest::mouseClick(dialog->btnDelete, Qt::LeftButton);
    }
    EXPECT_FALSE(std::filesystem::exists(tmp.file("My List.qxu")));
    EXPECT_EQ(row("My List.qxu"), nullptr);
}

TEST_F(DictionariesDialogTest, WordDictionariesAreListedAndUsed) {
    const std::string words = tmp.file("CUSTOM.DIC");
    // A word list with CRLF line ends.
    writeBytes(words, "wibble\r\nwobble\r\n");
    // Registers the file under the key the dictionary set reads for Word's custom dictionaries.
    store->writeString(RegRoot::CurrentUser, TCustomDictionarySet::kMSWordDictionariesKey, "1", words);
    // The old dialog goes first because it is connected to the engine that is about to be
    // replaced.
    dialog.reset();
    spell = makeSpell();  // Word's list is read once per engine
    TCustomDictionariesDialog d(host.get());
    spell->ConnectDialog(&d, false);
    QListWidgetItem* item = d.FindRow(QStringLiteral("CUSTOM.DIC"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->checkState(), Qt::Unchecked);
    d.lstDictionaries->setCurrentItem(item);
    // Word's dictionaries cannot be deleted from here.
    EXPECT_FALSE(d.btnDelete->isEnabled());
    item->setCheckState(Qt::Checked);
    // Checking a Word dictionary records its full path, and its words count at once.
    EXPECT_EQ(spell->Config().MSWordDictionariesUsed(), std::vector<std::string>{words});
    EXPECT_TRUE(spell->IsCorrectlySpelled("wibble"));
}

// ---------------------------------------------------------------------------
// Edit dialog

class EditDialogTest : public ConfigDialogsTest {
public:
    void SetUp() override {
        ConfigDialogsTest::SetUp();
        // Seeds added words "zorp" and "alpha", the excluded word "cat", and the pair teh→the.
        makeCustomDictionary(tmp.file("edit.qxu"), {"zorp", "alpha"}, {"cat"}, {{"teh", "the"}});
        dictionary = spell->OpenCustomDictionary("edit.qxu");
        ASSERT_NE(dictionary, nullptr);
        dialog = std::make_unique<TCustomDictionaryEditDialog>(host.get());
        // The `true` form connects an edit dialog to the dictionary it edits.
        spell->ConnectDialog(dialog.get(), true, dictionary.get());
        dialog->show();
    }
    void TearDown() override {
        // The dialog is reset before the dictionary it edits, and both before host goes in the
        // base TearDown.
        dialog.reset();
        dictionary.reset();
        ConfigDialogsTest::TearDown();
    }
    static QStringList items(QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    std::unique_ptr<TCustomDictionary> dictionary;
    std::unique_ptr<TCustomDictionaryEditDialog> dialog;
};

TEST_F(EditDialogTest, AddedWords) {
    TCustomDictionaryEditDialog& d = *dialog;
    EXPECT_EQ(d.windowTitle(), "edit.qxu");
    // Added words are listed sorted.
    EXPECT_EQ(items(d.lstAddedWords), (QStringList{"alpha", "zorp"}));
    // A word that is there is selected and can be deleted.
    QTest::keyClicks(d.edtAddedWord, "zorp");
    EXPECT_EQ(d.lstAddedWords->currentItem()->text(), "zorp");
    EXPECT_TRUE(d.btnAddedDelete->isEnabled());
    EXPECT_FALSE(d.btnAddedAdd->isEnabled());
    // Words of another kind cannot be added; a new one can, with Enter.
    for (const char* other : {"cat", "teh"}) {
        d.edtAddedWord->setText(QString::fromUtf8(other));
        EXPECT_FALSE(d.btnAddedAdd->isEnabled()) << other;
    }
    d.edtAddedWord->setText(QStringLiteral("bravo"));
    EXPECT_TRUE(d.btnAddedAdd->isEnabled());
    // Enter adds the word, which takes its sorted place and becomes current.
    QTest::keyClick(d.edtAddedWord, Qt::Key_Return);
    EXPECT_TRUE(dictionary->IsAdded("bravo"));
    EXPECT_EQ(items(d.lstAddedWords), (QStringList{"alpha", "bravo", "zorp"}));
    EXPECT_EQ(d.lstAddedWords->currentItem()->text(), "bravo");
    // Delete selects the neighbouring row.
    QTest::mouseClick(d.btnAddedDelete, Qt::LeftButton);
    EXPECT_FALSE(dictionary->IsAdded("bravo"));
    EXPECT_EQ(items(d.lstAddedWords), (QStringList{"alpha", "zorp"}));
    EXPECT_EQ(d.lstAddedWords->currentItem()->text(), "zorp");
}

TEST_F(EditDialogTest, CorrectionPairs) {
    TCustomDictionaryEditDialog& d = *dialog;
    // The pairs tab, with the pair's word in column 0 and its replacement in column 1.
    d.pgcEdit->setCurrentWidget(d.tabAutoCorrect);
    ASSERT_EQ(d.lvPairs->topLevelItemCount(), 1);
    EXPECT_EQ(d.lvPairs->topLevelItem(0)->text(1), "the");
    // Typing a pair's word selects it; editing With changes it at once.
    QTest::keyClicks(d.edtReplace, "teh");
    ASSERT_EQ(d.lvPairs->selectedItems().size(), 1);
    EXPECT_EQ(d.edtWith->text(), "the");
    EXPECT_FALSE(d.btnPairAdd->isEnabled());
    // Editing With on a selected pair updates the dictionary without any Add.
    d.edtWith->setText(QStringLiteral("then"));
    std::string r;
    EXPECT_TRUE(dictionary->FindCorrection("teh", r));
    EXPECT_EQ(r, "then");
    // A new pair: Enter in Replace goes to With, Enter in With adds.
    d.edtReplace->clear();
    // A word that matches no pair clears the selection.
    QTest::keyClicks(d.edtReplace, "hte");
    EXPECT_TRUE(d.lvPairs->selectedItems().isEmpty());
    // Enter in With adds the pair only when With has the focus.
    d.edtWith->setFocus();
    d.edtWith->setText(QStringLiteral("the"));
    EXPECT_TRUE(d.btnPairAdd->isEnabled());
    QTest::keyClick(d.edtWith, Qt::Key_Return);
    EXPECT_TRUE(dictionary->FindCorrection("hte", r));
    EXPECT_EQ(d.lvPairs->topLevelItemCount(), 2);
    // Words of the other kinds cannot be a pair's word.
    d.edtReplace->setText(QStringLiteral("zorp"));
    d.edtWith->setText(QStringLiteral("x"));
    EXPECT_FALSE(d.btnPairAdd->isEnabled());
    // Delete.
    d.edtReplace->setText(QStringLiteral("hte"));
    QTest::mouseClick(d.btnPairDelete, Qt::LeftButton);
    EXPECT_FALSE(dictionary->FindCorrection("hte", r));
    EXPECT_EQ(d.lvPairs->topLevelItemCount(), 1);
}

TEST_F(EditDialogTest, ExcludedWordsAndTheIgnoreAllList) {
    TCustomDictionaryEditDialog& d = *dialog;
    d.pgcEdit->setCurrentWidget(d.tabExcluded);
    EXPECT_EQ(items(d.lstExcludedWords), QStringList{"cat"});
    QTest::keyClicks(d.edtExcludedWord, "dog");
    // Enter adds to the excluded words, as it does on the other tabs.
    QTest::keyClick(d.edtExcludedWord, Qt::Key_Return);
    EXPECT_TRUE(dictionary->IsExcluded("dog"));
    // "alpha" is an added word, so Add is disabled for it here.
    d.edtExcludedWord->setText(QStringLiteral("alpha"));
    EXPECT_FALSE(d.btnExcludedAdd->isEnabled());

    // The ignore-all list has no excluded words, and its own titles.
    spell->IgnoreAllList().AddWord("teh");
    TCustomDictionaryEditDialog ignoreAll(host.get());
    // The Ignore All list, connected through the same dialog, gets its own titles and has no
    // excluded tab.
    spell->ConnectDialog(&ignoreAll, true, &spell->IgnoreAllList());
    EXPECT_EQ(ignoreAll.windowTitle(), "Words added with Ignore All / Change All");
    EXPECT_EQ(ignoreAll.pgcEdit->tabText(0), "&Ignore All");
    EXPECT_EQ(ignoreAll.pgcEdit->tabText(1), "&Change All");
    EXPECT_FALSE(ignoreAll.pgcEdit->isTabVisible(2));
    EXPECT_EQ(items(ignoreAll.lstAddedWords), QStringList{"teh"});
    // Commands hide the tabs.
    spell->CommandsVisible.Exclude(Cmd::sdcAddedEdit);
    TCustomDictionaryEditDialog noAdded(host.get());
    spell->ConnectDialog(&noAdded, true, dictionary.get());
    EXPECT_FALSE(noAdded.pgcEdit->isTabVisible(0));
    EXPECT_TRUE(noAdded.pgcEdit->isTabVisible(2));
}

TEST_F(ConfigDialogsTest, WordsAddedInTheEditDialogAreFoundByTheNextCheck) {
    // The outer action queues the inner one before clicking Edit, which opens the edit dialog
    // modally. Because the outer timer stopped before running its action, the nested loop does not
    // repeat it.
    whenModal<TCustomDictionariesDialog>([](TCustomDictionariesDialog& d) {
        d.lstDictionaries->setCurrentItem(d.FindRow(QStringLiteral("user.qxu")));
        whenModal<TCustomDictionaryEditDialog>([](TCustomDictionaryEditDialog& e) {
            QTest::keyClicks(e.edtAddedWord, "zorp");
            QTest::keyClick(e.edtAddedWord, Qt::Key_Return);
            QTest::mouseClick(e.btnDone, Qt::LeftButton);
        });
        QTest::mouseClick(d.btnEdit, Qt::LeftButton);
        // Reached after the edit dialog's loop has ended, which happens when Done is clicked.
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    OpenEditCustomDictionary(*spell, host.get());
    start("zorp cat");
    // The check stopped without prompting, so "zorp" and "cat" are both known. The message names
    // the prompted word if a dialog is up.
    EXPECT_FALSE(spell->Checking()) << "prompted " << (dialog() ? prompted() : std::string());
    // And so does another program reading the file.
    TCustomDictionary file;
    // A separate dictionary object reading the file proves the word was written to disk, not only
    // kept in memory.
    file.AttachFile(tmp.file("user.qxu"));
    file.SetActive(true);
    EXPECT_TRUE(file.IsAdded("zorp"));
}

}  // namespace
}  // namespace scrivona::testing

namespace scrivona::testing {
namespace {

// Every caption fits its control in every language: no button, box or label
// cuts its text. With SCRIVONA_SCREENSHOT_DIR set, the dialogs are also saved
// as pictures there.
TEST_F(ConfigDialogsTest, CaptionsFitInEveryLanguage) {
    const char* dir = std::getenv("SCRIVONA_SCREENSHOT_DIR");
    // Compares each caption's drawn width with its control's width.
    const auto fits = [](QWidget* root, const std::string& where) {
        for (auto* b : root->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(root) || b->text().isEmpty()) continue;
            // '&' marks a mnemonic and is not drawn, so it is taken out before measuring.
            const QString text = QString(b->text()).remove(QLatin1Char('&'));
            const int needed = b->fontMetrics().horizontalAdvance(text);
            EXPECT_LE(needed, b->width()) << where << ": " << text.toStdString();
        }
        for (auto* t : root->findChildren<QTabWidget*>())
            EXPECT_LE(t->tabBar()->sizeHint().width(), t->width()) << where << ": tabs";
        for (auto* l : root->findChildren<QLabel*>()) {
            // Wrapped and rich-text labels are skipped, since their width is not one plain line of
            // text.
            if (!l->isVisibleTo(root) || l->wordWrap() || l->textFormat() == Qt::RichText) continue;
            const QString text = QString(l->text()).remove(QLatin1Char('&'));
            EXPECT_LE(l->fontMetrics().horizontalAdvance(text), l->width()) << where << ": " << text.toStdString();
        }
    };
    // More options are offered so that more boxes are measured.
    spell->ConfigAvailableOptions = TSpellOptions::FromBits(0x7FF);
    for (int language = 0; language < kSpellLanguageCount; ++language) {
        const auto lt = static_cast<TSpellLanguageType>(language);
        const std::string name(SpellLanguageName(lt));
        SCOPED_TRACE(name);
        spell->SetUILanguage(lt);
        // Contains "teh", so the check stops with a dialog up.
        start("We saw teh cat sat on the mat with a big dog.", QRect(0, 500, 600, 80), 520);
        TSpellDialog* d = dialog();
        ASSERT_NE(d, nullptr);
        // Lets layout finish before widths are read.
        QApplication::processEvents();
        fits(d, name + " spelling dialog");
        if (dir)
            d->grab().save(QString::fromUtf8(dir) +
                           QStringLiteral("/spelling-%1.png").arg(QString::fromStdString(name)));
        // Ends the check before the next language starts another.
        spell->ActCancel();

        TSpellCheckConfigDialog options(host.get());
        spell->ConnectDialog(&options, false);
        options.show();
        QApplication::processEvents();
        fits(&options, name + " options dialog");
        if (dir)
            options.grab().save(QString::fromUtf8(dir) +
                                QStringLiteral("/options-%1.png").arg(QString::fromStdString(name)));

        TCustomDictionariesDialog dictionaries(host.get());
        spell->ConnectDialog(&dictionaries, false);
        dictionaries.show();
        QApplication::processEvents();
        fits(&dictionaries, name + " dictionaries dialog");
        // Declared before `edit`, so the edit dialog is destroyed before the dictionary it refers
        // to.
        auto dictionary = spell->OpenCustomDictionary("user.qxu");
        TCustomDictionaryEditDialog edit(host.get());
        spell->ConnectDialog(&edit, true, dictionary.get());
        edit.show();
        QApplication::processEvents();
        fits(&edit, name + " edit dialog");
        if (dir) {
            dictionaries.grab().save(QString::fromUtf8(dir) +
                                     QStringLiteral("/dictionaries-%1.png").arg(QString::fromStdString(name)));
            edit.grab().save(QString::fromUtf8(dir) + QStringLiteral("/edit-%1.png").arg(QString::fromStdString(name)));
        }
    }
}

}  // namespace
}  // namespace scrivona::testing

#include "shared/DataManagedSpelling.h"
#include "spelling/SuiteSpelling.h"
#include "spelling/ui/HubSpelling.h"

namespace scrivona::testing {
namespace {

// The hub's spelling component lives in the managed module with the suite's
// settings, and the tray's "Spelling Options" writes the configuration when
// its dialog closes.
TEST_F(ConfigDialogsTest, HubSpellingComponentAndOptions) {
    TDataManagedSpelling module;
    TOrthexSpell3* component = SpellingComponentOf(&module);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->objectName(), "OrthexSpell");
    // A second call returns the same component rather than making a new one.
    EXPECT_EQ(SpellingComponentOf(&module), component);
    EXPECT_EQ(component->ConfigRegistryKey(), kSuiteSpellingKey);
    EXPECT_EQ(component->ConfigID(), kSuiteSpellingConfigID);
    EXPECT_EQ(component->UIType, TSpellUI::suiDialog);
    EXPECT_EQ(SpellingComponentOf(nullptr), nullptr);
    // Points the component at the test store so the reads below see its writes.
    component->RegistryStore = store.get();

    whenModal<TSpellCheckConfigDialog>([](TSpellCheckConfigDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Spelling Options");
        // The suite offers ten options.
        EXPECT_EQ(std::count_if(d.chkOptions.begin(), d.chkOptions.end(), [](QCheckBox* b) { return !b->isHidden(); }),
                  10);
        EXPECT_TRUE(d.btnResetDefaults->isHidden()) << "the suite offers no Reset Defaults";
        // Indexes every box, hidden or not, so index 2 is the capitals option.
        clickBox(d.chkOptions[2]);  // words in capitals
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    OpenSpellingOptions(&module, host.get());
    EXPECT_EQ(store->readString(RegRoot::CurrentUser, std::string(kSuiteSpellingKey) + "\\Default", "_soUpcase"), "+");
    // Closing the dialog also wrote "_FirstRun" as "+".
    EXPECT_EQ(store->readString(RegRoot::CurrentUser, std::string(kSuiteSpellingKey) + "\\Default", "_FirstRun"), "+");

    whenModal<TCustomDictionariesDialog>([](TCustomDictionariesDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Dictionaries");
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    OpenEditCustomDictionary(&module, host.get());
}

}  // namespace
}  // namespace scrivona::testing

#include <QListWidget>

namespace scrivona::testing {
namespace {

// Options from the spelling dialog: the changes apply at once and the same
// word comes back with suggestions from the new settings; the dialog's own
// options window does not count as the user leaving for the text (the undo
// stack stays).
TEST_F(ConfigDialogsTest, OptionsFromTheSpellingDialogPresentTheWordAgain) {
    // Lets excluded words count in this check.
    spell->UseExcludeWords = true;
    start("teh cat hte");
    TSpellDialog* d = dialog();
    d->activateWindow();
    // Waits until the dialog really is the active window, so later focus changes are measured from
    // it.
    QTRY_VERIFY(d->isActiveWindow());
    d->edtReplaceWith->setText(QStringLiteral("the"));
    // The change moves the check on to "hte" and leaves the change on the undo stack.
    QTest::mouseClick(d->btnChange, Qt::LeftButton);
    ASSERT_EQ(prompted(), "hte");
    ASSERT_GT(d->lstSuggestions->count(), 0);
    ASSERT_NE(d->lstSuggestions->item(0)->text(), "(no suggestions)");
    whenModal<TSpellCheckConfigDialog>([this](TSpellCheckConfigDialog& o) {
        // Unchecking the only main dictionary leaves none, so no suggestions can come.
        clickRow(o.lvMainDictionaries, mainRow(o, "Test.qxm"));  // no main dictionary left
        QTest::mouseClick(o.btnOK, Qt::LeftButton);
    });
    // Opens the options dialog modally; the action queued above closes it with OK.
    QTest::mouseClick(d->btnOptions, Qt::LeftButton);
    // After the options close, the check waits at the same word with suggestions from the new
    // settings.
    ASSERT_TRUE(spell->WaitingAtWord());
    EXPECT_EQ(prompted(), "hte");
    EXPECT_EQ(d->lstSuggestions->item(0)->text(), "(no suggestions)");
    EXPECT_TRUE(spell->HasUndo());
    EXPECT_TRUE(d->btnUndo->isEnabled());
    // Moving to the options window did not count as leaving for the text, so the undo stack stays.
    EXPECT_FALSE(d->Deactivated());
    spell->ActCancel();
}

}  // namespace
}  // namespace scrivona::testing
