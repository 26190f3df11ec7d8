// The program folder and the files the programs expect in it, starting the
// suite's other programs and opening web addresses and help pages.
#pragma once

#include <QString>

class QWidget;

#include <optional>
#include <string>

namespace scrivona {

class SettingsStore;
struct THelpTopic;

// The program folder (the folder of the running executable) with a trailing "/".
std::string AppDir();
// The program folder followed by `name`.
std::string AppDirFile(const std::string& name);
// Makes AppDir() answer `folder` instead (tests run the programs' code from
// the test folder); std::nullopt restores the program folder.
void OverrideAppDir(const std::optional<std::string>& folder);

// The path of `name` in the program folder, found whatever the case of the
// name on disk, or nothing.
std::optional<std::string> FindAppDirFile(const std::string& name);
// Throws EFileNotFoundAppDir(name) unless `name` is a file in the program folder.
void CheckAppDirFile(const std::string& name);

// Checks that every main dictionary listed under `key` of the current user
// ("_Main_count" and the names "_Main_0", "_Main_1", ...) is a file in one
// of the folders the spelling engine looks in (the program folder, the
// user's data folder, the extra folders listed as "_NewPaths"); throws
// EFileNotFoundAppDir for the first that is not. The key is created when
// missing.
void CheckMainDictionaryFiles(SettingsStore& store, const std::string& key);
// CheckMainDictionaryFiles on the user's store, once per process: after one
// check that found every file, later calls return at once. A failed check is
// repeated at the next call, so a missing dictionary is reported every time.
void EnsureMainDictionaryFiles(const std::string& key);

// The path of the suite's program `name` (a file beside the running
// program, found whatever its case), or nothing. Installed, the programs lie
// in PREFIX/bin, apart from the program folder; OverrideAppDir moves both.
std::optional<std::string> FindProgramFile(const std::string& name);

// Starts a program of the suite detached, with no arguments. The programs
// lie beside the running one (executableFolder(), or the folder given to
// OverrideAppDir), which installed is not the program folder.
// Answers false when it is missing or cannot be started.
bool ExecuteAppDirFile(const std::string& name);
// Starts Penwick or Lexaro: EFileNotFoundAppDir when the file is missing,
// EEditorError when it cannot be started.
void StartEditorProgram(const std::string& name);

// Opens `address` with the desktop's browser; EBrowserError when it cannot.
void OpenWebAddress(const QString& address);

// Opens the help page "help/<name>.html" of the program folder in the
// browser at the topic `context` (ShowHelpPage); EFileNotFoundAppDir when
// the page is missing.
void ShowHelp(const QString& name, int context);
void ShowHelp(const THelpTopic& topic);
// Gives `widget`, and the controls inside it without a topic of their own,
// the help topic F1 opens there. The topic must be one of help::'s.
void SetHelpTopic(QWidget* widget, const THelpTopic& topic);
// The topic of `widget` or of the nearest widget around it that has one,
// looking no further out than `outermost`; nothing when none has.
std::optional<THelpTopic> HelpTopicOf(const QWidget* widget, const QWidget* outermost = nullptr);
// Opens the help file `path` in the browser at the anchor "ctx<context>".
// When no browser can be started, a message box gives the page's address,
// so the user can open it by hand. Answers whether the browser started.
bool ShowHelpPage(const QString& path, int context);

// The version for the About box: "major.minor", or "major.minor.release"
// when the release is not 0.
QString VersionText(int major, int minor, int release);
// The version of this build.
QString VersionText();

}  // namespace scrivona
