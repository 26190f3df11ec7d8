#include "editor/dialogs/EditorCommands.h"

#include <QTextBlock>

#include "editor/dialogs/FindDialogs.h"
#include "editor/dialogs/PageSetup.h"
#include "editor/dialogs/PrintDialogs.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace scrivona {

namespace {

void takeSelection(QPlainTextEdit* editor, TEditSearchSettings& s) {
    QString text = editor->textCursor().selectedText();
    if (text.isEmpty()) return;
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    s.TextToFind = text;
}

}  // namespace

TEditSearchSettings& LoadedSearchSettings(const RegIniFile& ini) {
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
    s.GotoLine = editor->textCursor().blockNumber() + 1;
    TfrmGoToDlg dialog(ini, s, parent);
    if (dialog.exec() == QDialog::Rejected) return;
    GoToLine(editor, s.GotoLine);
}

void RunFindNextCommand(QPlainTextEdit* editor, RegIniFile& ini) {
    TEditSearchSettings& s = LoadedSearchSettings(ini);
    if (!s.TextToFind.isEmpty()) SearchText(editor, s, false);
}

QPrinter& SharedPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    [[maybe_unused]] static const bool setUp = (ApplyPageSetup(&printer, SharedPageSetup()), true);
    return printer;
}

void RunPrintCommand(QWidget* parent, QPlainTextEdit* editor, const QString& path, bool withDialog) {
    TPrintSettings& settings = SharedPrintSettings();
    settings.Set(TPrintSettings::WrapLines, true);
    if (withDialog) {
        TfrmPrintDlg dialog(editor, path, settings, &SharedPrinter(), parent);
        if (dialog.exec() != QDialog::Accepted) return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    PrintDocument(editor, &SharedPrinter());
}

bool RunPageSetupCommand(QWidget* parent) {
    if (!RunPageSetupDialog(parent, SharedPageSetup())) return false;
    ApplyPageSetup(&SharedPrinter(), SharedPageSetup());
    return true;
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
