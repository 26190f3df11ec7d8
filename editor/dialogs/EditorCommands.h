// The editor commands that run the dialogs of this folder on a document:
// what the main window's Find, Replace, Go to line and Find Next do.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>

#include "editor/dialogs/PageSetup.h"
#include "editor/dialogs/SearchSettings.h"
#include "editor/dialogs/TextSearch.h"
#include "platform/core/SettingsStore.h"

class QPrinter;

namespace scrivona {

// The shared search settings, read from "Search Options" the first time
// (not-found messages on from then on).
TEditSearchSettings& LoadedSearchSettings(const RegIniFile& ini);

// Find and Replace copy a non-empty selection into the text to find, show
// their dialog and search or replace when it ends with other than Cancel.
void RunFindCommand(QWidget* parent, QPlainTextEdit* editor, RegIniFile& ini);
void RunReplaceCommand(QWidget* parent, QPlainTextEdit* editor, RegIniFile& ini);
// Go to line: the dialog shows the caret's line; on "&Go To" the caret moves there.
void RunGoToCommand(QWidget* parent, QPlainTextEdit* editor, RegIniFile& ini);
// Find Next: the next match with the shared settings.
void RunFindNextCommand(QPlainTextEdit* editor, RegIniFile& ini);

// The printer all documents print on, with the shared page setup.
QPrinter& SharedPrinter();
// Print: wrapping on; with `withDialog` the "Print settings" dialog first
// (printing follows its OK), then the document on the shared printer.
void RunPrintCommand(QWidget* parent, QPlainTextEdit* editor, const QString& path, bool withDialog);
// The shared page setup := `setup`, given to the shared printer as well.
void SetSharedPageSetup(const TEditorPageSetup& setup);
// The system's printer setup dialog for the shared printer.
void RunPrinterSetup(QWidget* parent);
// Print Preview: wrapping as the document wraps; opens a preview window (not modal).
void RunPrintPreviewCommand(QPlainTextEdit* editor, const QString& path, RegIniFile& ini);

}  // namespace scrivona
