// Vaziver Irezo's commands and the Smart Bar's menus and settings, offscreen:
// files read and written back in their own encoding and line ends, saving
// through a temporary file that keeps the permissions, the question about
// unsaved text, the remembered font and place; the bar's items, its settings
// round trip, its "don't show again" message and its magnet.
#include "hub/InstantSpellWindow.h"
#include "hub/SmartBarWindow.h"
#include "hub/VerbloomWindow.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace scrivona;
using scrivona::testing::TempEnvironment;
using scrivona::testing::waitFor;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares equal to empty
// content instead of stopping the test.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from this helper, so the calling test goes on even
// when the file could not be created.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Answers every message box with `button`, keeping what they said.
class MessageAnswerer {
public:
    // QMessageBox::exec runs its own event loop, which still delivers timer events, so a 10 ms
    // timer can find and answer a box while the code under test is blocked in it. A box that is
    // not yet visible is left for the next tick. With checkDontShow, the box's check box, if it
    // has one, is ticked before the click so the window sees a "don't show again" answer.
    explicit MessageAnswerer(QMessageBox::StandardButton button, bool checkDontShow = false) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, button, checkDontShow] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            texts << box->text();
            if (checkDontShow && box->checkBox()) box->checkBox()->setChecked(true);
            box->button(button)->click();
        });
        timer_.start();
    }
    // Texts of the boxes answered while this object lives, in order; tests count them to prove
    // that a question came exactly once or not at all.
    QStringList texts;

private:
    // The timer stops when the object is destroyed, so putting an answerer in braces limits which
    // dialogs it answers.
    QTimer timer_;
};

// Member order matters: env must exist before the store opens its database inside it, and the form
// reads its remembered settings from that store.
class InstantSpell : public ::testing::Test {
protected:
    QString file(const char* name) const { return env.path(name); }
    TempEnvironment env;
    SettingsStore store{env.str("registry.db")};
    TfrmInstantSpell form{store};
};

}  // namespace

// Each case decodes the bytes, checks the detected encoding and line end, then encodes the text
// with that same format and expects the original bytes back. For example, "a\r\nb\r\n" decodes to
// "a\nb\n" with lineEnd "\r\n", and encoding puts the CRLFs back. The BOM case expects the BOM to
// be written again, and empty input reports UTF-8 with LF.
TEST(TextFiles, EncodingAndLineEndsAreKeptWhenWrittenBack) {
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
        TTextFileFormat::Encoding encoding;
        const char* lineEnd;
    } cases[] = {
        {"UTF-8, LF", "caf\xC3\xA9\nline 2\n", u"café\nline 2\n"_qs, TTextFileFormat::Utf8, "\n"},
        {"UTF-8, CRLF", "a\r\nb\r\n", "a\nb\n", TTextFileFormat::Utf8, "\r\n"},
        {"old Mac CR", "a\rb", "a\nb", TTextFileFormat::Utf8, "\r"},
        {"UTF-8 with BOM", "\xEF\xBB\xBFhi\n", "hi\n", TTextFileFormat::Utf8, "\n"},
        {"Windows-1252", "caf\xE9 \x80\r\n", u"café €\n"_qs, TTextFileFormat::Windows1252, "\r\n"},
        {"empty", "", "", TTextFileFormat::Utf8, "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTextFileFormat format;
        EXPECT_EQ(DecodeTextFile(c.bytes, format), c.text);
        EXPECT_EQ(format.encoding, c.encoding);
        EXPECT_EQ(format.lineEnd, c.lineEnd);
        EXPECT_EQ(EncodeTextFile(c.text, format), c.bytes);
    }
    // Text that Windows-1252 cannot hold is written as UTF-8, not lost.
    TTextFileFormat format;
    // The lone 0xE9 byte gives the same Windows-1252 format as the case above, so the next line
    // starts from a single-byte encoding.
    DecodeTextFile("caf\xE9", format);
    EXPECT_EQ(EncodeTextFile(u"café Ω"_qs, format), QByteArray("caf\xC3\xA9 \xCE\xA9"));
    // EncodeTextFile updates the format it is given, so a later save keeps using UTF-8 once the
    // text has needed it.
    EXPECT_EQ(format.encoding, TTextFileFormat::Utf8);
}

TEST_F(InstantSpell, OpenEditSaveKeepsTheFileFormatAndPermissions) {
    const QString path = file("notes.txt");
    writeAll(path, "caf\xE9\r\nold\r\n");
    // The mode is set to 0640 so that the check below shows a save made through a temporary file
    // still ends with the old permissions.
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    form.OpenFile(path);
    EXPECT_EQ(form.EasyRichEdit1->toPlainText(), u"café\nold\n"_qs);
    // Loading must not count as an edit, otherwise closing right after opening would ask about
    // saving.
    EXPECT_FALSE(form.EasyRichEdit1->document()->isModified());
    form.EasyRichEdit1->moveCursor(QTextCursor::End);
    form.EasyRichEdit1->insertPlainText("new\n");
    EXPECT_TRUE(form.EasyRichEdit1->document()->isModified());
    form.dxbbSave->trigger();
    // The appended line comes back with CRLF and the é as one Windows-1252 byte, as the file was
    // read.
    EXPECT_EQ(readAll(path), QByteArray("caf\xE9\r\nold\r\nnew\r\n"));
    EXPECT_FALSE(form.EasyRichEdit1->document()->isModified());
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // Nothing but the file is left in the folder.
    EXPECT_EQ(QDir(env.path()).entryList({"notes*"}, QDir::Files | QDir::Hidden), QStringList{"notes.txt"});
}

// The folder is made read-only (0500) after opening, so the save can create neither a temporary
// file nor a new one there.
TEST_F(InstantSpell, AFailedSaveReportsAndLeavesTheOldFileWhole) {
    QDir(env.path()).mkpath("locked");
    const QString path = file("locked/a.txt");
    writeAll(path, "old\n");
    form.OpenFile(path);
    form.EasyRichEdit1->insertPlainText("new\n");
    ASSERT_EQ(chmod(QFile::encodeName(env.path("locked")).constData(), 0500), 0);
    // If a probe file can still be created, permissions are not enforced for this user and the
    // test cannot make the save fail.
    if (QFile(env.path("locked/probe")).open(QIODevice::WriteOnly)) GTEST_SKIP() << "running as root";
    // SaveToFile reports the failure by throwing; the file keeps its old bytes and the modified
    // flag stays set, so the edit still counts as unsaved.
    EXPECT_THROW(form.SaveToFile(path), std::runtime_error);
    EXPECT_EQ(readAll(path), "old\n");
    EXPECT_TRUE(form.EasyRichEdit1->document()->isModified());
    // Gives write permission back so the temporary environment can be removed.
    chmod(QFile::encodeName(env.path("locked")).constData(), 0700);
}

TEST_F(InstantSpell, AMissingFileIsReportedAndTheTextStays) {
    form.EasyRichEdit1->setPlainText("mine");
    // The answerer must exist before OpenFile, which shows its message box modally and returns
    // only after it has been answered.
    MessageAnswerer ok(QMessageBox::Ok);
    const QString missing = file("gone.txt");
    form.OpenFile(missing);
    ASSERT_EQ(ok.texts.size(), 1);
    EXPECT_EQ(ok.texts[0], "The file \"" + missing + "\" could not be found.");
    EXPECT_EQ(form.EasyRichEdit1->toPlainText(), "mine");
}

// Cancel keeps the text, No throws it away, and Yes saves it before clearing; each answer sees
// exactly one box.
TEST_F(InstantSpell, NewClearAsksAboutUnsavedText) {
    form.EasyRichEdit1->insertPlainText("draft");  // typed: modified
    {
        MessageAnswerer cancel(QMessageBox::Cancel);
        form.dxbbNewClear->trigger();
        ASSERT_EQ(cancel.texts, QStringList{"This text has been modified. Would you like to save it?"});
        EXPECT_EQ(form.EasyRichEdit1->toPlainText(), "draft");
    }
    {
        MessageAnswerer no(QMessageBox::No);
        form.dxbbNewClear->trigger();
        EXPECT_EQ(no.texts.size(), 1);
        EXPECT_EQ(form.EasyRichEdit1->toPlainText(), "");
    }
    // "Yes" on text never saved asks for a name and saves there.
    form.EasyRichEdit1->insertPlainText("keep me");
    // AskSaveFileName takes the place of the save dialog; it is asked because the text has never
    // been saved under a path.
    form.AskSaveFileName = [&](const QString&) { return file("kept.txt"); };
    {
        MessageAnswerer yes(QMessageBox::Yes);
        form.dxbbNewClear->trigger();
    }
    // The text is written exactly as typed, with no line end added.
    EXPECT_EQ(readAll(file("kept.txt")), "keep me");
    EXPECT_EQ(form.EasyRichEdit1->toPlainText(), "");
    // With "No Prompt to Save" down, changes go silently.
    form.EasyRichEdit1->insertPlainText("scratch");
    // The action reads "No Prompt to Save", so checking it turns the question off.
    form.dxbbPromptToSave->setChecked(true);
    // Any box would be recorded here, so an empty list proves none was shown.
    MessageAnswerer none(QMessageBox::Cancel);
    form.dxbbNewClear->trigger();
    EXPECT_TRUE(none.texts.isEmpty());
    EXPECT_EQ(form.EasyRichEdit1->toPlainText(), "");
}

TEST_F(InstantSpell, ClosingKeepsTheTextWhenTheSaveIsCancelledAndRemembersPlaceAndFont) {
    form.show();
    // The checks below use isVisible to tell whether the close went through, so the window has to
    // be shown first.
    ASSERT_TRUE(waitFor([&] { return form.isVisible(); }));
    form.EasyRichEdit1->insertPlainText("unsaved");
    // An empty name is a cancelled save dialog; after Yes nothing gets saved, and the close must
    // be refused.
    form.AskSaveFileName = [](const QString&) { return QString(); };
    {
        MessageAnswerer yes(QMessageBox::Yes);
        form.close();
    }
    EXPECT_TRUE(form.isVisible()) << "the text would have been lost";

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(15);
    font.setItalic(true);
    form.EasyRichEdit1->setFont(font);
    form.setGeometry(40, 50, 500, 300);
    form.dxbbPromptToSave->setChecked(true);
    // With prompting off, the close goes through without a question and stores the font, the
    // prompt flag and the geometry.
    form.close();
    EXPECT_FALSE(form.isVisible());

    RegIniFile ini(store, "Software\\Morvane\\Dialogs\\InstantSpell");
    EXPECT_EQ(ini.readString("Font", "Name", ""), "DejaVu Sans");
    EXPECT_EQ(ini.readInteger("Font", "Size", 0), 15);
    // Style reads 2 for this italic, non-bold font.
    EXPECT_EQ(ini.readInteger("Font", "Style", 0), 2);
    EXPECT_TRUE(ini.readBool("", "PromptToSave", false));
    EXPECT_EQ(ini.readInteger("", "Width", 0), 500);

    // A new form reading the same store gets them all back when it is shown.
    TfrmInstantSpell again(store);
    again.show();
    EXPECT_EQ(again.EasyRichEdit1->font().family(), "DejaVu Sans");
    EXPECT_TRUE(again.EasyRichEdit1->font().italic());
    EXPECT_TRUE(again.dxbbPromptToSave->isChecked());
    EXPECT_EQ(again.size(), QSize(500, 300));
    // Only saves a picture for a directory named in the environment; nothing is checked.
    if (const char* dir = std::getenv("SCRIVONA_SCREENSHOT_DIR")) {
        again.EasyRichEdit1->setPlainText("Vaziver Irezo\nA second line.");
        again.grab().save(QString::fromUtf8(dir) + "/instantspell.png");
    }
    again.close();
}

TEST_F(InstantSpell, LookUpsReplaceTheWordAtTheCursorAndAreHiddenWithoutACallback) {
    form.show();
    // Without a callback, both look-up buttons stay hidden.
    EXPECT_FALSE(form.dxbbThesaurus->isVisible());
    EXPECT_FALSE(form.dxbbDefinitionsDictionary->isVisible());
    QString asked;
    // Setting a callback shows the button at once; the callback returns an empty string to cancel
    // a look-up.
    form.SetThesaurusLookup([&](const QString& w) {
        asked = w;
        return w == "happy" ? QString("glad") : QString();
    });
    EXPECT_TRUE(form.dxbbThesaurus->isVisible());
    form.EasyRichEdit1->setPlainText("so happy today");
    QTextCursor c = form.EasyRichEdit1->textCursor();
    // Position 5 falls inside "happy" (h is at 3), so the whole word around the cursor is looked
    // up, not only a word starting there.
    c.setPosition(5);
    form.EasyRichEdit1->setTextCursor(c);
    form.dxbbThesaurus->trigger();
    EXPECT_EQ(asked, "happy");
    EXPECT_EQ(form.EasyRichEdit1->toPlainText(), "so glad today");
    // A cancelled look-up leaves the word.
    c.setPosition(1);
    form.EasyRichEdit1->setTextCursor(c);
    form.dxbbThesaurus->trigger();
    EXPECT_EQ(asked, "so");
    EXPECT_EQ(form.EasyRichEdit1->toPlainText(), "so glad today");
}

// --- The Smart Bar -------------------------------------------------------------------------

TEST_F(InstantSpell, TheToolbarKeepsItsEdgeAndShowsThemePictures) {
    form.show();
    // A first start puts the toolbar at the top.
    EXPECT_EQ(form.BarManager->toolBarArea(form.ToolBar), Qt::TopToolBarArea);
    // Every toolbar command has its picture; the editor fills the rest.
    for (QAction* a : form.ToolBar->actions()) {
        if (a->isSeparator()) continue;
        EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
    }
    EXPECT_EQ(form.BarManager->centralWidget(), form.EasyRichEdit1);

    // The user drags the toolbar to the left edge; it is there next time.
    form.BarManager->addToolBar(Qt::LeftToolBarArea, form.ToolBar);
    form.close();
    ASSERT_FALSE(form.isVisible());
    {
        TfrmInstantSpell again(store);
        again.show();
        EXPECT_EQ(again.BarManager->toolBarArea(again.ToolBar), Qt::LeftToolBarArea);
        EXPECT_TRUE(again.ToolBar->isVisible());
        again.close();
    }
    // A damaged layout leaves the toolbar on top.
    store.writeBinary(RegRoot::CurrentUser, "Software\\Morvane\\Dialogs\\InstantSpell\\Toolbars", "Layout", {1, 2, 3});
    TfrmInstantSpell damaged(store);
    damaged.show();
    EXPECT_EQ(damaged.BarManager->toolBarArea(damaged.ToolBar), Qt::TopToolBarArea);
    EXPECT_TRUE(damaged.ToolBar->isVisible());
    damaged.close();
}

TEST_F(InstantSpell, PrintWritesTheTextAndACancelledDialogPrintsNothing) {
    // pdftotext reads the printed PDF back as text; without it there is no way to check the
    // output.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = file("printed.pdf");
    form.EasyRichEdit1->setPlainText(
        QString::fromUtf8("Grüße from the first line.\nThe second line, with a tab\there."));
    // AskPrinter takes the place of the print dialog; returning false cancels, so no file is
    // written.
    form.AskPrinter = [](QPrinter&) { return false; };
    form.dxbbPrint->trigger();
    EXPECT_FALSE(QFile::exists(pdf));

    // Returning true after setting PDF output sends the print to a file that can be read back.
    form.AskPrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    form.dxbbPrint->trigger();
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess text;
    text.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    // simplified turns the tab, the line breaks and the layout spacing into single spaces; the
    // final "1" is the page number in the footer.
    const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    // The text, then the page's number at its foot.
    EXPECT_EQ(printed.toStdString(), "Grüße from the first line. The second line, with a tab here. 1");
}

class SmartBar : public ::testing::Test {
protected:
    void SetUp() override {
        // The hub-closing flag is global, so it is reset before each test whatever an earlier test
        // left.
        SetHubClosing(false);
        hub = std::make_unique<TfrmVerbloom>(store);
    }
    TempEnvironment env;
    SettingsStore store{env.str("registry.db")};
    std::unique_ptr<TfrmVerbloom> hub;
};

TEST_F(SmartBar, MenusHoldTheHubsCommands) {
    TfrmSmartBar bar(*hub, store);
    // Separators are listed as "-", so the order of groups in each menu is compared too.
    const auto captions = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions()) out << (a->isSeparator() ? QString("-") : a->text());
        return out;
    };
    EXPECT_EQ(captions(bar.pmEditors), (QStringList{"&Penwick", "&Lexaro", "&Vaziver Irezo"}));
    EXPECT_EQ(captions(bar.pmOptions),
              (QStringList{"&Always On Top", "-", "General O&ptions", "Spe&lling Options", "E&dit Custom Dictionary",
                           "-", "&Transparency", "-", "E&xit Scrivona"}));
    EXPECT_EQ(captions(bar.pmtTransparency), (QStringList{"None", "&25%", "&50%", "&75%"}));
    EXPECT_EQ(captions(bar.pmHelp),
              (QStringList{"Help &Topics", "-", "Internet &Web Site", "Dictionary &Update Wizard...", "-", "About"}));
    EXPECT_EQ(bar.xpsbSpellCheck->toolTip(), "Spell Check ClipBoard");
    EXPECT_EQ(bar.xpsbEditors->PopupMenu, bar.pmEditors);
    // Without the hub's engine windows their buttons are off.
    EXPECT_FALSE(bar.xpsbSpellCheck->isEnabled());
    EXPECT_FALSE(bar.pmtInstantSpell->isEnabled());
    // Offscreen there is no compositor: transparency is off and says why.
    EXPECT_FALSE(bar.pmtTransparency->menuAction()->isEnabled());
    EXPECT_FALSE(bar.pmtTransparency->menuAction()->toolTip().isEmpty());
}

TEST_F(SmartBar, SettingsRoundTrip) {
    RegIniFile ini(store, "Software\\Morvane\\Verbloom");
    {
        auto* bar = new TfrmSmartBar(*hub, store);
        bar->ShowBar();
        // First start: on top and opaque.
        EXPECT_TRUE(bar->pmtAlwaysOnTop->isChecked());
        EXPECT_TRUE(bar->pmtTransparencyNone->isChecked());
        EXPECT_EQ(bar->windowOpacity(), 1.0);
        // The choice is written to the settings at once; 50% gives an alpha of 128, since 255 / 2
        // = 127.5 rounds up.
        bar->TransparencyItemClick(bar->pmtTransparency50);
        EXPECT_EQ(ini.readString("SmartBar", "Transparency", ""), "50%");  // written at once
        EXPECT_EQ(bar->Alpha(), 128);
        // Triggering the checked item turns always-on-top off and drops the stay-on-top window
        // flag.
        bar->pmtAlwaysOnTop->trigger();
        EXPECT_FALSE(bar->windowFlags() & Qt::WindowStaysOnTopHint);
        bar->move(100, 120);
        // CloseForShutdown writes the remaining settings, here Always On Top as "0" and Left as
        // 100.
        bar->CloseForShutdown();
    }
    EXPECT_EQ(ini.readString("SmartBar", "Always On Top", ""), "0");
    EXPECT_EQ(ini.readInteger("SmartBar", "Left", 0), 100);
    auto* bar = new TfrmSmartBar(*hub, store);
    bar->ShowBar();
    EXPECT_FALSE(bar->pmtAlwaysOnTop->isChecked());
    EXPECT_TRUE(bar->pmtTransparency50->isChecked());
    // Opacity comes back as 128 / 255, about 0.502, not as exactly 0.5.
    EXPECT_NEAR(bar->windowOpacity(), 128 / 255.0, 0.01);
    EXPECT_EQ(bar->frameGeometry().topLeft(), QPoint(100, 120));
    if (const char* dir = std::getenv("SCRIVONA_SCREENSHOT_DIR"))
        bar->grab().save(QString::fromUtf8(dir) + "/smartbar.png");
    bar->CloseForShutdown();
}

TEST_F(SmartBar, ClosingShowsTheMessageUntilToldNotToAndIsRefusedWhileTheOptionsAreOpen) {
    auto* bar = new TfrmSmartBar(*hub, store);
    // QPointer becomes null when the bar is deleted, so it shows that closing the bar frees it.
    QPointer<TfrmSmartBar> guard = bar;
    bar->ShowBar();
    // While the hub's options window is visible, closing the bar is refused.
    hub->show();  // the options window
    EXPECT_FALSE(bar->close());
    hub->hide();
    {
        // The ticked check box is stored as DontShow = 1 in the bar's settings key.
        MessageAnswerer ok(QMessageBox::Ok, /*checkDontShow=*/true);
        EXPECT_TRUE(bar->close());
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].startsWith("You are only closing the Smart Bar"));
    }
    // Deletion through deleteLater waits for the event loop, so pending deletions are run here
    // before checking.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());  // freed
    EXPECT_EQ(store.readDWord(RegRoot::CurrentUser, "Software\\Morvane\\Verbloom\\SmartBar", "DontShow"), 1u);
    // Later closings are silent.
    bar = new TfrmSmartBar(*hub, store);
    bar->ShowBar();
    MessageAnswerer none(QMessageBox::Ok);
    hub->hide();
    EXPECT_TRUE(bar->close());
    EXPECT_TRUE(none.texts.isEmpty());
}

// The hub's language (German here, stored by another program of the suite)
// reaches both windows: their captions come from the hub's translations.
TEST_F(SmartBar, BothWindowsFollowTheHubsLanguage) {
    // The language code is written before the services are built from the store; the guard sets
    // the language back to 0x409 on any exit, so later tests keep their own captions.
    store.writeString(RegRoot::CurrentUser, "Software\\Morvane\\Language\\Options", "Language Code", "1031");
    TSuiteServices services(store);
    auto english = qScopeGuard([] { AppLanguage()->SetLanguage(0x409); });
    {
        TfrmInstantSpell form(store);
        form.show();
        // The translated captions may not be in place as soon as the form is shown, so the check
        // polls.
        EXPECT_TRUE(waitFor([&] { return form.mnuFile->title() == "&Datei"; })) << form.mnuFile->title().toStdString();
        EXPECT_EQ(form.dxbbSpellCheck->text(), "&Rechtschreibprüfung");
        EXPECT_EQ(form.dxbbNewClear->toolTip(), "Neu/Leeren");
        form.close();
    }
    TfrmSmartBar bar(*hub, store);
    bar.ShowBar();
    bar.show();
    EXPECT_TRUE(waitFor([&] { return bar.xpsbSpellCheck->text() == "&Prüfen (Ablage)"; }))
        << bar.xpsbSpellCheck->text().toStdString();
    EXPECT_EQ(bar.pmtAlwaysOnTop->text(), "&Immer im Vordergrund");
    if (const char* dir = std::getenv("SCRIVONA_SCREENSHOT_DIR"))
        bar.grab().save(QString::fromUtf8(dir) + "/smartbar-de.png");
    // This store has no DontShow value, so closing shows the message and needs an answer.
    MessageAnswerer ok(QMessageBox::Ok);
    bar.close();
}

// A frame edge within 15 pixels of a work-area edge snaps to it. Take 840,540 with size 150x250:
// the right edge is at 990, 10 from 1000, so x becomes 850; the bottom is at 790, 10 from 800, so
// y becomes 550. x = 16 is too far and stays, and y = -12 snaps back to 0.
TEST(SmartBarMagnet, SnapsWithin15PixelsOfTheWorkAreaEdges) {
    const QRect area(0, 0, 1000, 800);
    const struct {
        QRect frame;
        QPoint expected;
    } cases[] = {
        {{10, 300, 150, 250}, {0, 300}},     // near the left edge
        {{16, 300, 150, 250}, {16, 300}},    // too far
        {{840, 540, 150, 250}, {850, 550}},  // near the bottom-right corner
        {{400, -12, 150, 250}, {400, 0}},    // slightly above the top
    };
    for (const auto& c : cases) EXPECT_EQ(TfrmSmartBar::SnapToWorkArea(c.frame, area), c.expected) << c.frame.x();
}

int main(int argc, char** argv) {
    // The temporary environment lives for the whole run and is created before the application
    // object.
    TempEnvironment environment;
    TScrivonaApplication app(argc, argv, QStringLiteral("Scrivona"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
