#include "AutoRun.h"

#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSaveFile>

namespace scrivona {

namespace {

// Escapes a desktop entry string value: backslashes and line breaks.
std::string escapeValue(const std::string& value) {
    std::string out;
    for (char c : value) {
        if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out;
}

bool hasControlCharacter(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

// The [Desktop Entry] value of `key` in the file, if any.
std::optional<QString> entryValue(const QString& path, const QString& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && line.left(eq).trimmed() == key) return line.mid(eq + 1).trimmed();
    }
    return std::nullopt;
}

}  // namespace

std::string StartupShortcutPath(const std::string& name) {
    return userConfigFolder() + "/autostart/" + name + ".desktop";
}

std::optional<std::string> DesktopExecValue(const std::string& path) {
    if (path.empty() || hasControlCharacter(path)) return std::nullopt;
    // Inside double quotes the characters " ` $ \ take a backslash; a "%"
    // would start a field code and is doubled. The result is then a string
    // value, whose own escaping doubles every backslash once more.
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    return escapeValue(quoted);
}

bool WriteStartupShortcut(const std::string& name, const std::string& target) {
    const auto exec = DesktopExecValue(target);
    if (!exec) return false;
    const std::string path = StartupShortcutPath(name);
    if (!QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath())) return false;

    // The icon painted beside the programs when there is one, else the theme's.
    const std::string folder = target.substr(0, target.rfind('/') + 1);
    std::string icon = "scrivona";
    if (const auto png = findFileNoCase(folder, "scrivona.png"); png && !hasControlCharacter(*png))
        icon = escapeValue(*png);

    std::string text =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=" +
        std::string(kAutoRunName) +
        "\n"
        "Comment=Spelling, thesaurus and definitions in every application\n"
        "Exec=" +
        *exec +
        "\n"
        "Icon=" +
        icon +
        "\n"
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n";
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

void CreateStartupShortcut(const std::string& name, const std::string& target) {
    if (WriteStartupShortcut(name, target)) return;
    QMessageBox::warning(nullptr, QGuiApplication::applicationDisplayName(),
                         QCoreApplication::translate("AutoRun", "could not save the shortcut"));
}

bool DeleteStartupShortcut(const std::string& name) {
    QFile file(QString::fromStdString(StartupShortcutPath(name)));
    return !file.exists() || file.remove();
}

bool IsAutoRunEnabled(SettingsStore& store, const std::string& executable) {
    for (RegRoot root : {RegRoot::LocalMachine, RegRoot::CurrentUser}) {
        if (!store.valueExists(root, kRunKey, kLegacyAutoRunValue)) continue;
        // A root this program may not write keeps its value and gets no
        // entry, so that switching auto-run off keeps working.
        if (store.deleteValue(root, kRunKey, kLegacyAutoRunValue)) CreateStartupShortcut(kAutoRunName, executable);
    }
    const QString path = QString::fromStdString(StartupShortcutPath(kAutoRunName));
    if (!QFileInfo(path).isFile()) return false;
    if (entryValue(path, QStringLiteral("Hidden")).value_or(QString()) == QLatin1String("true")) return false;
    if (entryValue(path, QStringLiteral("X-GNOME-Autostart-enabled")).value_or(QString()) == QLatin1String("false"))
        return false;
    return true;
}

}  // namespace scrivona
