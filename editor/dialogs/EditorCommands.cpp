/*
 * Runs the editor's search, go-to and print commands on a QPlainTextEdit. Find, Replace, Go to and
 * Find Next share one TEditSearchSettings object, loaded from the ini once per process by
 * LoadedSearchSettings. Each dialog command seeds that object from the editor (the selection or
 * the caret's line), shows its dialog, and acts only when the dialog is not rejected. Printing
 * goes through one high-resolution QPrinter that is made on first use and that SetSharedPageSetup
 * keeps in step with the shared page setup. Print and preview hold a wait cursor until they
 * return.
 */
#include "editor/dialogs/EditorCommands.h"

#include <QTextBlock>

#include "editor/dialogs/FindDialogs.h"
#include "editor/dialogs/PageSetup.h"
#include "editor/dialogs/PrintDialogs.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace scrivona {

namespace {

// An empty selection leaves the previous text to find as it was. selectedText marks line breaks
// with U+2029, so they are turned into \n: a selection running over two lines "a" and "b" becomes
// "a\nb".
void takeSelection(QPlainTextEdit* editor, TEditSearchSettings& s) {
    QString text = editor->textCursor().selectedText();
    if (text.isEmpty()) return;
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    s.TextToFind = text;
}

}  // namespace

TEditSearchSettings& LoadedSearchSettings(const RegIniFile& ini) {
    // A function-local static means the load happens once per process. Later calls ignore `ini`
    // and return whatever the dialogs have written into the shared settings since, and
    // ShowNotFound is forced on only after that first load.
    static bool loaded = false;
    TEditSearchSettings& s = SharedSearchSettings();
    if (!loaded) {
        s.Load(ini);
        s.ShowNotFound = true;
        loaded = true;
    }
    return s;
}

void RunFindCommand(QWidget* parent, QPlainTextEdit* editor, RegIniFile& ini) {
    TEditSearchSettings& s = LoadedSearchSettings(ini);
    takeSelection(editor, s);
    TfrmFindDlg dialog(ini, s, parent);
    if (dialog.exec() == QDialog::Rejected) return;
    SearchText(editor, s, true);
}

void RunReplaceCommand(QWidget* parent, QPlainTextEdit* editor, RegIniFile& ini) {
    TEditSearchSettings& s = LoadedSearchSettings(ini);
    takeSelection(editor, s);
    TfrmReplDlg dialog(ini, s, parent);
    if (dialog.exec() == QDialog::Rejected) return;
    ReplaceText(editor, s);
}

void RunGoToCommand(QWidget* parent, QPlainTextEdit* editor, RegIniFile& ini) {
    TEditSearchSettings& s = LoadedSearchSettings(ini);
    // blockNumber is zero-based while the dialog shows one-based lines, so a caret on the first
    // line offers 1.
    s.GotoLine = editor->textCursor().blockNumber() + 1;
    TfrmGoToDlg dialog(ini, s, parent);
    if (dialog.exec() == QDialog::Rejected) return;
    GoToLine(editor, s.GotoLine);
}

void RunFindNextCommand(QPlainTextEdit* editor, RegIniFile& ini) {
    TEditSearchSettings& s = LoadedSearchSettings(ini);
    // With no text to find yet, Find Next does nothing instead of searching for an empty string.
    if (!s.TextToFind.isEmpty()) SearchText(editor, s, false);
}

namespace {
// Made on first use: a printer loads the system's print support.
std::unique_ptr<QPrinter>& sharedPrinterSlot() {
    static std::unique_ptr<QPrinter> printer;
    return printer;
}
}  // namespace

QPrinter& SharedPrinter() {
    std::unique_ptr<QPrinter>& printer = sharedPrinterSlot();
    // The page setup is applied here only when the printer is first made; from then on
    // SetSharedPageSetup pushes each change to it.
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        ApplyPageSetup(printer.get(), SharedPageSetup());
    }
    return *printer;
}

void SetSharedPageSetup(const TEditorPageSetup& setup) {
    SharedPageSetup() = setup;
    // Checks the slot instead of calling SharedPrinter, so changing the page setup never creates a
    // printer; a printer made later reads the new setup from SharedPageSetup.
    if (sharedPrinterSlot()) ApplyPageSetup(sharedPrinterSlot().get(), setup);
}

void RunPrintCommand(QWidget* parent, QPlainTextEdit* editor, const QString& path, bool withDialog) {
    TPrintSettings& settings = SharedPrintSettings();
    settings.Set(TPrintSettings::WrapLines, true);
    if (withDialog) {
        TfrmPrintDlg dialog(editor, path, settings, &SharedPrinter(), parent);
        if (dialog.exec() != QDialog::Accepted) return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor restores the cursor on every way out of this scope, including an exception
    // from PrintDocument, so the override stack stays balanced.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    PrintDocument(editor, &SharedPrinter());
}

void RunPrinterSetup(QWidget* parent) {
    QPrintDialog dialog(&SharedPrinter(), parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    dialog.exec();
}

void RunPrintPreviewCommand(QPlainTextEdit* editor, const QString& path, RegIniFile& ini) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    TfrmPreviewForm::Open(editor, path, ini);
}

}  // namespace scrivona
