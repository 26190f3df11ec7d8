/*
 * Locates the program folder and the files the programs expect there, checks the dictionaries
 * listed in the user's settings, starts sibling programs, and opens web addresses and help pages.
 * One process-wide override, set by OverrideAppDir, replaces both the program folder AppDir
 * reports and the executable folder FindProgramFile searches. Lookups use findFileNoCase followed
 * by fileExists, so a folder with a matching name is not taken as a file. Help topics are stored
 * on widgets as indexes into kHelpTopics and found again by walking up the parents. Failures throw
 * the suite's exception types, except where a function answers false.
 */
#include "AppFiles.h"

#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/X11Desktop.h"
#include "shared/ErrorReport.h"
#include "shared/HelpTopics.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <stdexcept>

namespace scrivona {

namespace {

// A function-local static, so it exists before any caller; no value means no override.
std::optional<std::string>& appDirOverride() {
    static std::optional<std::string> folder;
    return folder;
}

// A whole decimal number, as the registry-as-ini style stores numbers.
std::optional<long long> parseInteger(const std::string& text) {
    long long value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first < last && *first == ' ') ++first;
    // Only leading spaces are skipped: " 42" gives 42, while "42 ", "+5", "" and anything beyond
    // long long give nothing.
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

// An integer value stored either as a number or as a decimal string.
std::optional<long long> readInteger(const SettingsStore& store, const std::string& key, const std::string& name) {
    // A DWORD goes through int32_t, so 0xFFFFFFFF reads as -1; the string form is tried only when
    // no DWORD is stored.
    if (auto n = store.readDWord(RegRoot::CurrentUser, key, name)) return static_cast<std::int32_t>(*n);
    if (auto s = store.readString(RegRoot::CurrentUser, key, name)) return parseInteger(*s);
    return std::nullopt;
}

}  // namespace

std::string AppDir() {
    std::string dir = appDirOverride() ? *appDirOverride() : programFolder();
    // Adds the slash only when missing, so "a/b" and "a/b/" both give "a/b/".
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string AppDirFile(const std::string& name) { return AppDir() + name; }

void OverrideAppDir(const std::optional<std::string>& folder) { appDirOverride() = folder; }

std::optional<std::string> FindAppDirFile(const std::string& name) {
    auto path = findFileNoCase(AppDir(), name);
    if (path && !fileExists(*path)) return std::nullopt;  // a folder of that name is no file
    return path;
}

void CheckAppDirFile(const std::string& name) {
    if (!FindAppDirFile(name)) throw EFileNotFoundAppDir(name);
}

void CheckMainDictionaryFiles(SettingsStore& store, const std::string& key) {
    // The key is created first; without "_Main_count" no dictionary is listed and nothing is
    // checked.
    store.createKey(RegRoot::CurrentUser, key);
    if (!store.valueExists(RegRoot::CurrentUser, key, "_Main_count")) return;
    // A list as the spelling configuration stores it: "<name>_count" and
    // the items "<name>_0", "<name>_1", ...
    const auto list = [&](const std::string& name) {
        std::vector<std::string> items;
        // A missing or unparsable count reads as 0 and a negative one lists nothing; a missing
        // item reads as an empty string.
        const long long count = readInteger(store, key, name + "_count").value_or(0);
        for (long long i = 0; i < count; ++i)
            items.push_back(
                store.readString(RegRoot::CurrentUser, key, name + "_" + std::to_string(i)).value_or(std::string()));
        return items;
    };
    // The folders the spelling engine looks in: the program folder, the
    // user's data folder, and the extra folders of the configuration.
    std::vector<std::string> folders{AppDir()};
    for (const std::string& folder : dataFolders()) folders.push_back(folder);
    for (const std::string& folder : list("_NewPaths"))
        if (!folder.empty()) folders.push_back(folder);
    const auto found = [&](const std::string& name) {
        // A name containing '/' is checked as a path on its own; any other is searched in the
        // folders in order.
        if (name.find('/') != std::string::npos) return fileExists(name);
        for (const std::string& folder : folders)
            if (const auto path = findFileNoCase(folder, name); path && fileExists(*path)) return true;
        return false;
    };
    for (const std::string& name : list("_Main"))
        if (!found(name)) throw EFileNotFoundAppDir(name);
}

void EnsureMainDictionaryFiles(const std::string& key) {
    static bool checked = false;
    if (checked) return;
    CheckMainDictionaryFiles(SettingsStore::user(), key);
    checked = true;
}

std::optional<std::string> FindProgramFile(const std::string& name) {
    // Searches the executable's folder, not AppDir, unless overridden; the override is used
    // without a slash added.
    auto path = findFileNoCase(appDirOverride() ? *appDirOverride() : executableFolder(), name);
    if (path && !fileExists(*path)) return std::nullopt;
    return path;
}

bool ExecuteAppDirFile(const std::string& name) {
    const auto path = FindProgramFile(name);
    if (!path) return false;
    return QProcess::startDetached(QString::fromStdString(*path), {});
}

void StartEditorProgram(const std::string& name) {
    // Looked up first to tell a missing file from one that will not start.
    if (!FindProgramFile(name)) throw EFileNotFoundAppDir(name);
    if (!ExecuteAppDirFile(name)) throw EEditorError();
}

void OpenWebAddress(const QString& address) {
    if (!QDesktopServices::openUrl(QUrl(address))) throw EBrowserError();
}

void ShowHelp(const QString& name, int context) {
    const std::string page = name.toStdString() + ".html";
    // Both the "help" folder and the page match whatever their case: ShowHelp("index", 5) opens
    // index.html at "#ctx5", and a miss reports "help/index.html". ShowHelpPage's answer is
    // dropped.
    const auto folder = findFileNoCase(AppDir(), "help");
    const auto path = folder ? findFileNoCase(*folder, page) : std::nullopt;
    if (!path || !fileExists(*path)) throw EFileNotFoundAppDir("help/" + page);
    ShowHelpPage(QString::fromStdString(*path), context);
}

void ShowHelp(const THelpTopic& topic) { ShowHelp(QString::fromLatin1(topic.Page), topic.Context); }

namespace {
// A widget's help topic: its place in kHelpTopics, whose entries live as
// long as the program (a topic's page is a pointer).
constexpr const char* kHelpTopicProperty = "scrivonaHelpTopic";
}  // namespace

void SetHelpTopic(QWidget* widget, const THelpTopic& topic) {
    // Matches on context and page text, not on pointers, and stores the topic's index.
    for (std::size_t i = 0; i < std::size(kHelpTopics); ++i)
        if (kHelpTopics[i].Context == topic.Context && std::strcmp(kHelpTopics[i].Page, topic.Page) == 0) {
            widget->setProperty(kHelpTopicProperty, static_cast<int>(i));
            return;
        }
    throw std::logic_error("help topic not in the list of topics");
}

std::optional<THelpTopic> HelpTopicOf(const QWidget* widget, const QWidget* outermost) {
    // Stops after checking outermost, or at the top-level widget when it is null; a missing or
    // out-of-range index is passed over.
    for (const QWidget* w = widget; w; w = w == outermost ? nullptr : w->parentWidget()) {
        bool ok = false;
        const int index = w->property(kHelpTopicProperty).toInt(&ok);
        if (ok && index >= 0 && static_cast<std::size_t>(index) < std::size(kHelpTopics)) return kHelpTopics[index];
    }
    return std::nullopt;
}

namespace {
// The translation context of the help texts.
struct HelpPages {
    Q_DECLARE_TR_FUNCTIONS(HelpPages)
};
}  // namespace

bool ShowHelpPage(const QString& path, int context) {
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    url.setFragment(QStringLiteral("ctx%1").arg(context));
    if (QDesktopServices::openUrl(url)) return true;
    const QString text = HelpPages::tr(
                             "No web browser could be started to show the help.\n\n"
                             "To read it, open this page in a web browser:\n%1")
                             .arg(url.toString());
    // Without a QApplication no box can be shown, so the text goes to stderr.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return false;
    }
    QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
    // The address can be selected and copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setWindowModality(Qt::ApplicationModal);
    // Queued with zero delay so it runs after exec has started the event loop and the box is
    // shown.
    QTimer::singleShot(0, &box, [&box] { gui::forceForegroundWindow(&box); });
    box.exec();
    return false;
}

QString VersionText(int major, int minor, int release) {
    // (2, 1, 0) gives "2.1"; (2, 1, 3) gives "2.1.3".
    if (release != 0) return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(release);
    return QStringLiteral("%1.%2").arg(major).arg(minor);
}

QString VersionText() {
    // Missing or non-numeric parts count as 0: "3.2" becomes (3, 2, 0), shown as "3.2".
    const QStringList parts = QStringLiteral(SCRIVONA_VERSION).split(u'.');
    auto part = [&](int i) { return i < parts.size() ? parts[i].toInt() : 0; };
    return VersionText(part(0), part(1), part(2));
}

}  // namespace scrivona
