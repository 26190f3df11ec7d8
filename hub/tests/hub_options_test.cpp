// Hot keys, the clipboard actions and the options window.
#include "hub/tests/HubTestHelpers.h"

using namespace hubtest;

// --- Hotkeys ------------------------------------------------------------------

TEST(HotKeyText, ParsesAndPrints) {
    // Each case gives the text read in, the key name and modifier bits it must parse to, and the
    // text printed back.
    const struct {
        const char* text;
        const char* key;
        std::uint8_t mods;
        const char* printed;  // as stored again
    } cases[] = {
        {"Win+F7", "F7", hkWin, "Win+F7"},
        {"Shift+Ctrl+Home", "Home", hkShift | hkCtrl, "Shift+Ctrl+Home"},
        {"Win+Num +", "Num +", hkWin, "Win+Num +"},
        {"Ctrl+Win+Num -", "Num -", hkWin | hkCtrl, "Win+Ctrl+Num -"},
        {"win+SHIFT+alt+ctrl+f24", "F24", hkWin | hkShift | hkAlt | hkCtrl, "Win+Shift+Alt+Ctrl+F24"},
        {"Alt+left arrow", "Left Arrow", hkAlt, "Alt+Left Arrow"},
        {"None", "None", 0, "None"},
        {"Win+", "", hkWin, "Win+"},
        {"", "", 0, ""},
        {"Ctrl+Bogus", "Bogus", hkCtrl, "Ctrl+Bogus"},
        {"Ctrl+\\", "\\", hkCtrl, "Ctrl+\\"},
    };
    // Modifiers are printed in the fixed order Win, Shift, Alt, Ctrl whatever order was typed, as
    // the "win+SHIFT+alt+ctrl+f24" and "Ctrl+Win+Num -" cases show. Key names take their listed
    // spelling, while unknown names such as Bogus and an empty key after "Win+" are kept as
    // written.
    for (const auto& c : cases) {
        const THotKeyRec rec = TextToHotKey(c.text);
        EXPECT_EQ(rec.KeyName, c.key) << c.text;
        EXPECT_EQ(rec.Modifiers, c.mods) << c.text;
        EXPECT_EQ(HotKeyToText(rec), c.printed) << c.text;
    }
}

TEST(HotKeyText, EveryKeyNameHasItsCodeAndSurvivesTheTextForm) {
    // KeyNames is a fixed list; its first, 18th, 107th and last entries pin its order.
    const auto& names = KeyNames();
    EXPECT_STREQ(names.front(), "Backspace");
    EXPECT_STREQ(names[17], "Delete");
    EXPECT_STREQ(names[106], "'");
    EXPECT_STREQ(names.back(), "None");
    // Digits and letters have their ASCII codes (0 is 48, A is 65), F1 is 112 through F24 at 135,
    // and None, an empty name and unknown names are all 0. The lookup ignores case, as "f7" gives
    // 118.
    const std::map<std::string, unsigned> codes = {
        {"Backspace", 8}, {"Return", 13},     {"Pause", 19},       {"PgUp", 33},        {"End", 35},
        {"Home", 36},     {"Left Arrow", 37}, {"Down Arrow", 40},  {"PrintScreen", 44}, {"Delete", 46},
        {"0", 48},        {"9", 57},          {"A", 65},           {"Z", 90},           {"Num 0", 96},
        {"Num *", 106},   {"Num +", 107},     {"Num -", 109},      {"Num /", 111},      {"F1", 112},
        {"F24", 135},     {"Numlock", 144},   {"Scrolllock", 145}, {"Application", 93}, {";", 186},
        {"`", 192},       {"[", 219},         {"\\", 220},         {"'", 222},          {"None", 0},
        {"", 0},          {"Bogus", 0},       {"f7", 118}};
    for (const auto& [name, code] : codes) EXPECT_EQ(KeyNameToKeyCode(name), code) << name;

    // Every listed name must have a code of its own. It must also come back unchanged through the
    // text form under the modifier bit sets 0, 1, 8 and 15.
    std::set<unsigned> seen;
    for (const char* name : names) {
        const unsigned code = KeyNameToKeyCode(name);
        EXPECT_TRUE(seen.insert(code).second) << name << " shares its code";
        for (std::uint8_t mods : {0, 1, 8, 15}) {
            const THotKeyRec rec{name, mods};
            EXPECT_EQ(TextToHotKey(HotKeyToText(rec)), rec) << HotKeyToText(rec);
        }
    }
    // HotKeyModifiers maps the stored bits to the system's modifier flags: Alt to 1, Shift to 4,
    // and all four together to 15.
    EXPECT_EQ(HotKeyModifiers(hkShift | hkCtrl | hkAlt | hkWin), 15u);
    EXPECT_EQ(HotKeyModifiers(hkAlt), 1u);    // MOD_ALT
    EXPECT_EQ(HotKeyModifiers(hkShift), 4u);  // MOD_SHIFT
}

TEST_F(Hub, HotKeysAreWrittenAsTextAndOlderFormsReplaced) {
    // Two values are stored in non-text forms, a binary record and a DWORD, plus one string;
    // start() must leave every hotkey value stored as a string.
    store.writeBinary(kUser, kSuiteOptionsKey, "SpellApp HotKey", {0x76, 0x00, 0x08});
    store.writeDWord(kUser, kSuiteOptionsKey, "Editor HotKey", 116);
    store.writeString(kUser, kSuiteOptionsKey, "ThesApp HotKey", "Shift+Ctrl+Num +");
    start();
    // The expected text for each hotkey in kHotKeys order. The third entry is ThesApp's stored
    // string, kept as it was instead of its own default.
    const char* defaults[] = {"Win+F7",  "Win+F3",  "Shift+Ctrl+Num +", "Win+F5", "Win+F4",
                              "Win+F10", "Win+F11", "Win+F9",           "Win+F6", "Win+F12"};
    for (int i = 0; i < kHotKeyCount; ++i) {
        EXPECT_EQ(store.valueType(kUser, kSuiteOptionsKey, kHotKeys[i].ValueName), RegType::String);
        EXPECT_EQ(store.readString(kUser, kSuiteOptionsKey, kHotKeys[i].ValueName), defaults[i]) << i;
        // With every hotkey set, each keeps registration slot i, the same as its action number.
        EXPECT_EQ(frm->HotKeyIndex[i], i);
        // Registered with the system's key code and modifiers.
        const auto& entry = frm->SaSysHotKey1->At(frm->HotKeyIndex[i]);
        // The registered entry holds the system key code and flags derived from the stored record,
        // not the record itself.
        EXPECT_EQ(entry.keyCode, KeyNameToKeyCode(frm->HotKeys[i].KeyName));
        EXPECT_EQ(entry.modifiers, HotKeyModifiers(frm->HotKeys[i].Modifiers));
    }
    EXPECT_EQ(frm->HotKeys[haThesApp], (THotKeyRec{"Num +", hkShift | hkCtrl}));
}

namespace {

// Engine windows that record their calls.
struct TestEngines {
    // Each engine call appends a line here: the kind of call and its word.
    QStringList calls;
    TSpellViewerOptions options;
    QString thesaurusAnswer;
    // Left empty, the definitions call answers with no word, so DefinitionsClipboard returns false
    // and keeps the clipboard.
    std::optional<QString> definitionsAnswer;
    QString database;
    // When set, the spell call throws a missing-file error after recording itself, to drive the
    // failure path.
    bool fail = false;
    THubEngines make() {
        THubEngines e;
        e.SpellViewerCheckClipboard = [this](TDataManagedSpelling* spelling, const TSpellViewerOptions& o) {
            // The clipboard text is recorded, with " (no engine)" added when no spelling module is
            // passed in.
            calls << "spell:" + QGuiApplication::clipboard()->text() + (spelling ? "" : " (no engine)");
            options = o;
            // Thrown before the clipboard is changed, so a failing check leaves the text as it
            // was.
            if (fail) throw EFileNotFoundAppDir("American.qxm");
            QGuiApplication::clipboard()->setText("corrected");
            return true;
        };
        e.ThesaurusLookupWord = [this](TDataManagedThesaurus*, const QString& word) {
            calls << "thesaurus:" + word;
            return thesaurusAnswer;
        };
        e.DefinitionsExecute = [this](TDataManagedDefinitions*, const QString& word, const QString& db) {
            calls << "definitions:" + word;
            database = db;
            return definitionsAnswer;
        };
        return e;
    }
};

}  // namespace

TEST_F(Hub, HotKeysReachTheirActionsThroughTheMainWindowUnlessBusyOrADialogIsOpen) {
    writeFile(app("Thesaurus.qxt"), "");
    start();
    TestEngines engines;
    frm->SetEngines(engines.make());
    QGuiApplication::clipboard()->setText("word");
    // Emits the registered slot's HotKey signal as the system would, then runs the event loop once
    // so any posted action runs.
    auto press = [&](int action) {
        emit frm->SaSysHotKey1->HotKey(frm->HotKeyIndex[action]);
        QCoreApplication::processEvents();
    };
    press(haThesClip);
    EXPECT_EQ(engines.calls, QStringList{"thesaurus:word"});

    // Not even posted while busy: nothing runs once idle again.
    frm->SetWorking();
    press(haThesClip);
    frm->SetIdle();
    QCoreApplication::processEvents();
    // Posted, but dropped while a dialog of the tray menu is open.
    frm->CoolTrayIcon1->SetPopupMenu(nullptr);
    // Detaching the popup menu is how this test puts the hub in the open-dialog state; the menu is
    // attached again right after.
    press(haSpellClip);
    frm->CoolTrayIcon1->SetPopupMenu(frm->pmtMain);
    // "None" keeps its index, so the others are not shifted.
    frm->HotKeys[haEditor] = {"None", hkWin};
    // The Win modifier is set with None, yet the slot still gets key code 0 and stays
    // unregistered.
    frm->RegisterHotKeys();
    EXPECT_EQ(frm->HotKeyIndex[haEditor], haEditor);
    EXPECT_EQ(frm->SaSysHotKey1->At(haEditor).keyCode, 0u);
    EXPECT_FALSE(frm->SaSysHotKey1->At(haEditor).registered);
    press(haSpellClip);
    // Only the two presses made while idle and with the menu attached reached an engine.
    EXPECT_EQ(engines.calls, QStringList({"thesaurus:word", "spell:word"}));
}

TEST_F(Hub, ClipboardActions) {
    start();
    TestEngines engines;
    frm->SetEngines(engines.make());
    // ModalCloser records each modal box in seen, with its text and icon; the checks below count
    // messages by its size.
    ModalCloser closer;
    QClipboard* cb = QGuiApplication::clipboard();

    // Spell Check ClipBoard: an empty clipboard is explained; text goes to
    // the Spell Viewer with the options of the settings.
    cb->clear();
    frm->pmtSpellClipboard->trigger();
    // The empty clipboard produces exactly one information message and no engine call.
    ASSERT_EQ(closer.seen.size(), 1);
    EXPECT_TRUE(
        closer.seen[0].text.startsWith("You have attempted to use Spell Check Clipboard, however there is "
                                       "nothing on the Clipboard.\n\nPlease verify"));
    EXPECT_TRUE(closer.seen[0].text.contains(kSupportAddress));
    EXPECT_EQ(closer.seen[0].icon, QMessageBox::Information);
    EXPECT_TRUE(engines.calls.isEmpty());
    cb->setText("Teh text");
    frm->SilentSpellMode = true;
    frm->pmtSpellClipboard->trigger();
    EXPECT_EQ(engines.calls, QStringList{"spell:Teh text"});
    // NotTopmost follows the unchecked SpellViewerAlwaysOnTop default, and Silent follows
    // SilentSpellMode, set just above.
    EXPECT_TRUE(engines.options.UseSavedPlacement && engines.options.SavePlacement);
    EXPECT_TRUE(engines.options.NotTopmost);
    EXPECT_TRUE(engines.options.Silent);
    // The engine's rewrite of the clipboard stays, and the busy state is left once the action
    // returns.
    EXPECT_EQ(cb->text(), "corrected");
    EXPECT_FALSE(frm->IsBusy());

    // With a sender nothing runs while busy; without one it does.
    engines.calls.clear();
    frm->SetWorking();
    frm->SpellClipboard(frm.get());
    EXPECT_TRUE(engines.calls.isEmpty());
    // The call without a sender ran the engine but left the busy flag that SetWorking set;
    // clearing it stays with SetIdle.
    frm->SpellClipboard(nullptr);
    EXPECT_EQ(engines.calls.size(), 1);
    EXPECT_TRUE(frm->IsBusy());  // the outer action still runs
    frm->SetIdle();
    EXPECT_FALSE(frm->IsBusy());

    // A failing action leaves the busy state too.
    engines.fail = true;
    // The thrown file error still ends the busy state and becomes a second message naming the
    // missing file.
    frm->pmtSpellClipboard->trigger();
    EXPECT_FALSE(frm->IsBusy());
    ASSERT_EQ(closer.seen.size(), 2);
    EXPECT_TRUE(closer.seen[1].text.contains("American.qxm"));
    engines.fail = false;

    // Thesaurus ClipBoard: needs its data file; the text is trimmed; an
    // empty answer keeps the clipboard; the service is released afterwards.
    engines.calls.clear();
    cb->setText("  quick \n");
    // Without Thesaurus.qxt in the program folder, the action stops at a missing-file message and
    // calls no engine.
    frm->pmtThesClip->trigger();
    ASSERT_EQ(closer.seen.size(), 3);
    EXPECT_TRUE(closer.seen[2].text.contains("A necessary file was not found:\nThesaurus.qxt"));
    writeFile(app("Thesaurus.qxt"), "");
    frm->pmtThesClip->trigger();
    EXPECT_EQ(engines.calls, QStringList{"thesaurus:quick"});
    // An empty answer leaves the clipboard untouched, untrimmed text included.
    EXPECT_EQ(cb->text(), "  quick \n");
    // The managed thesaurus service is counting down to its release after the action.
    EXPECT_TRUE(ManagedThesaurus()->CountingDown());
    engines.thesaurusAnswer = "fast";
    frm->pmtThesClip->trigger();
    EXPECT_EQ(cb->text(), "fast");
    // ThesaurusLookup trims its word the same way before the call, as the recorded "slow" shows.
    EXPECT_EQ(frm->ThesaurusLookup(" slow "), "fast");
    EXPECT_EQ(engines.calls.last(), "thesaurus:slow");

    // Definitions ClipBoard: at most 50 characters are looked up; the chosen
    // word replaces the clipboard only when the window was closed with OK.
    writeFile(app("definitions.ydd"), "");
    engines.calls.clear();
    const QString fifty(50, u'x');
    // Fifty characters are looked up whole. At fifty-one the limit is exceeded and the engine gets
    // an empty word, as the recorded "definitions:" shows.
    for (const QString& text : {fifty, fifty + "y"}) {
        cb->setText(text);
        // definitionsAnswer is still empty here, so each call returns false and leaves the
        // clipboard as set.
        EXPECT_FALSE(frm->DefinitionsClipboard(frm.get()));
        EXPECT_EQ(cb->text(), text);
    }
    EXPECT_EQ(engines.calls, QStringList({"definitions:" + fifty, "definitions:"}));
    // The database path handed to the engine is definitions.ydd in the program folder.
    EXPECT_EQ(engines.database, app("definitions.ydd"));
    engines.definitionsAnswer = "oak";
    EXPECT_TRUE(frm->DefinitionsClipboard(frm.get()));
    EXPECT_EQ(cb->text(), "oak");
    EXPECT_EQ(frm->DefinitionsLookup("tree"), "oak");
    // No new message arose after the three above.
    EXPECT_EQ(closer.seen.size(), 3);
    EXPECT_FALSE(frm->IsBusy());
}

// --- The options window ---------------------------------------------------------

namespace {

// Lists each top-level node and its direct children as text:page, where page is the index stored
// in UserRole; children are prefixed by a dash.
QStringList tree(QTreeWidget* tv) {
    QStringList out;
    for (int i = 0; i < tv->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tv->topLevelItem(i);
        out << top->text(0) + ":" + top->data(0, Qt::UserRole).toString();
        for (int j = 0; j < top->childCount(); ++j)
            out << "- " + top->child(j)->text(0) + ":" + top->child(j)->data(0, Qt::UserRole).toString();
    }
    return out;
}

// Lists each combo box item as text=data.
QStringList items(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i) + "=" + box->itemData(i).toString();
    return out;
}

}  // namespace

// Vaziver Irezo opens with the hub busy (hotkeys and tray clicks without
// effect), on the spelling component of the managed module, with the
// definitions and thesaurus look-ups of the hub; a missing engine window
// leaves its look-up out.
TEST_F(Hub, VaziverIrezoOpensBusyWithTheSpellingComponentAndTheLookUps) {
    writeFile(app("Thesaurus.qxt"), "");
    writeFile(app("Definitions.ydd"), "");
    start();
    TestEngines test;
    test.thesaurusAnswer = "fast";
    test.definitionsAnswer = "oak";
    THubEngines engines = test.make();
    QStringList seen;
    // The recorder checks that it gets the managed spelling module while the hub is busy. It then
    // calls each look-up it was given, or notes that one is absent.
    engines.OpenInstantSpell = [&](TDataManagedSpelling* module, std::function<QString(const QString&)> definitions,
                                   std::function<QString(const QString&)> thesaurus) {
        EXPECT_EQ(module, ManagedSpelling()->DataModule());
        EXPECT_TRUE(frm->IsBusy());
        seen << (definitions ? definitions("tree") : "no definitions") << (thesaurus ? thesaurus(" slow ") : "none");
    };
    frm->SetEngines(engines);
    frm->pmtInstantSpell->trigger();
    // The look-ups passed in go through the hub, so the engines record the trimmed "slow";
    // afterwards the busy state is gone.
    EXPECT_EQ(seen, (QStringList{"oak", "fast"}));
    EXPECT_EQ(test.calls, (QStringList{"definitions:tree", "thesaurus:slow"}));
    EXPECT_FALSE(frm->IsBusy());

    // Busy: nothing opens.
    frm->SetWorking();
    frm->pmtInstantSpell->trigger();
    frm->SetIdle();
    EXPECT_EQ(seen.size(), 2);

    // Clearing DefinitionsExecute and setting the engines again makes the hub pass no definitions
    // look-up at all.
    engines.DefinitionsExecute = nullptr;
    frm->SetEngines(engines);
    frm->pmtInstantSpell->trigger();
    EXPECT_EQ(seen.mid(2), (QStringList{"no definitions", "fast"}));
}

// Each pop-up of the tray menu binds the language to both engine components,
// whatever a component's own set-up bound before.
TEST_F(Hub, TheMenuBindsTheLanguageToBothEngineComponents) {
    start();
    LanguageComponent spelling, thesaurus;
    THubEngines engines;
    // Both component getters return test objects whose UILanguage the binding writes.
    engines.SpellingComponent = [&](TDataManagedSpelling*) -> QObject* { return &spelling; };
    engines.ThesaurusComponent = [&](TDataManagedThesaurus*) -> QObject* { return &thesaurus; };
    frm->SetEngines(engines);
    // The binding happens on the menu's aboutToShow signal, emitted here directly after storing
    // the code.
    store.writeString(kUser, "Software\\Morvane\\Language\\Options", "Language Code", "1031");
    emit frm->pmtMain->aboutToShow();
    EXPECT_FALSE(spelling.language.isEmpty());
    EXPECT_EQ(thesaurus.language, spelling.language);
    const QString german = spelling.language;
    // A module binding its own component alone drops the other, until the
    // menu opens again.
    AppLanguage()->SetupLanguage(frm->siLangDispatcher1, nullptr, nullptr, nullptr, &spelling);
    store.writeString(kUser, "Software\\Morvane\\Language\\Options", "Language Code", "1036");
    emit frm->pmtMain->aboutToShow();
    EXPECT_NE(spelling.language, german);
    EXPECT_EQ(thesaurus.language, spelling.language);
    // Back to 1033 and bound again, so the shared language object ends in English.
    store.writeString(kUser, "Software\\Morvane\\Language\\Options", "Language Code", "1033");
    emit frm->pmtMain->aboutToShow();
}

TEST_F(Hub, TheOptionsWindowShowsItsPagesAndTheSettings) {
    start();
    // 545 by 384 is the size the later tests compare the window against after each language
    // change.
    EXPECT_EQ(frm->size(), QSize(545, 384));
    // Each node's UserRole holds its page index in nbkPages: nine nodes for nine pages.
    EXPECT_EQ(tree(frm->tvNav),
              QStringList({"General:0", "Hotkeys:1", "- Definitions Dictionary:2", "- Spelling:3", "- Thesaurus:4",
                           "- Editor:5", "- Vaziver Irezo:6", "Mouse Options:7", "Character Preferences:8"}));
    EXPECT_EQ(frm->nbkPages->count(), 9);
    EXPECT_TRUE(frm->tvNav->topLevelItem(1)->isExpanded());
    EXPECT_EQ(frm->pnlCaption->text(), "General");
    EXPECT_EQ(frm->nbkPages->currentIndex(), 0);
    // The click actions in item order, with their codes as item data: 0 is no action and 9 shows
    // the tray menu.
    const QStringList actions = {
        "None=0",          "Spell Check ClipBoard=1", "Thesaurus ClipBoard=2", "Definitions ClipBoard=3",
        "Editor=4",        "Vaziver Irezo=5",         "Spelling Options=6",    "Options=7",
        "Show SmartBar=8", "Show Tray Menu=9"};
    EXPECT_EQ(items(frm->cboSingle), actions);
    EXPECT_EQ(items(frm->cboDouble), actions);

    // The defaults of the first start.
    EXPECT_EQ(frm->cboSingle->currentData().toInt(), moSpellCheckClipBoard);
    EXPECT_EQ(frm->cboDouble->currentData().toInt(), moThesaurusClipBoard);
    EXPECT_TRUE(frm->chkCompatibilityMode->isChecked());
    EXPECT_TRUE(frm->chkShowSmartBar->isChecked());
    EXPECT_FALSE(frm->chkSilentSpellMode->isChecked());
    EXPECT_FALSE(frm->chkSpellViewerAlwaysOnTop->isChecked());
    EXPECT_FALSE(frm->chkAutoRun->isChecked());
    EXPECT_EQ(frm->edtQuoteCharacter->text(), ">");
    // Ten interface languages, with English (United States) chosen on a fresh store.
    EXPECT_EQ(frm->LanguageComboBox->count(), 10);
    EXPECT_EQ(frm->LanguageComboBox->currentText(), "English (United States)");

    // Every hotkey group, found by its names.
    for (const auto& info : kHotKeys) {
        // Each kHotKeys entry names its controls by a shared part, so cbo<part>Hotkey and
        // chk<part>Win, Ctrl, Alt and Shift are found by object name.
        const QString part = QString::fromLatin1(info.Controls);
        auto* key = frm->findChild<QComboBox*>("cbo" + part + "Hotkey");
        ASSERT_NE(key, nullptr) << info.Controls;
        EXPECT_EQ(key->count(), 108);
        EXPECT_EQ(key->font().family(), "Courier New");
        // On a fresh store each box shows its default key, with only the Win box checked.
        EXPECT_EQ(key->currentText(), info.DefaultKey);
        EXPECT_TRUE(frm->findChild<QCheckBox*>("chk" + part + "Win")->isChecked());
        for (const char* m : {"Ctrl", "Alt", "Shift"})
            EXPECT_FALSE(frm->findChild<QCheckBox*>("chk" + part + m)->isChecked()) << info.Controls << m;
    }

    // A node shows its page and its caption.
    frm->tvNav->setCurrentItem(frm->tvNav->topLevelItem(1)->child(2));
    // The third child of Hotkeys carries page 4, the Thesaurus page, which holds the ThesApp key
    // box.
    EXPECT_EQ(frm->nbkPages->currentIndex(), 4);
    EXPECT_EQ(frm->pnlCaption->text(), "Thesaurus");
    EXPECT_EQ(frm->nbkPages->currentWidget()->findChild<QComboBox*>("cboThesAppHotkey"),
              frm->HotKeyControls[haThesApp].Key);
}

// In every language the options window speaks of the Linux desktop, not of
// Windows, and its navigation tree shows each entry whole.
TEST_F(Hub, TheOptionsWindowSpeaksLinuxAndShowsItsEntriesWholeInEveryLanguage) {
    start();
    // Matches Windows, Notepad, or Win as a whole word, so words that merely contain "win" are not
    // caught.
    const QRegularExpression windowsWords(QStringLiteral("Windows|Notepad|\\bWin\\b"));
    // In the order of the language list, which counts from 1.
    const int languages[] = {1033, 1030, 1043, 1036, 1031, 1040, 1046, 2070, 3082, 1053};
    // ActiveLanguage counts from 1, so the i-th code must become language i + 1.
    for (int i = 0; i < 10; ++i) {
        store.writeString(kUser, "Software\\Morvane\\Language\\Options", "Language Code", std::to_string(languages[i]));
        emit frm->pmtMain->aboutToShow();
        // The dispatcher's switch is awaited, not assumed to be done when the emission returns.
        ASSERT_TRUE(waitFor([&] { return frm->siLangDispatcher1->ActiveLanguage() == i + 1; })) << languages[i];
        // The texts of this language, not of the one before.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Gathers every tooltip and every label, button, group-box and combo-box item text of the
        // window.
        QStringList texts;
        for (QWidget* w : frm->findChildren<QWidget*>()) {
            texts << w->toolTip();
            if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
            if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
            if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
            if (auto* c = qobject_cast<QComboBox*>(w))
                for (int k = 0; k < c->count(); ++k) texts << c->itemText(k);
        }
        for (const QString& text : texts)
            EXPECT_FALSE(text.contains(windowsWords)) << languages[i] << ": " << text.toStdString();

        const QFontMetrics metrics(frm->tvNav->font());
        // The width inside the tree's frame, which each entry must fit.
        const int room = frm->tvNav->width() - 2 * frm->tvNav->frameWidth();
        for (QTreeWidgetItemIterator it(frm->tvNav); *it; ++it) {
            // Top-level nodes take one indentation step and children two, plus the text's width in
            // the tree's font. With an indentation of 20, for example, a child's text must fit
            // after 40 pixels.
            const int indent = ((*it)->parent() ? 2 : 1) * frm->tvNav->indentation();
            EXPECT_LE(indent + metrics.horizontalAdvance((*it)->text(0)), room)
                << languages[i] << ": " << (*it)->text(0).toStdString();
        }
        // Whatever width the tree takes, the rest of the window stays 545 less 180, which is 365
        // pixels.
        EXPECT_EQ(frm->width() - frm->tvNav->width(), 545 - 180);
    }
    store.writeString(kUser, "Software\\Morvane\\Language\\Options", "Language Code", "1033");
    emit frm->pmtMain->aboutToShow();
    ASSERT_TRUE(waitFor([&] { return frm->siLangDispatcher1->ActiveLanguage() == 1; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Back in English, the window is at its first size again.
    EXPECT_EQ(frm->size(), QSize(545, 384));
    EXPECT_EQ(frm->chkAutoRun->text(), "&Automatically start with the desktop session");
    // The Win check box is labelled Super on this desktop.
    EXPECT_EQ(frm->findChild<QCheckBox*>("chkThesAppWin")->text(), "Super");
}

// Two actions on one key: OK is refused with a message naming both, and
// nothing is saved; the same key with other modifiers is no clash.
TEST_F(Hub, OkIsRefusedWhileTwoActionsShareAKey) {
    start();
    ModalCloser closer;
    frm->show();
    THotKeyControls& thes = frm->HotKeyControls[haThesApp];
    // Sets ThesApp to F7 with Super still its only modifier, the same key as Spell Check
    // Selected's default.
    thes.Key->setCurrentIndex(thes.Key->findText("F7"));  // Super+F7 is Spell Check Selected's
    frm->btnOK->click();
    ASSERT_EQ(closer.seen.size(), 1);
    EXPECT_EQ(closer.seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(closer.seen[0].text,
              "\"Spell Check Selected\" and \"Thesaurus Selected\" have the same hotkey, "
              "Super+F7. Please choose another key for one of them.");
    EXPECT_TRUE(frm->isVisible());
    // The refused OK kept the stored ThesApp value at its default.
    EXPECT_EQ(store.readString(kUser, kSuiteOptionsKey, "ThesApp HotKey"), "Win+F8");

    thes.Shift->setChecked(true);  // Shift+Super+F7 is another key
    frm->btnOK->click();
    // No further warning appears: the clash is gone, the window closes, and the new key is stored
    // with Win before Shift.
    EXPECT_EQ(closer.seen.size(), 1);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(store.readString(kUser, kSuiteOptionsKey, "ThesApp HotKey"), "Win+Shift+F7");
}

TEST_F(Hub, OkSavesAndRegistersCancelRestores) {
    start();
    const char* key = kSuiteOptionsKey;
    ModalCloser closer;
    // The closer hands over each modal widget; only the options window is acted on.
    closer.inspect = [&](QWidget* w) {
        if (w != frm.get()) return;
        EXPECT_FALSE(frm->IsMenuAttached());  // hotkeys are dropped meanwhile
        // Spell Check Selected becomes Ctrl+Alt+Num +, and other changes.
        THotKeyControls& c = frm->HotKeyControls[haSpellApp];
        c.Win->setChecked(false);
        c.Ctrl->setChecked(true);
        c.Alt->setChecked(true);
        c.Key->setCurrentIndex(c.Key->findText("Num +"));
        // Index -1 leaves the DefApp key box empty, which is stored as Win with no key, "Win+".
        frm->HotKeyControls[haDefApp].Key->setCurrentIndex(-1);
        frm->chkCompatibilityMode->setChecked(false);
        frm->chkSilentSpellMode->setChecked(true);
        frm->chkSpellViewerAlwaysOnTop->setChecked(true);
        frm->chkShowSmartBar->setChecked(false);
        frm->chkAutoRun->setChecked(true);
        frm->cboSingle->setCurrentIndex(-1);
        frm->cboDouble->setCurrentIndex(frm->cboDouble->findData(moShowPopupMenu));
        frm->edtQuoteCharacter->setText(">|");
        frm->btnOK->click();
    };
    // The options window runs modally inside this trigger, so the checks below see the state after
    // OK.
    frm->pmtPreferences->trigger();
    ASSERT_EQ(closer.seen.size(), 1);
    EXPECT_TRUE(frm->IsMenuAttached());
    // The stored text lists Alt before Ctrl, the same fixed order the parser prints.
    EXPECT_EQ(store.readString(kUser, key, "SpellApp HotKey"), "Alt+Ctrl+Num +");
    EXPECT_EQ(store.readString(kUser, key, "DefApp HotKey"), "Win+");
    // 107 is the code of Num +.
    EXPECT_EQ(frm->SaSysHotKey1->At(frm->HotKeyIndex[haSpellApp]).keyCode, 107u);
    EXPECT_EQ(frm->SaSysHotKey1->At(frm->HotKeyIndex[haSpellApp]).modifiers, 3u);  // MOD_ALT | MOD_CONTROL
    EXPECT_EQ(frm->SaSysHotKey1->At(frm->HotKeyIndex[haDefApp]).keyCode, 0u);
    // Unchecking compatibility mode is stored as WMCopyMode 1, and the window's WMCopyMode becomes
    // true.
    EXPECT_EQ(store.readDWord(kUser, key, "WMCopyMode"), 1u);
    EXPECT_EQ(store.readDWord(kUser, key, "SilentSpellMode"), 1u);
    EXPECT_EQ(store.readDWord(kUser, key, "SpellViewerAlwaysOnTop"), 1u);
    EXPECT_EQ(store.readDWord(kUser, key, "ShowSmartBarOnOpen"), 0u);
    EXPECT_EQ(store.readDWord(kUser, key, "OnSingleClick"), 0u);  // nothing selected: no action
    // 9 is Show Tray Menu in the action list.
    EXPECT_EQ(store.readDWord(kUser, key, "OnDblCLick"), 9u);
    EXPECT_EQ(store.readString(kUser, key, "QuoteCharacters"), ">|");
    // Checking auto-run created the startup entry file.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(StartupShortcutPath(kAutoRunName))));
    EXPECT_TRUE(frm->WMCopyMode);

    // Cancel (and Escape, and the close button) take back every change and
    // register the stored hotkeys again.
    for (const char* how : {"cancel", "escape", "close"}) {
        SCOPED_TRACE(how);
        closer.inspect = [&](QWidget* w) {
            if (w != frm.get()) return;
            THotKeyControls& c = frm->HotKeyControls[haSpellApp];
            c.Key->setCurrentIndex(c.Key->findText("F2"));
            frm->chkCompatibilityMode->setChecked(true);
            frm->chkAutoRun->setChecked(false);
            frm->cboDouble->setCurrentIndex(0);
            // The record follows the key box at once, before OK or Cancel.
            EXPECT_EQ(frm->HotKeys[haSpellApp].KeyName, "F2");
            if (std::string(how) == "cancel")
                frm->btnCancel->click();
            else if (std::string(how) == "escape")
                QTest::keyClick(frm.get(), Qt::Key_Escape);
            else
                frm->close();
        };
        frm->pmtPreferences->trigger();
        EXPECT_FALSE(frm->isVisible());
        // Each way of closing restores the record, the key box, the registration and the other
        // controls to what OK stored, and the startup entry stays.
        EXPECT_EQ(frm->HotKeys[haSpellApp], (THotKeyRec{"Num +", hkCtrl | hkAlt}));
        EXPECT_EQ(frm->HotKeyControls[haSpellApp].Key->currentText(), "Num +");
        EXPECT_EQ(frm->SaSysHotKey1->At(frm->HotKeyIndex[haSpellApp]).keyCode, 107u);
        EXPECT_FALSE(frm->chkCompatibilityMode->isChecked());
        EXPECT_EQ(frm->cboDouble->currentData().toInt(), moShowPopupMenu);
        EXPECT_EQ(store.readString(kUser, key, "SpellApp HotKey"), "Alt+Ctrl+Num +");
        EXPECT_TRUE(QFile::exists(QString::fromStdString(StartupShortcutPath(kAutoRunName))));
    }

    // A stored click code no item has selects nothing.
    store.writeDWord(kUser, key, "OnSingleClick", 42);
    // 42 matches no item's data, so LoadSettings leaves the single-click box without a selection.
    frm->LoadSettings();
    EXPECT_EQ(frm->cboSingle->currentIndex(), -1);

    // Unchecking auto-run removes the entry.
    closer.inspect = [&](QWidget* w) {
        if (w != frm.get()) return;
        EXPECT_TRUE(frm->chkAutoRun->isChecked());
        frm->chkAutoRun->setChecked(false);
        frm->btnOK->click();
    };
    frm->pmtPreferences->trigger();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(StartupShortcutPath(kAutoRunName))));
    // Saving again with nothing selected writes 0 for the single click.
    EXPECT_EQ(store.readDWord(kUser, key, "OnSingleClick"), 0u);
}

TEST_F(Hub, TheOptionsFollowTheLanguage) {
    start();
    // The third top-level node is selected first, to show that the rebuild goes back to the first
    // page.
    frm->tvNav->setCurrentItem(frm->tvNav->topLevelItem(2));
    // The language combo box applies and stores a choice at once.
    const int german = frm->LanguageComboBox->findData(0x0407);
    ASSERT_GE(german, 0);
    frm->LanguageComboBox->setCurrentIndex(german);
    // setCurrentIndex alone does not emit activated, so the user's pick is emitted by hand.
    emit frm->LanguageComboBox->activated(german);
    EXPECT_EQ(store.readString(kUser, "Software\\Morvane\\Language\\Options", "Language Code"), "1031");
    // The menu texts change only once the language change has been handled, hence the wait.
    EXPECT_TRUE(waitFor([&] { return frm->pmtExit->text() == "&Beenden"; }));
    // The tree and the lists are built again, back at the first page, with
    // the stored click codes selected.
    EXPECT_EQ(frm->tvNav->topLevelItemCount(), 4);
    EXPECT_EQ(frm->tvNav->currentItem(), frm->tvNav->topLevelItem(0));
    EXPECT_EQ(frm->pnlCaption->text(), frm->tvNav->topLevelItem(0)->text(0));
    EXPECT_EQ(frm->cboSingle->currentData().toInt(), moSpellCheckClipBoard);
    EXPECT_EQ(frm->cboDouble->count(), 10);
    store.writeString(kUser, "Software\\Morvane\\Language\\Options", "Language Code", "1033");
    // Storing 1033 and rebinding returns the shared texts to English.
    emit frm->pmtMain->aboutToShow();
    EXPECT_TRUE(waitFor([&] { return frm->pmtExit->text() == "E&xit"; }));
}

// Every option explains itself: its tooltip is the sentence the help page
// gives it, and each interface language has its own.
TEST_F(Hub, EveryOptionHasTheHelpPagesSentenceAsItsTooltipInEveryLanguage) {
    start();
    // The names of the option controls whose tooltips are checked, then the key box of each
    // hotkey.
    QStringList names{"chkAutoRun",      "chkSilentSpellMode", "chkCompatibilityMode", "chkSpellViewerAlwaysOnTop",
                      "chkShowSmartBar", "LanguageComboBox",   "edtQuoteCharacter"};
    for (const THotKeyInfo& key : kHotKeys) names << QStringLiteral("cbo%1Hotkey").arg(key.Controls);
    // Collects the tooltips in names order, with an empty string for a widget not found, so
    // positions line up between languages.
    const auto tips = [&] {
        QStringList out;
        for (const QString& name : names) {
            auto* w = frm->findChild<QWidget*>(name);
            out << (w ? w->toolTip() : QString());
        }
        return out;
    };
    const QStringList english = tips();
    // With SCRIVONA_SCREENSHOT_DIR set, the window's first two pages and a
    // tooltip are saved in English and German, to be looked at.
    const char* shots = std::getenv("SCRIVONA_SCREENSHOT_DIR");
    // Saves nothing unless the variable is set. Otherwise it grabs the pages with index 0 and 3
    // and the compatibility-mode tooltip.
    const auto screenshot = [&](const QString& language) {
        if (!shots) return;
        frm->show();
        for (int page : {0, 3}) {
            QTreeWidgetItemIterator it(frm->tvNav);
            while (*it && (*it)->data(0, Qt::UserRole).toInt() != page) ++it;
            frm->tvNav->setCurrentItem(*it);
            frm->grab().save(QStringLiteral("%1/options-%2-page%3.png").arg(shots, language).arg(page));
        }
        QToolTip::showText(frm->chkCompatibilityMode->mapToGlobal(QPoint(20, 10)), frm->chkCompatibilityMode->toolTip(),
                           frm->chkCompatibilityMode);
        // The tooltip shows as its own top-level widget of class QTipLabel, so it is looked for
        // among the top-level widgets.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                w->grab().save(QStringLiteral("%1/options-%2-tooltip.png").arg(shots, language));
        QToolTip::hideText();
        frm->hide();
    };
    screenshot("en");

    QFile page(qEnvironmentVariable("SCRIVONA_TEST_BIN_DIR") + "/help/verbloom.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(page.readAll());
    // The help page becomes plain text: tags are removed, three entities decoded and whitespace
    // collapsed, so a tooltip can be searched for as a substring.
    text.remove(QRegularExpression("<[^>]*>"));
    text.replace("&mdash;", "-").replace("&gt;", ">").replace("&amp;", "&");
    text = text.simplified();
    for (int i = 0; i < names.size(); ++i) {
        ASSERT_FALSE(english[i].isEmpty()) << names[i].toStdString();
        // Each English tooltip, with its whitespace collapsed, must appear word for word on the
        // help page.
        EXPECT_TRUE(text.contains(english[i].simplified()))
            << names[i].toStdString() << ": " << english[i].toStdString();
    }

    // The nine other languages; with English at 1 they are languages 2 to 10, hence i + 2 below.
    const int languages[] = {1030, 1043, 1036, 1031, 1040, 1046, 2070, 3082, 1053};
    for (int i = 0; i < 9; ++i) {
        store.writeString(kUser, "Software\\Morvane\\Language\\Options", "Language Code", std::to_string(languages[i]));
        emit frm->pmtMain->aboutToShow();
        ASSERT_TRUE(waitFor([&] { return frm->siLangDispatcher1->ActiveLanguage() == i + 2; })) << languages[i];
        // The windows retranslate when the posted language change reaches them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QStringList translated = tips();
        // Only the German pass saves screenshots, after its tooltips are read.
        if (languages[i] == 1031) screenshot("de");
        for (int k = 0; k < names.size(); ++k)
            EXPECT_NE(translated[k], english[k]) << languages[i] << ": " << names[k].toStdString();
    }
    store.writeString(kUser, "Software\\Morvane\\Language\\Options", "Language Code", "1033");
    emit frm->pmtMain->aboutToShow();
    ASSERT_TRUE(waitFor([&] { return frm->siLangDispatcher1->ActiveLanguage() == 1; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Back in English, the tooltips match the first reading exactly.
    EXPECT_EQ(tips(), english);
}
