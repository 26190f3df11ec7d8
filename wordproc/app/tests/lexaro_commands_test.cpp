// Lexaro's commands with dialogs of their own: Insert Character, Borders,
// the thesaurus and definitions on the word at the caret, Print Preview, and
// files dropped on the window.
#include "definitions/ui/DefinitionsWindow.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppFiles.h"
#include "shared/CharacterMapDialog.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"
#include "thesaurus/ui/ThesDialog.h"
#include "wordproc/app/BordersDialog.h"
#include "wordproc/app/EditorClass.h"
#include "wordproc/app/LexaroWindow.h"
#include "wordproc/app/ParagraphBorders.h"
#include "wordproc/app/tests/LexaroTestFixture.h"
#include "wordproc/rtfqt/RtfTextDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextTable>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <gtest/gtest.h>

using namespace scrivona;
using scrivona::testing::ReadAll;
using scrivona::testing::TempEnvironment;
using scrivona::testing::waitFor;
using scrivona::testing::WriteAll;

namespace {

// Runs `act` on the first modal dialog of type T that shows (once), from the
// event loop the dialog runs. A dialog that is not acted on in time is
// closed, so that a fault fails the test instead of hanging it.
template <class T>
void WhenShown(std::function<void(T*)> act) {
    // Polls every 20 ms; the 20-second deadline is shared so every call of the lambda sees the
    // same one.
    auto* timer = new QTimer;
    timer->setInterval(20);
    auto deadline = std::make_shared<QDeadlineTimer>(20000);
    QObject::connect(timer, &QTimer::timeout, [timer, act, deadline] {
        // The modal dialog's own event loop keeps this timer running, so the lambda acts while
        // trigger() is still blocked in that dialog.
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            // Deleted later because the timer is still inside its own timeout slot.
            timer->deleteLater();
            act(dialog);
        } else if (deadline->hasExpired()) {
            timer->stop();
            timer->deleteLater();
            QWidget* shown = QApplication::activeModalWidget();
            auto* box = qobject_cast<QMessageBox*>(shown);
            // Names whatever modal widget is up instead, with a message box's text, to show why
            // the wait failed.
            ADD_FAILURE() << "the dialog did not show; shown: " << (shown ? shown->metaObject()->className() : "none")
                          << " " << (box ? box->text().toStdString() : std::string());
            // Rejecting the modal dialog that is up lets the blocked trigger() return, so the test
            // fails instead of hanging.
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) other->reject();
        }
    });
    timer->start();
}

// Clicks the button once it is enabled (a dialog may enable it a moment later).
void ClickWhenEnabled(QPushButton* button) {
    QPointer<QPushButton> guarded(button);
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, guarded] {
        // Keeps waiting while the button is disabled; if the button is destroyed meanwhile, the
        // timer stops without a click.
        if (guarded && !guarded->isEnabled()) return;
        timer->stop();
        timer->deleteLater();
        if (guarded) guarded->click();
    });
    timer->start();
}

struct TWindowFixture : scrivona::testing::TFreshStore {
    // The look-ups run through the managed services, as in the program.
    TSuiteServices services{store, TSuiteServices::Thesaurus | TSuiteServices::Definitions};
    TfrmLexaro window{store};
    QStringList messages;

    TWindowFixture() {
        // Every question is answered No and its text kept, so a test can assert that no prompt
        // appeared.
        window.AskUser = [this](const QString& text, QMessageBox::Icon, QMessageBox::StandardButtons) {
            messages << text;
            return QMessageBox::No;
        };
    }
    // Puts the program folder back to the default for the next test.
    ~TWindowFixture() { OverrideAppDir(std::nullopt); }
    // The program folder with the bundled data files the build made.
    bool UseBundledData(const QStringList& files) {
        QDir().mkpath(path(QStringLiteral("app")));
        for (const QString& file : files) {
            // Each data file the build made is linked into a temporary program folder; a missing
            // file or a failed link makes the test skip instead of fail.
            const QString built = qEnvironmentVariable("SCRIVONA_TEST_BIN_DIR") + u'/' + file;
            if (!QFile::exists(built) || !QFile::link(built, path(QStringLiteral("app/") + file))) return false;
        }
        OverrideAppDir(env.str(QStringLiteral("app")));
        return true;
    }
    TEditorClass* Document(const QString& text) {
        TEditorClass* editor = window.NewDocument();
        editor->setPlainText(text);
        return editor;
    }
    void CaretAt(TEditorClass* editor, int position) {
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(position);
        editor->setTextCursor(cursor);
    }
};

}  // namespace

TEST(LexaroInsertCharacter, MapCellsCaptionAndPanels) {
    TCharacterMapDialog map(QFont(QStringLiteral("No Such Font Family")), help::LexaroInsertCharacter);
    EXPECT_EQ(map.windowTitle(), QStringLiteral("Insert Character (#32)"));
    EXPECT_EQ(map.grdCharacters->rowCount(), 7);
    EXPECT_EQ(map.grdCharacters->columnCount(), 32);
    EXPECT_EQ(map.pnlFont->text(), QString());  // not a system font: not named
    // Codes of the Windows code page; the bytes it leaves undefined give nothing.
    const std::pair<int, QChar> cells[] = {{32, u' '},     {65, u'A'},     {128, QChar(0x20AC)}, {129, QChar()},
                                           {127, QChar()}, {169, u'\xA9'}, {255, u'\xFF'}};
    for (const auto& [code, c] : cells) {
        const QString text = c.isNull() ? QString() : QString(c);
        EXPECT_EQ(TCharacterMapDialog::CharacterOf(code), text) << code;
        // Row and column follow from the code: 169 gives row (169 - 32) / 32 = 4, column 137 % 32
        // = 9.
        const QTableWidgetItem* item = map.grdCharacters->item((code - 32) / 32, (code - 32) % 32);
        EXPECT_EQ(item->text(), text) << code;
    }
    map.ShowCode(169);
    EXPECT_EQ(map.windowTitle(), QStringLiteral("Select Character (#169)"));
    EXPECT_EQ(map.pnlKeystroke->text(), QStringLiteral("  Keystroke: Alt+0169"));
    EXPECT_EQ(map.pnlCode->text(), QStringLiteral("  ASCII: 169"));
    map.SelectCurrent();
    map.ShowCode(65);
    EXPECT_EQ(map.pnlCode->text(), QStringLiteral("  ASCII: 065"));
    // A double-click on code 33 appends it to the © chosen before and makes 33 the shown code.
    emit map.grdCharacters->cellDoubleClicked(0, 33 - 32);  // "!"
    EXPECT_EQ(map.SelectedCharacters(), QStringLiteral("\u00A9!"));
    // The panel still shows 33, the code shown before the empty cell was asked for.
    map.ShowCode(129);  // an empty cell cannot be chosen
    EXPECT_EQ(map.pnlCode->text(), QStringLiteral("  ASCII: 033"));
}

TEST(LexaroInsertCharacter, InsertsAtTheSelectionStartWithoutReplacingIt) {
    TWindowFixture f;
    TEditorClass* editor = f.Document(QStringLiteral("price 10"));
    QTextCursor cursor = editor->textCursor();
    // Selects "10" (positions 6 to 8); the character goes in at 6 and the caret ends at 7, just
    // after it.
    cursor.setPosition(6);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    EXPECT_TRUE(f.window.Command(QStringLiteral("&Insert Character"))->isEnabled());
    WhenShown<TCharacterMapDialog>([](TCharacterMapDialog* map) {
        map->ShowCode(128);
        map->btnSelect->click();
        map->btnInsert->click();
    });
    f.window.Command(QStringLiteral("&Insert Character"))->trigger();
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("price \u20AC10"));
    EXPECT_EQ(editor->textCursor().position(), 7);
    EXPECT_TRUE(editor->Modified());

    // Cancel inserts nothing.
    WhenShown<TCharacterMapDialog>([](TCharacterMapDialog* map) {
        map->edtSelected->setText(QStringLiteral("xyz"));
        map->btnCancel->click();
    });
    f.window.Command(QStringLiteral("&Insert Character"))->trigger();
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("price \u20AC10"));
}

TEST(LexaroBorders, ParagraphBordersAreDrawnSavedAndReadAgain) {
    TWindowFixture f;
    TEditorClass* editor = f.Document(QStringLiteral("first\nboxed one\nboxed two\nlast"));
    editor->SetPageSetup(editor->PageSetup());  // the page margins, as the first paint puts them on
    QTextCursor cursor = editor->textCursor();
    // Position 8 lies in "boxed one" (positions 6 to 14) and 18 in "boxed two" (from 16), so
    // exactly those two paragraphs are boxed.
    cursor.setPosition(8);
    cursor.setPosition(18, QTextCursor::KeepAnchor);  // into "boxed two"
    editor->setTextCursor(cursor);
    WhenShown<TfrmBorders>([](TfrmBorders* dialog) {
        EXPECT_FALSE(dialog->rbTable->isEnabled());  // no table at the caret
        dialog->btnBox->click();
        dialog->cmbStyle->setCurrentIndex(dialog->cmbStyle->findText(QStringLiteral("Double")));
        dialog->edtWidth->setValue(1.5);
        dialog->edtSpacing->setValue(4);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    f.window.Command(QStringLiteral("&Borders..."))->trigger();
    // The 1.5-point width and 4-point spacing set in the dialog are stored as 30 and 80, twenty
    // per point.
    const rtf::TBorder line{rtf::TBorderStyle::Double, 30, 80, rtf::kAutoColor};
    const rtf::TBorders box{line, line, line, line};
    const QTextDocument* doc = editor->document();
    EXPECT_FALSE(ParagraphBordersAt(QTextCursor(doc->findBlockByNumber(0))).Any());
    EXPECT_EQ(ParagraphBordersAt(QTextCursor(doc->findBlockByNumber(1))), box);
    EXPECT_EQ(ParagraphBordersAt(QTextCursor(doc->findBlockByNumber(2))), box);
    EXPECT_FALSE(ParagraphBordersAt(QTextCursor(doc->findBlockByNumber(3))).Any());
    EXPECT_TRUE(editor->Modified());

    // Drawn: a dark line left of the boxed paragraphs only, one box for both.
    QImage image(600, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintParagraphBorders(painter, *doc, QRectF(image.rect()));
    }
    const QAbstractTextDocumentLayout* layout = doc->documentLayout();
    const QRectF one = layout->blockBoundingRect(doc->findBlockByNumber(1));
    const QRectF two = layout->blockBoundingRect(doc->findBlockByNumber(2));
    const QRectF last = layout->blockBoundingRect(doc->findBlockByNumber(3));
    // True when any pixel left of the text in row y is darker than mid-grey, that is, when a left
    // border is drawn there.
    auto darkInRow = [&](int y) {
        for (int x = 0; x < int(one.left()); ++x)
            if (qGray(image.pixel(x, y)) < 128) return true;
        return false;
    };
    EXPECT_TRUE(darkInRow(int(one.center().y())));
    EXPECT_TRUE(darkInRow(int((one.bottom() + two.top()) / 2)));  // no gap between them
    EXPECT_FALSE(darkInRow(int(last.bottom()) - 1));

    const QString file = f.path(QStringLiteral("boxed.rtf"));
    ASSERT_TRUE(f.window.SaveDocumentAs(editor, file));
    // The top border is written with the double style, width and spacing as RTF control words.
    EXPECT_TRUE(ReadAll(file).contains("\\brdrt\\brdrdb\\brdrw30\\brsp80"));
    f.window.OpenFile(file);
    const QTextDocument* again = f.window.CurrentEditor()->document();
    EXPECT_EQ(ParagraphBordersAt(QTextCursor(again->findBlockByNumber(1))), box);
    EXPECT_FALSE(ParagraphBordersAt(QTextCursor(again->findBlockByNumber(3))).Any());
    EXPECT_TRUE(f.messages.isEmpty()) << f.messages.join(u'\n').toStdString();
}

TEST(LexaroBorders, TableBordersGoToEveryCellAndCanBeRemoved) {
    TWindowFixture f;
    const QString file = f.path(QStringLiteral("table.rtf"));
    // A two-row table whose first cell alone has a single bottom border.
    WriteAll(file,
             "{\\rtf1 before\\par\\trowd\\clbrdrb\\brdrs\\brdrw10\\cellx2000\\cellx4000"
             "\\pard\\intbl a1\\cell b1\\cell\\row\\trowd\\cellx2000\\cellx4000\\intbl a2\\cell b2\\cell\\row"
             "\\pard after\\par}");
    f.window.OpenFile(file);
    TEditorClass* editor = f.window.CurrentEditor();
    {
        // Read from the file: the one bordered side, kept and drawn.
        QTextTable* read = QTextCursor(editor->document()->find(QStringLiteral("a1"))).currentTable();
        ASSERT_NE(read, nullptr);
        const QTextTableCellFormat a1 = read->cellAt(0, 0).format().toTableCellFormat();
        EXPECT_EQ(bordersOf(a1), (rtf::TBorders{{}, {}, {rtf::TBorderStyle::Single, 10, 0, rtf::kAutoColor}, {}}));
        EXPECT_GE(a1.bottomBorder(), 1.0);
        // The second row's cells bring no borders of their own.
        EXPECT_FALSE(bordersOf(read->cellAt(1, 0).format()).Any());
    }
    const int inB2 = editor->document()->find(QStringLiteral("b2")).selectionStart();
    f.CaretAt(editor, inB2);
    WhenShown<TfrmBorders>([](TfrmBorders* dialog) {
        EXPECT_TRUE(dialog->rbTable->isEnabled());
        dialog->rbTable->setChecked(true);
        dialog->btnBox->click();
        dialog->accept();
    });
    f.window.Command(QStringLiteral("&Borders..."))->trigger();
    QTextTable* table = editor->textCursor().currentTable();
    ASSERT_NE(table, nullptr);
    // Every cell of the table gets a left border, not only the one at the caret.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            const QTextTableCellFormat cf = table->cellAt(r, c).format().toTableCellFormat();
            EXPECT_TRUE(bordersOf(cf).Left.IsSet()) << r << c;
            EXPECT_GE(cf.leftBorder(), 1.0) << r << c;  // what Qt draws
        }
    ASSERT_TRUE(f.window.SaveDocumentAs(editor, file));
    // One left-border group per cell, four in all.
    EXPECT_EQ(ReadAll(file).count("\\clbrdrl\\brdrs"), 4);

    f.CaretAt(editor, inB2);
    WhenShown<TfrmBorders>([](TfrmBorders* dialog) {
        // The dialog opens on the table option because only the table carries borders.
        EXPECT_TRUE(dialog->rbTable->isChecked());  // the table has borders, the paragraph none
        dialog->btnNone->click();
        dialog->accept();
    });
    f.window.Command(QStringLiteral("&Borders..."))->trigger();
    ASSERT_TRUE(f.window.SaveDocumentAs(editor, file));
    // With the borders removed, no cell border control word is written at all.
    EXPECT_FALSE(ReadAll(file).contains("\\clbrdr"));
    EXPECT_TRUE(f.messages.isEmpty()) << f.messages.join(u'\n').toStdString();
}

TEST(LexaroPrintPreview, OpensWithTheDocumentsPages) {
    TWindowFixture f;
    TEditorClass* editor = f.Document(QStringLiteral("one"));
    QTextCursor cursor(editor->document());
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat breakBefore;
    // Each of the two blocks starting on a new page adds one, so the preview must count 3 pages.
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(breakBefore);
    cursor.insertText(QStringLiteral("two"));
    cursor.insertBlock(breakBefore);
    cursor.insertText(QStringLiteral("three"));
    // Left at -1 if the preview has no page widget, so the count check fails.
    int pages = -1;
    WhenShown<QPrintPreviewDialog>([&pages](QPrintPreviewDialog* preview) {
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        if (widget) pages = widget->pageCount();
        preview->reject();
    });
    f.window.Command(QStringLiteral("Print Pre&view"))->trigger();
    EXPECT_EQ(pages, 3);
}

TEST(LexaroDragAndDrop, AFileDroppedOnTheWindowOpens) {
    TWindowFixture f;
    const QString file = f.path(QStringLiteral("dropped.txt"));
    WriteAll(file, "dropped text\n");
    f.window.show();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file)});
    // Onto the editor of an open document: the editor does not take it as
    // text; the window opens it on a tab of its own.
    TEditorClass* editor = f.Document(QStringLiteral("already here"));
    QWidget* target = editor->viewport();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // The drop opened a second document and made it current, leaving the first one's text alone.
    ASSERT_EQ(f.window.DocumentCount(), 2);
    EXPECT_EQ(f.window.CurrentEditor()->FileName(), file);
    EXPECT_EQ(f.window.CurrentEditor()->toPlainText(), QStringLiteral("dropped text\n"));
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("already here"));
}

TEST(LexaroLookUps, ThesaurusReplacesTheWordAtTheCaret) {
    TWindowFixture f;
    // Without the built thesaurus data the test cannot run, so it is skipped rather than failed.
    if (!f.UseBundledData({QStringLiteral("Thesaurus.qxt")})) GTEST_SKIP() << "build thesaurus_data first";
    TEditorClass* editor = f.Document(QStringLiteral("a large dog barked"));
    // Position 4 lies inside "large", which runs from 2 to 7.
    f.CaretAt(editor, 4);  // inside "large"
    QString lookedUp;
    WhenShown<TThesDialog>([&lookedUp](TThesDialog* dialog) {
        lookedUp = dialog->LookupCombo->currentText();
        dialog->ReplaceEdit->setText(QStringLiteral("big"));
        ClickWhenEnabled(dialog->ReplaceButton);
    });
    f.window.Command(QStringLiteral("&Thesaurus"))->trigger();
    EXPECT_EQ(lookedUp, QStringLiteral("large"));
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("a big dog barked"));
    EXPECT_TRUE(editor->Modified());

    // No word from the caret on: the dialog opens empty and its choice is
    // inserted at the caret.
    editor->setPlainText(QStringLiteral("dog "));
    f.CaretAt(editor, 4);
    WhenShown<TThesDialog>([&lookedUp](TThesDialog* dialog) {
        lookedUp = dialog->LookupCombo->currentText();
        dialog->ReplaceEdit->setText(QStringLiteral("barked"));
        ClickWhenEnabled(dialog->ReplaceButton);
    });
    f.window.Command(QStringLiteral("&Thesaurus"))->trigger();
    EXPECT_EQ(lookedUp, QString());
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("dog barked"));
    EXPECT_TRUE(ManagedThesaurus()->CountingDown());  // released after the look-up
    EXPECT_TRUE(f.messages.isEmpty()) << f.messages.join(u'\n').toStdString();
}

TEST(LexaroLookUps, DefinitionsReplaceTheWordAtTheCaret) {
    TWindowFixture f;
    if (!f.UseBundledData({QStringLiteral("definitions.ydd")})) GTEST_SKIP() << "build definitions_ydd first";
    TEditorClass* editor = f.Document(QStringLiteral("a large dog"));
    // Position 7 is just after the "e" of "large", so the word behind the caret is looked up.
    f.CaretAt(editor, 7);  // at the end of "large"
    QString missing;
    WhenShown<TSennicForm>([&missing](TSennicForm* form) {
        const auto found = form->Synonyms->findItems(QStringLiteral("big"), Qt::MatchExactly);
        if (found.isEmpty()) {
            missing = QStringLiteral("no \"big\" among the synonyms");
            form->reject();
            return;
        }
        form->Synonyms->setCurrentItem(found.first());
        form->CopyButton->click();
    });
    f.window.Command(QStringLiteral("Definitions ClipBoard"))->trigger();
    EXPECT_TRUE(missing.isEmpty()) << missing.toStdString();
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("a big dog"));
    EXPECT_TRUE(editor->Modified());
    EXPECT_TRUE(ManagedDefinitions()->CountingDown());  // released after the look-up

    // Cancelled: the text stays.
    f.CaretAt(editor, 3);
    WhenShown<TSennicForm>([](TSennicForm* form) { form->reject(); });
    f.window.Command(QStringLiteral("Definitions ClipBoard"))->trigger();
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("a big dog"));
    EXPECT_TRUE(f.messages.isEmpty()) << f.messages.join(u'\n').toStdString();
}

TEST(LexaroTranslations, TheUsersLanguageIsLoadedAtStart) {
    TempEnvironment env;
    // The captions the window shows when the user's language (nothing chosen
    // yet, so the system's) has the given Windows identifier.
    auto captions = [&](const QString& storeName, int language) {
        // A new store for each language, so no language has been chosen in it yet.
        SettingsStore store(env.str(storeName));
        TSuiteServices services(store, TSuiteServices::Thesaurus);
        // Stands in for the system's language, the one used while nothing is chosen.
        AppLanguage()->UserDefaultLanguage = [language] { return language; };
        TfrmLexaro window(store);
        QStringList shown;
        for (QAction* action : window.menuBar()->actions()) shown << action->text();
        shown << window.MainToolbar->windowTitle();
        return shown;
    };
    const QStringList german = captions(QStringLiteral("german.db"), 1031);
    EXPECT_EQ(german.value(0), QStringLiteral("&Datei"));
    EXPECT_TRUE(german.contains(QStringLiteral("&Bearbeiten"))) << german.join(u' ').toStdString();
    EXPECT_EQ(german.last(), QStringLiteral("Hauptsymbolleiste"));
    // English has no translation file: the source captions stay.
    const QStringList english = captions(QStringLiteral("english.db"), 1033);
    EXPECT_EQ(english.value(0), QStringLiteral("&File"));
}

int main(int argc, char** argv) {
    // One temporary environment for the whole run, set up before the application object that all
    // the widgets need.
    TempEnvironment environment;
    TScrivonaApplication app(argc, argv, QStringLiteral("Lexaro (Scrivona)"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
