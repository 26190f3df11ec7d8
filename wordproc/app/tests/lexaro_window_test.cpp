// Lexaro's window: the command table's enabling, opening and saving through
// the window, and the single-instance hand-over.
#include "platform/core/SettingsStore.h"
#include "platform/gui/SingleInstance.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppLanguage.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"
#include "wordproc/app/EditorClass.h"
#include "wordproc/app/LexaroWindow.h"
#include "wordproc/app/LexaroWindowMain.h"
#include "wordproc/app/Rulers.h"
#include "wordproc/app/tests/LexaroTestFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolBar>
#include <QTranslator>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace scrivona;
using scrivona::testing::ReadAll;
using scrivona::testing::TempEnvironment;
using scrivona::testing::waitFor;
using scrivona::testing::WriteAll;

namespace {

// A window on a settings store of its own whose message boxes answer as told.
struct TWindowFixture : scrivona::testing::TFreshStore {
    // The window works on the fixture's own settings store, so no test sees another's settings.
    TfrmLexaro window{store};
    QStringList messages;
    // This is the answer to give whenever a question offers it.
    QMessageBox::StandardButton answer = QMessageBox::No;
    // An empty name stands for a cancelled save dialog.
    QString saveName;

    TWindowFixture() {
        // Each question's text is recorded. The reply is answer when the offered buttons include
        // it, and Ok otherwise, so with answer Cancel, a Yes/No/Cancel question gets Cancel while
        // an Ok-only message gets Ok.
        window.AskUser = [this](const QString& text, QMessageBox::Icon, QMessageBox::StandardButtons buttons) {
            messages << text;
            return buttons.testFlag(answer) ? answer : QMessageBox::Ok;
        };
        // Filter index 0 is Rich Text in the default filter, so a chosen name without an extension
        // gets ".rtf".
        window.AskSaveName = [this](const QString& suggested, int& filterIndex) {
            messages << QStringLiteral("suggested: ") + suggested;
            filterIndex = 0;
            return saveName;
        };
    }
    // Commands are looked up by their English caption, and the result is used without a null
    // check, so the caption must name an existing command.
    bool enabled(const char* caption) const { return window.Command(QString::fromUtf8(caption))->isEnabled(); }
};

}  // namespace

TEST(LexaroCommands, EnablingFollowsDocumentSelectionAndClipboard) {
    TWindowFixture f;
    // Without a document only the commands that make or find one work.
    for (const char* caption : {"&New", "&Open", "E&xit", "&About", "Spe&lling Options", "Printer Setup"})
        EXPECT_TRUE(f.enabled(caption)) << caption;
    for (const char* caption : {"Close", "&Save", "Save &As", "&Print...", "Print Pre&view", "&Bold", "&Find...",
                                "&Thesaurus", "&Spell Check", "Definitions ClipBoard", "Zoom &In", "&Paste",
                                "Insert &File...", "&Indent", "Format Style &3"})
        EXPECT_FALSE(f.enabled(caption)) << caption;
    // The options need no document.
    EXPECT_TRUE(f.enabled("General O&ptions"));
    // Setting the zoom with no document open throws std::runtime_error.
    EXPECT_THROW(f.window.SetZoomText(QStringLiteral("100")), std::runtime_error);

    TEditorClass* editor = f.window.NewDocument();
    // The first new document is named "untitled1", and the window title follows it.
    EXPECT_EQ(editor->DisplayName(), QStringLiteral("untitled1"));
    EXPECT_EQ(f.window.windowTitle(), QStringLiteral("untitled1"));
    for (const char* caption : {"Close", "Save &As", "&Bold", "&Find...", "&Thesaurus", "Zoom &In"})
        EXPECT_TRUE(f.enabled(caption)) << caption;
    // Laying the page out again is no edit: nothing to save or undo.
    f.window.SetZoomText(QStringLiteral("150"));
    // Zoom and page setup changes must leave Undo and Save disabled.
    editor->SetPageSetup(TPageSetup{12240, 15840, 1440, 1440, 1440, 1440, false});
    EXPECT_FALSE(f.enabled("&Undo"));
    EXPECT_FALSE(f.enabled("&Save"));  // nothing changed yet
    EXPECT_FALSE(f.enabled("Cut"));
    EXPECT_FALSE(f.enabled("Find &Next"));
    EXPECT_TRUE(f.enabled("General O&ptions"));

    editor->insertPlainText(QStringLiteral("hello world"));
    EXPECT_TRUE(f.enabled("&Save"));
    // A changed document gets "*" after its name on its tab.
    EXPECT_EQ(f.window.pgcEditTab->tabText(0), QStringLiteral("untitled1*"));
    editor->selectAll();
    EXPECT_TRUE(f.enabled("Cut"));
    EXPECT_TRUE(f.enabled("&Copy"));
    QApplication::clipboard()->setText(QStringLiteral("x"));
    // Paste follows the clipboard only after the change reaches the window through events, so the
    // test polls with waitFor.
    EXPECT_TRUE(waitFor([&] { return f.enabled("&Paste"); }));
    QApplication::clipboard()->clear();
    EXPECT_TRUE(waitFor([&] { return !f.enabled("&Paste"); }));
    // FindNext selects "world", and that selection is the one Bold acts on below.
    EXPECT_TRUE(f.window.FindNext(QStringLiteral("world")));
    EXPECT_EQ(editor->textCursor().selectedText(), QStringLiteral("world"));
    f.window.RefreshCommandStates();

    // Bold follows the caret's text on the toolbar.
    f.window.Command(QStringLiteral("&Bold"))->trigger();
    EXPECT_TRUE(f.window.Command(QStringLiteral("&Bold"))->isChecked());
    QTextCursor caret = editor->textCursor();
    caret.setPosition(2);
    editor->setTextCursor(caret);
    EXPECT_FALSE(f.window.Command(QStringLiteral("&Bold"))->isChecked());

    // Zoom entries are held within bounds; the settings keep them at once.
    f.window.SetZoomText(QStringLiteral("5"));
    EXPECT_EQ(editor->Zoom(), 10);
    f.window.SetZoomText(QStringLiteral("700%"));
    EXPECT_EQ(editor->Zoom(), 500);
    EXPECT_EQ(RegIniFile(f.store, kLexaroKey).readInteger("Options", "ZoomSetting", 0), 500);
    // "999" is held to 250, as ParseFontSize does.
    f.window.SetFontSizeText(QStringLiteral("999"));
    EXPECT_EQ(editor->currentCharFormat().fontPointSize(), 250);

    // Presets: indents in twips and bold for style 1 only.
    f.window.ApplyParagraphPreset(3);
    EXPECT_DOUBLE_EQ(TextUnitsToTwips(editor->textCursor().blockFormat().leftMargin()), 720);
    EXPECT_DOUBLE_EQ(TextUnitsToTwips(editor->textCursor().blockFormat().rightMargin()), 1080);
    f.window.ApplyParagraphPreset(1);
    // Preset 1 makes the text at the start of the first block bold.
    EXPECT_EQ(editor->document()->firstBlock().begin().fragment().charFormat().fontWeight(), QFont::Bold);

    // Closing without saving: the question names the document; Cancel keeps it.
    f.answer = QMessageBox::Cancel;
    // With Cancel, CloseAll returns false and the document stays. The recorded question names the
    // file.
    EXPECT_FALSE(f.window.CloseAll());
    EXPECT_EQ(f.window.DocumentCount(), 1);
    EXPECT_TRUE(f.messages.contains(QStringLiteral("File: untitled1, has changed. Save now?")));
    f.answer = QMessageBox::No;
    // With No, the changes are dropped, the title goes back to the application name and Close is
    // disabled.
    EXPECT_TRUE(f.window.CloseAll());
    EXPECT_EQ(f.window.DocumentCount(), 0);
    EXPECT_EQ(f.window.windowTitle(), QStringLiteral("Lexaro (Scrivona)"));
    EXPECT_FALSE(f.enabled("Close"));
}

// The access letters of a menu's items (or the menu bar's titles), lower case.
static QStringList AccessLetters(const QList<QAction*>& actions) {
    QStringList letters;
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const QString text = action->text();
        // The letter is the one after the first "&" that is not part of a "&&" pair, since "&&"
        // stands for a literal ampersand. In "Fish && &Chips", the pair at 5 is skipped, the
        // search resumes at 7 and finds "&" at 8, so the letter is "c".
        for (qsizetype i = text.indexOf(u'&'); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'&', i + 2)) {
            if (text[i + 1] != u'&') {
                letters << text.mid(i + 1, 1).toLower();
                break;
            }
        }
    }
    return letters;
}

TEST(LexaroCommands, GermanCaptionsOverEnglishKeys) {
    TempEnvironment env;
    // A fresh store in the temporary folder keeps the chosen language from touching other tests'
    // settings.
    SettingsStore store(env.str(QStringLiteral("settings.db")));
    TSuiteServices services(store, 0);
    AppLanguage()->SetLanguage(0x0407);  // stored, and applied by the window as at start-up
    TfrmLexaro window(store);

    QStringList titles;
    // The menu bar titles appear in German, joined with "|".
    for (const QAction* menu : window.menuBar()->actions()) titles << menu->text();
    EXPECT_EQ(titles.join(u'|'),
              QStringLiteral("&Datei|&Bearbeiten|&Suchen|&Einfügen|F&ormat|&Ansicht|E&xtras|&Hilfe"));
    const std::pair<const char*, const char*> german[] = {{"&New", "&Neu"},
                                                          {"Save &As", "Speichern &unter"},
                                                          {"&Undo", "&Rückgängig"},
                                                          {"Cut", "&Ausschneiden"},
                                                          {"&Paste", "&Einfügen"},
                                                          {"Select &All", "Alles &markieren"},
                                                          {"&Find...", "&Suchen..."},
                                                          {"&Replace...", "&Ersetzen..."},
                                                          {"&Bold", "&Fett"},
                                                          {"&Italic", "&Kursiv"},
                                                          {"&Underline", "&Unterstrichen"},
                                                          {"Format Style &3", "Formatvorlage &3"},
                                                          {"&Spell Check", "&Rechtschreibprüfung"},
                                                          {"More Highlight Colors...", "Weitere Farben..."}};
    // Each command is found by its English key but shows its German caption.
    for (const auto& [key, text] : german) {
        ASSERT_NE(window.Command(QString::fromUtf8(key)), nullptr) << key;
        EXPECT_EQ(window.Command(QString::fromUtf8(key))->text().toStdString(), text) << key;
    }
    // The object names (saved toolbar layouts, tests) stay English.
    EXPECT_EQ(window.Command(QStringLiteral("&Bold"))->objectName(), QStringLiteral("actBold"));
    // The tooltip is the German caption without the access marker.
    EXPECT_EQ(window.Command(QStringLiteral("&Bold"))->toolTip(), QStringLiteral("Fett"));
    EXPECT_EQ(window.MainToolbar->windowTitle(), QStringLiteral("Hauptsymbolleiste"));

    // Every caption has its German text, and no menu offers one access letter twice.
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/lexaro_de.qm")));
    for (const QAction* command : window.Commands()) {
        // Each command keeps its English caption source in a property, and that source must have a
        // German text in the loaded translation under the context "scrivona::TfrmLexaro".
        const QByteArray source = command->property("lexaroCaptionSource").toByteArray();
        if (!source.isEmpty()) {
            EXPECT_FALSE(translator.translate("scrivona::TfrmLexaro", source.constData()).isEmpty()) << source.data();
        }
    }
    const QList<QMenu*> menus = window.findChildren<QMenu*>();
    // The lists are the menu bar's titles plus each menu's items. Joining the letters before and
    // after removeDuplicates gives equal strings only if no letter repeats within a list.
    QList<QList<QAction*>> lists{window.menuBar()->actions()};
    for (const QMenu* menu : menus) lists << menu->actions();
    for (const QList<QAction*>& actions : lists) {
        QStringList letters = AccessLetters(actions);
        const QString all = letters.join(u' ');
        letters.removeDuplicates();
        EXPECT_EQ(letters.join(u' ').toStdString(), all.toStdString());
    }

    // Commands found by their English key work, and enabling follows the same rule.
    EXPECT_TRUE(window.Command(QStringLiteral("&New"))->isEnabled());
    EXPECT_FALSE(window.Command(QStringLiteral("&Bold"))->isEnabled());
    window.Command(QStringLiteral("&New"))->trigger();
    ASSERT_EQ(window.DocumentCount(), 1);
    TEditorClass* editor = window.CurrentEditor();
    EXPECT_EQ(editor->DisplayName(), QStringLiteral("untitled1"));
    EXPECT_FALSE(window.Command(QStringLiteral("&Save"))->isEnabled());
    editor->insertPlainText(QStringLiteral("fett"));
    editor->selectAll();
    EXPECT_TRUE(window.Command(QStringLiteral("&Save"))->isEnabled());
    // Bold applies to the whole selected word "fett" and shows checked.
    window.Command(QStringLiteral("&Bold"))->trigger();
    EXPECT_EQ(editor->document()->firstBlock().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(window.Command(QStringLiteral("&Bold"))->isChecked());
    // The zoom box names the automatic zooms in German and takes them back.
    window.SetZoomText(QStringLiteral("Seitenbreite"));
    EXPECT_EQ(editor->AutoZoom(), 1);
    EXPECT_EQ(window.cmbZoom->currentText(), QStringLiteral("Seitenbreite"));

    // When LEXARO_SCREENSHOTS names a folder, the window and each of its menus are grabbed into
    // it. Each menu's file is named after its title with the "&" removed.
    if (const QString dir = qEnvironmentVariable("LEXARO_SCREENSHOTS"); !dir.isEmpty()) {
        window.resize(710, 588);
        window.show();
        QApplication::processEvents();
        window.grab().save(dir + QStringLiteral("/lexaro_de.png"));
        for (QAction* title : window.menuBar()->actions()) {
            QMenu* menu = title->menu();
            menu->popup(window.mapToGlobal(QPoint(0, 0)));
            QApplication::processEvents();
            menu->grab().save(dir + QStringLiteral("/lexaro_de_%1.png").arg(menu->title().remove(u'&')));
            menu->hide();
        }
    }

    // Back to English while the window is open: the captions follow at once.
    AppLanguage()->SetLanguage(0x0409);
    // The language change reaches the window through events, so they are processed before
    // checking.
    QApplication::processEvents();
    EXPECT_EQ(window.menuBar()->actions().first()->text(), QStringLiteral("&File"));
    EXPECT_EQ(window.Command(QStringLiteral("&Bold"))->text(), QStringLiteral("&Bold"));
    // An English caption may differ from its key: "More Highlight Colors..." shows "More
    // Colors...", and "&Date/Time 2" shows "&2. ".
    EXPECT_EQ(window.Command(QStringLiteral("More Highlight Colors..."))->text(), QStringLiteral("More Colors..."));
    EXPECT_EQ(window.Command(QStringLiteral("&Date/Time 2"))->text(), QStringLiteral("&2. "));
    EXPECT_EQ(window.MainToolbar->windowTitle(), QStringLiteral("Main Toolbar"));
    // The last zoom entry is back to its English name, "Full Page".
    EXPECT_EQ(window.cmbZoom->itemText(window.cmbZoom->count() - 1), QStringLiteral("Full Page"));
}

TEST(LexaroFilesThroughWindow, OpenSaveAndReopen) {
    TWindowFixture f;
    const QString text = f.path(QStringLiteral("notes.txt"));
    // A ".txt" file with CRLF line ends and HTML-like markup is opened; being plain text, its
    // markup stays literal text.
    WriteAll(text, "first line\r\n<b>second</b>\r\n");
    f.window.OpenFile(text);
    ASSERT_EQ(f.window.DocumentCount(), 1);
    TEditorClass* editor = f.window.CurrentEditor();
    EXPECT_EQ(f.window.pgcEditTab->tabText(0), QStringLiteral("notes.txt"));
    // The tab shows the file name, and its tooltip shows the full path.
    EXPECT_EQ(f.window.pgcEditTab->tabToolTip(0), text);
    EXPECT_FALSE(editor->Modified());
    EXPECT_TRUE(editor->toPlainText().contains(QStringLiteral("<b>second</b>")));  // markup as text

    // Save keeps the file's line ends.
    editor->moveCursor(QTextCursor::End);
    editor->insertPlainText(QStringLiteral("third"));
    ASSERT_TRUE(f.window.SaveDocument(editor));
    EXPECT_EQ(ReadAll(text), QByteArray("first line\r\n<b>second</b>\r\nthird"));
    EXPECT_FALSE(editor->Modified());

    // Save As to a name without extension takes the filter's (rich text), and
    // bold text survives writing and reading again.
    editor->selectAll();
    editor->textCursor().insertText(QStringLiteral("Dear Sir: the word bold stays."));
    QTextCursor word = editor->document()->find(QStringLiteral("bold"));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    word.mergeCharFormat(bold);
    f.saveName = f.path(QStringLiteral("letter"));
    // The chosen name "letter" has no extension, and filter 0 makes it "letter.rtf". The file must
    // begin with an RTF header.
    ASSERT_TRUE(f.window.SaveDocumentAs(editor));
    // A document with a file suggests that file's base name, "notes", rather than its text.
    EXPECT_TRUE(f.messages.contains(QStringLiteral("suggested: notes")));
    const QString rtf = f.path(QStringLiteral("letter.rtf"));
    EXPECT_TRUE(ReadAll(rtf).startsWith("{\\rtf1"));
    EXPECT_EQ(editor->FileName(), rtf);
    // The new name goes to the top of the recent-files list.
    EXPECT_EQ(f.window.Recent.Items().first(), rtf);
    ASSERT_TRUE(f.window.CloseAll());
    f.window.OpenFile(rtf);
    editor = f.window.CurrentEditor();
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("Dear Sir: the word bold stays."));
    const QTextCursor found = editor->document()->find(QStringLiteral("bold"));
    QTextCursor inside(editor->document());
    inside.setPosition(found.selectionStart() + 1);
    // One character into "bold", the text is bold after reopening, and at position 2 it is not.
    EXPECT_EQ(inside.charFormat().fontWeight(), QFont::Bold);
    inside.setPosition(2);
    EXPECT_NE(inside.charFormat().fontWeight(), QFont::Bold);

    // An untitled document suggests its first line, cut at the colon.
    TEditorClass* untitled = f.window.NewDocument();
    untitled->insertPlainText(QStringLiteral("Dear Sir: hello\nmore"));
    f.saveName.clear();  // the dialog cancelled
    // An untitled document suggests its first line cut at the colon. The empty save name makes
    // SaveDocumentAs return false, and the document stays modified.
    EXPECT_FALSE(f.window.SaveDocumentAs(untitled));
    EXPECT_TRUE(f.messages.contains(QStringLiteral("suggested: Dear Sir")));
    EXPECT_TRUE(untitled->Modified());
}

TEST(LexaroFilesThroughWindow, ErrorsLeaveDocumentsAndFilesAlone) {
    TWindowFixture f;
    // A missing file: the error after the command, and no tab.
    f.window.OpenFile(f.path(QStringLiteral("gone.rtf")));
    EXPECT_EQ(f.window.DocumentCount(), 0);
    // The error message comes after OpenFile returns, so the test waits for it. It quotes the full
    // path.
    ASSERT_TRUE(waitFor([&] { return !f.messages.isEmpty(); }));
    EXPECT_TRUE(f.messages.first().startsWith(QStringLiteral("File '") + f.path(QStringLiteral("gone.rtf")) +
                                              QStringLiteral("' does not exist")));

    // A read-only file: told so, then Save As.
    const QString locked = f.path(QStringLiteral("locked.txt"));
    WriteAll(locked, "old");
    // The file is made read-only before opening, so the window title shows "Read-Only".
    chmod(QFile::encodeName(locked).constData(), 0444);
    f.window.OpenFile(locked);
    TEditorClass* editor = f.window.CurrentEditor();
    EXPECT_TRUE(f.window.windowTitle().contains(QStringLiteral("Read-Only")));
    editor->insertPlainText(QStringLiteral("new "));
    f.messages.clear();
    f.saveName.clear();
    // Saving a read-only file first tells the user, then opens Save As, whose suggestion is the
    // second message. The empty name makes the save fail.
    EXPECT_FALSE(f.window.SaveDocument(editor));
    EXPECT_EQ(f.messages.value(0), QStringLiteral("This file is Read-Only."));
    EXPECT_TRUE(f.messages.value(1).startsWith(QStringLiteral("suggested: ")));
    // Choosing it again in Save As is refused.
    f.saveName = locked;
    // Save As onto the read-only file is refused, and the file still holds "old".
    EXPECT_FALSE(f.window.SaveDocumentAs(editor));
    EXPECT_TRUE(f.messages.last().startsWith(QStringLiteral("This file exists and is marked Read-Only.")));
    EXPECT_EQ(ReadAll(locked), QByteArray("old"));

    // An existing file: replaced only when the user says yes.
    const QString other = f.path(QStringLiteral("other.txt"));
    WriteAll(other, "other");
    f.saveName = other;
    // An existing file is replaced only on Yes. No leaves "other" in place, and Yes writes the
    // editor's text, "new old".
    f.answer = QMessageBox::No;
    EXPECT_FALSE(f.window.SaveDocumentAs(editor));
    EXPECT_EQ(ReadAll(other), QByteArray("other"));
    f.answer = QMessageBox::Yes;
    EXPECT_TRUE(f.window.SaveDocumentAs(editor));
    EXPECT_EQ(ReadAll(other), QByteArray("new old"));

    // A save that fails keeps the document modified and the old file whole.
    const QString folder = f.path(QStringLiteral("closed"));
    QDir().mkpath(folder);
    const QString inside = folder + QStringLiteral("/kept.txt");
    WriteAll(inside, "kept");
    f.window.OpenFile(inside);
    editor = f.window.CurrentEditor();
    editor->insertPlainText(QStringLiteral("lost? "));
    // The folder is locked only after the file is opened, so loading works and only the save
    // fails.
    chmod(QFile::encodeName(folder).constData(), 0500);
    if (geteuid() != 0) {  // the system lets root write anyway
        // The failed save surfaces from SaveDocument as std::runtime_error.
        EXPECT_THROW(f.window.SaveDocument(editor), std::runtime_error);
        EXPECT_TRUE(editor->Modified());
        EXPECT_EQ(ReadAll(inside), QByteArray("kept"));
    }
    // Write permissions are given back so the temporary files can be removed afterwards.
    chmod(QFile::encodeName(folder).constData(), 0700);
    chmod(QFile::encodeName(locked).constData(), 0644);
}

TEST(LexaroRulers, MarksFollowPageAndParagraph) {
    TWindowFixture f;
    // The window is shown at a fixed size so the ruler has a real geometry for mouse positions.
    f.window.resize(900, 700);
    f.window.show();
    TEditorClass* editor = f.window.NewDocument();
    TRuler* ruler = f.window.HorizontalRuler(editor);
    ASSERT_NE(ruler, nullptr);
    editor->insertPlainText(QStringLiteral("text"));
    // A new document has margins of 720 twips on a 12240-twip page, so the right margin mark sits
    // at 11520.
    EXPECT_EQ(ruler->MarkTwips(TRuler::TMark::LeftMargin), 720);
    EXPECT_EQ(ruler->MarkTwips(TRuler::TMark::RightMargin), 12240 - 720);
    // Indent moves the left indent by 720 to 1440. Two Undents would reach 0, but the indent stops
    // at the 720 margin.
    f.window.Command(QStringLiteral("&Indent"))->trigger();
    EXPECT_EQ(ruler->MarkTwips(TRuler::TMark::LeftIndent), 1440);
    f.window.Command(QStringLiteral("&Undent"))->trigger();
    f.window.Command(QStringLiteral("&Undent"))->trigger();  // not below the margin
    EXPECT_EQ(ruler->MarkTwips(TRuler::TMark::LeftIndent), 720);
    // One inch on the ruler is one inch of the page at any zoom.
    f.window.SetZoomText(QStringLiteral("200"));
    // At 200% zoom, 1440 twips span twice the editor's logical DPI in pixels, to within one pixel.
    EXPECT_NEAR(ruler->TwipsToRuler(1440) - ruler->TwipsToRuler(0), 2 * editor->logicalDpiX(), 1);
    // A click in the text area sets a tab stop; dragging the margin moves it.
    const int y = ruler->height() / 2;
    // A click at 2160 twips, inside the text area, adds exactly one tab stop at that position.
    QTest::mouseClick(ruler, Qt::LeftButton, {}, QPoint(ruler->TwipsToRuler(720 + 1440), y));
    ASSERT_EQ(editor->textCursor().blockFormat().tabPositions().size(), 1);
    EXPECT_EQ(ruler->MarkTwips(TRuler::TMark::Tab, 0), 720 + 1440);
    const int from = ruler->TwipsToRuler(720);
    QTest::mousePress(ruler, Qt::LeftButton, {}, QPoint(from, y));
    // The drag is built by hand so the move event carries the held left button. Moving the margin
    // from 720 to 1440 sets LeftMargin to 1440 and marks the document modified, unlike
    // SetPageSetup earlier.
    QMouseEvent move(QEvent::MouseMove, QPointF(ruler->TwipsToRuler(1440), y), ruler->mapToGlobal(QPointF(0, 0)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ruler, &move);
    QTest::mouseRelease(ruler, Qt::LeftButton, {}, QPoint(ruler->TwipsToRuler(1440), y));
    EXPECT_EQ(editor->PageSetup().LeftMargin, 1440);
    EXPECT_TRUE(editor->Modified());

    if (const QByteArray shots = qgetenv("LEXARO_SCREENSHOTS"); !shots.isEmpty()) {
        f.window.SetZoomText(QStringLiteral("100"));
        editor->setHtml(
            QStringLiteral("<h2>A letter</h2><p>Some <b>bold</b> and <i>italic</i> text, and a "
                           "mispelled word.</p><ul><li>one</li><li>two</li></ul>"));
        QApplication::processEvents();
        f.window.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/lexaro-window.png"));
    }
    // Answering No lets CloseAll drop the changed document.
    f.answer = QMessageBox::No;
    f.window.CloseAll();
}

TEST(LexaroPrinting, PagesTakeTheDocumentsPaperAndMargins) {
    TWindowFixture f;
    TEditorClass* editor = f.window.NewDocument();
    for (int i = 0; i < 150; ++i)
        editor->append(QStringLiteral("Paragraph %1 of a document long enough for pages.").arg(i));
    // The page is 8391 by 11906 twips, turned to landscape, with 1440-twip side margins.
    TPageSetup page;  // A5 landscape, wide margins
    page.PageWidth = 8391;
    page.PageHeight = 11906;
    page.Landscape = true;
    page.LeftMargin = page.RightMargin = 1440;
    editor->SetPageSetup(page);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(f.path(QStringLiteral("out.pdf")));
    f.window.ApplyPageSetupToPrinter(editor, &printer);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    // In landscape the full width is 11906 / 1440, about 8.27 inches, and the left margin is 1440
    // twips, or one inch.
    EXPECT_NEAR(printer.pageLayout().fullRect(QPageLayout::Inch).width(), 11906 / 1440.0, 0.01);
    EXPECT_NEAR(printer.pageLayout().margins(QPageLayout::Inch).left(), 1.0, 0.01);
    f.window.PrintEditor(editor, &printer);
    const QByteArray pdf = ReadAll(f.path(QStringLiteral("out.pdf")));
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // 150 lines of 10-point text do not fit on one A5 page.
    EXPECT_GT(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
    // The printer's own layout is given back.
    EXPECT_FALSE(printer.fullPage());
    f.answer = QMessageBox::No;
    f.window.CloseAll();
}

TEST(LexaroSingleInstance, ArgumentsAndHandOver) {
    // Relative names are resolved against the folder, and "-x" is dropped as an option. After
    // "--", "-dash.txt" is taken as a name, and "../c" is normalised to "/home/u/c".
    EXPECT_EQ(AbsoluteFileArguments({QStringLiteral("a.rtf"), QStringLiteral("-x"), QStringLiteral("/t/b.txt"),
                                     QStringLiteral("--"), QStringLiteral("-dash.txt"), QStringLiteral("../c")},
                                    QStringLiteral("/home/u/docs")),
              (QStringList{QStringLiteral("/home/u/docs/a.rtf"), QStringLiteral("/t/b.txt"),
                           QStringLiteral("/home/u/docs/-dash.txt"), QStringLiteral("/home/u/c")}));

    // A second start (the real program) hands its file, named relative to its
    // own folder, to the running window and ends.
    TWindowFixture f;
    gui::TSingleInstance instance(QStringLiteral("lexaro"));
    // As the first instance, this process gets false back from handOverOrListen and is then the
    // one that receives later starts.
    ASSERT_FALSE(instance.handOverOrListen({}));
    // The arguments that a later start hands over are passed to the window as if given at its own
    // start.
    QObject::connect(&instance, &gui::TSingleInstance::started, &f.window,
                     [&](const QStringList& arguments) { f.window.HandleStartArguments(arguments); });
    WriteAll(f.path(QStringLiteral("handed.txt")), "handed over");
    QProcess second;
    // The second process runs in the temporary folder, so "handed.txt" names the file there.
    // SCRIVONA_REGISTRY points it at this test's settings file.
    second.setWorkingDirectory(f.env.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SCRIVONA_REGISTRY"), f.path(QStringLiteral("settings.db")));
    second.setProcessEnvironment(environment);
    second.start(qEnvironmentVariable("SCRIVONA_TEST_BIN_DIR") + QStringLiteral("/lexaro"),
                 {QStringLiteral("handed.txt")});
    ASSERT_TRUE(second.waitForStarted());
    // The second start may take up to 20000 ms to hand over and end, and it must exit with 0.
    ASSERT_TRUE(waitFor([&] { return second.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(second.exitCode(), 0);
    // The handed file is opened once the message is received, so the test waits for the tab.
    ASSERT_TRUE(waitFor([&] { return f.window.DocumentCount() == 1; }));
    EXPECT_EQ(f.window.CurrentEditor()->FileName(), f.path(QStringLiteral("handed.txt")));
    EXPECT_EQ(f.window.CurrentEditor()->toPlainText(), QStringLiteral("handed over"));
}

int main(int argc, char** argv) {
    // Declared before the application, the environment outlives it and all tests.
    TempEnvironment environment;
    TScrivonaApplication app(argc, argv, QStringLiteral("Lexaro (Scrivona)"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
