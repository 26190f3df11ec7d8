/*
 * Maintains the current user's XDG file associations. It writes a hidden desktop entry and edits
 * the "Default Applications" group of mimeapps.list, either directly or through xdg-mime. For an
 * extension that no known MIME type claims, it also writes a shared-mime-info package. The
 * mimeapps helpers parse the list line by line and keep every other line untouched, and every file
 * is replaced through WriteFileSafely. Associate stores each type's earlier default in the
 * SettingsStore before taking the type over. Unassociate reads that value back and restores it
 * only while the type still points at this desktop entry. Both then rewrite the desktop entry so
 * its MimeType= line follows mimeapps.list, and run the update tools with this object's XDG
 * folders.
 */
#include "wordproc/options/MimeAssociations.h"

#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamWriter>

namespace scrivona {

namespace {

// Where the default each MIME type had before Lexaro took it is kept: one
// value per type, empty when the user's list named none.
constexpr const char* kPreviousDefaults = "Software\\Morvane\\Lexaro\\File Associations";
// Compared with whole trimmed lines, so "[Default Applications]" with surrounding spaces still
// matches, but any other spacing inside the brackets does not.
constexpr const char* kDefaultGroup = "[Default Applications]";
// A package file is this prefix plus the extension without its dot, in lower case, plus ".xml";
// for example ".ABC" gives the prefix followed by "abc.xml".
constexpr const char* kCustomPrefix = "lexaro-ext-";

// "a.desktop;b.desktop;" gives "a.desktop"; an empty value gives an empty string. Only the first
// entry decides whether a type counts as ours.
QString FirstEntry(const QString& value) { return value.section(u';', 0, 0).trimmed(); }

// A missing or unreadable file reads as empty, so callers treat it as a list with no groups.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Writes a whole file through a temporary file in its folder and a rename,
// so that a crash leaves the old file or the new one. A symbolic link keeps
// pointing where it did: its target is replaced.
void WriteFileSafely(const QString& path, const QByteArray& bytes) {
    QString target = path;
    const QFileInfo info(path);
    // A dangling link has an empty canonical path, so the link itself is then replaced by a plain
    // file.
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty()) target = info.canonicalFilePath();
    // The folder must exist before QSaveFile can create its temporary file there.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile file(target);
    // A short write or a failed commit throws; the temporary file is never renamed over the
    // target.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EAssociationError(QStringLiteral("Cannot write %1: %2")
                                    .arg(QDir::toNativeSeparators(target), file.errorString())
                                    .toStdString());
}

// The Exec= value for a program path: quoted only when the path holds a
// character the desktop-entry format reserves, with the escapes it asks for.
QString ExecCommand(const QString& program) {
    // Characters that force quoting; '%' is among them, so a path holding a percent sign is always
    // quoted.
    static const QRegularExpression reserved(QStringLiteral("[ \\t\\n\"'\\\\><~|&;$*?#()`=%]"));
    QString quoted = program;
    // '%' starts a field code, so it is doubled whether or not the path ends up quoted;
    // "/opt/50%/run" becomes "\"/opt/50%%/run\"".
    quoted.replace(u'%', QStringLiteral("%%"));
    if (program.contains(reserved)) {
        QString inner;
        for (const QChar c : quoted) {
            // Inside quotes these four characters take a backslash, so a path with a space like
            // "/opt/my app/run" gives "\"/opt/my app/run\" %F".
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') inner += u'\\';
            inner += c;
        }
        // The value itself escapes backslashes once more.
        quoted = u'"' + inner.replace(u'\\', QStringLiteral("\\\\")) + u'"';
    }
    // %F lets the launcher pass any number of selected files.
    return quoted + QStringLiteral(" %F");
}

// Text for a key of a desktop entry: one line, backslashes escaped.
QString EntryText(QString text) {
    // Backslashes are doubled first so the backslash of the "\n" added after them is not doubled
    // again; carriage returns are dropped.
    text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QString());
    return text;
}

}  // namespace

namespace mimeapps {

// Returns the value of the first matching key inside the default group. "type=" yields an empty
// string, not nothing; nothing is returned only when no line matches.
std::optional<QString> DefaultOf(const QString& path, const QString& mimeType) {
    bool inDefaults = false;
    for (const QByteArray& raw : ReadAll(path).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            inDefaults = line == QLatin1String(kDefaultGroup);
            continue;
        }
        // A key needs at least one character before '=', so a line such as "=x" never matches.
        if (!inDefaults || line.startsWith(u'#')) continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && line.left(equals).trimmed() == mimeType) return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

void SetDefault(const QString& path, const QString& mimeType, const std::optional<QString>& value) {
    const QByteArray old = ReadAll(path);
    QList<QByteArray> lines = old.split('\n');
    // Splitting "a\nb\n" gives ["a","b",""], so the empty tail is dropped here and one newline is
    // added back when writing. An empty file gives [""], which becomes an empty list.
    const bool endsWithNewline = old.isEmpty() || old.endsWith('\n');
    if (endsWithNewline) lines.removeLast();
    const QByteArray entry = (mimeType + u'=' + value.value_or(QString())).toUtf8();

    bool inDefaults = false, done = false;
    // Only non-empty lines move groupEnd, so a new entry goes right after the group's last entry
    // and ahead of any blank lines that separate it from the next group.
    qsizetype groupEnd = -1;  // where a new entry goes: after the group's last entry
    // The loop stops at the first match, so later duplicates of the same key are neither changed
    // nor removed; the index shift from removeAt never matters.
    for (qsizetype i = 0; i < lines.size() && !done; ++i) {
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (line.startsWith(u'[')) {
            inDefaults = line == QLatin1String(kDefaultGroup);
            if (inDefaults) groupEnd = i + 1;
            continue;
        }
        if (!inDefaults) continue;
        if (!line.isEmpty()) groupEnd = i + 1;
        const qsizetype equals = line.indexOf(u'=');
        if (line.startsWith(u'#') || equals <= 0 || line.left(equals).trimmed() != mimeType) continue;
        if (value)
            lines[i] = entry;
        else
            lines.removeAt(i);
        done = true;
    }
    if (!done) {
        // Removing an entry the file lacks leaves the file unwritten.
        if (!value) return;  // nothing to remove
        if (groupEnd < 0) {
            // Without a default group one is appended, with a blank line before it when the file's
            // last line has text; the entry then goes at the very end.
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines.append(QByteArray());
            lines.append(kDefaultGroup);
            groupEnd = lines.size();
        }
        lines.insert(groupEnd, entry);
    }
    QByteArray bytes = lines.join('\n');
    // The result ends in exactly one newline; an empty list writes an empty file.
    if (!lines.isEmpty()) bytes += '\n';
    WriteFileSafely(path, bytes);
}

}  // namespace mimeapps

// DataHome and ConfigHome are public, so they can be pointed elsewhere before any other call;
// every path and tool environment below is derived from them.
TMILAssociate::TMILAssociate(SettingsStore& store)
    : DataHome(QString::fromStdString(userDataFolder())),
      ConfigHome(QString::fromStdString(userConfigFolder())),
      store_(store) {}

// KeyName "Ab" gives "ab.desktop"; this id is what mimeapps.list entries are compared against.
QString TMILAssociate::DesktopFileId() const { return KeyName.toLower() + QStringLiteral(".desktop"); }

QString TMILAssociate::DesktopFilePath() const { return DataHome + QStringLiteral("/applications/") + DesktopFileId(); }

QString TMILAssociate::MimeAppsPath() const { return ConfigHome + QStringLiteral("/mimeapps.list"); }

// Counts a type only when this id is the first entry of its default, not merely listed later;
// duplicate keys can yield the same type twice.
QStringList TMILAssociate::OwnMimeTypes() const {
    QStringList types;
    bool inDefaults = false;
    for (const QByteArray& raw : ReadAll(MimeAppsPath()).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            inDefaults = line == QLatin1String(kDefaultGroup);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (inDefaults && equals > 0 && !line.startsWith(u'#') && FirstEntry(line.mid(equals + 1)) == DesktopFileId())
            types.append(line.left(equals).trimmed());
    }
    return types;
}

// MimeType= is rebuilt from mimeapps.list, so this must run after defaults change to list the new
// state.
void TMILAssociate::RegisterFileType() {
    if (PathToApp.isEmpty()) throw EAssociationError("No program to associate the file types with.");
    QStringList types = OwnMimeTypes();
    types.removeDuplicates();
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=") + EntryText(KeyName) + u'\n';
    text += QStringLiteral("Comment=") + EntryText(TypeName) + u'\n';
    text += QStringLiteral("Exec=") + ExecCommand(PathToApp) + u'\n';
    text += QStringLiteral("TryExec=") + EntryText(PathToApp) + u'\n';
    text += QStringLiteral("Icon=") + EntryText(IconPath) + u'\n';
    text += QStringLiteral("Terminal=false\n");
    // The suite's own menu entry shows Lexaro; this one only opens files.
    text += QStringLiteral("NoDisplay=true\n");
    // When no type is ours the key is left out entirely; otherwise the list ends with ';'.
    if (!types.isEmpty()) text += QStringLiteral("MimeType=") + types.join(u';') + QStringLiteral(";\n");
    WriteFileSafely(DesktopFilePath(), text.toUtf8());
}

QString TMILAssociate::CustomPackagePath(const QString& extension) const {
    // mid(1) drops the leading dot, which Associate's pattern guarantees is there.
    return DataHome + QStringLiteral("/mime/packages/") + QLatin1String(kCustomPrefix) + extension.mid(1).toLower() +
           QStringLiteral(".xml");
}

QString TMILAssociate::CustomTypeOf(const QString& extension) const {
    // ".ABC" gives "application/x-abcfile"; Extensions reverses this with its pattern.
    return QStringLiteral("application/x-") + extension.mid(1).toLower() + QStringLiteral("file");
}

QStringList TMILAssociate::MimeTypesOf(const QString& extension) const {
    QStringList types;
    // The custom type counts only while its package file exists, so it disappears once Unassociate
    // deletes the package.
    if (QFileInfo::exists(CustomPackagePath(extension))) types.append(CustomTypeOf(extension));
    const QMimeDatabase database;
    // The database matches on a whole file name, so a dummy base name is prefixed; every match and
    // each of its aliases is added.
    for (const QMimeType& type : database.mimeTypesForFileName(QStringLiteral("file") + extension)) {
        types.append(type.name());
        types.append(type.aliases());
    }
    types.removeDuplicates();
    return types;
}

QStringList TMILAssociate::Extensions() const {
    const QMimeDatabase database;
    QStringList extensions;
    for (const QString& name : OwnMimeTypes()) {
        const QMimeType type = database.mimeTypeForName(name);
        if (type.isValid()) {
            // A known type contributes all its suffixes, so owning one type can list several
            // extensions.
            for (const QString& suffix : type.suffixes()) extensions.append(u'.' + suffix);
        } else {
            // The greedy capture takes everything between "x-" and the final "file", e.g. "abc"
            // from "application/x-abcfile".
            static const QRegularExpression own(QStringLiteral("^application/x-(.+)file$"));
            const QRegularExpressionMatch match = own.match(name);
            if (match.hasMatch() && QFileInfo::exists(CustomPackagePath(u'.' + match.captured(1))))
                extensions.append(u'.' + match.captured(1));
        }
    }
    extensions.removeDuplicates();
    extensions.sort(Qt::CaseInsensitive);
    return extensions;
}

void TMILAssociate::RunTool(const QString& program, const QStringList& arguments, bool required) const {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        // A missing tool throws only when required; optional tools are skipped silently.
        if (required) throw EAssociationError(QStringLiteral("%1 is not installed.").arg(program).toStdString());
        return;
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tools see this object's folders, so they act on the same files that the rest of the
    // class reads and writes.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), DataHome);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigHome);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(path, arguments);
    // Waits at most 30 seconds; for an optional tool a timeout or non-zero exit is ignored.
    const bool finished = process.waitForFinished(30000);
    if (required && (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0))
        throw EAssociationError(QStringLiteral("%1 failed: %2")
                                    .arg(program, QString::fromLocal8Bit(process.readAll()).trimmed())
                                    .toStdString());
}

void TMILAssociate::SetOurDefault(const QStringList& mimeTypes) {
    if (UseXdgMime && !QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()) {
        // One call covers all types, as "xdg-mime default <id> type1 type2 …".
        RunTool(QStringLiteral("xdg-mime"), QStringList{QStringLiteral("default"), DesktopFileId()} + mimeTypes, true);
        return;
    }
    // The direct edit writes "<id>;", which has the same first entry as xdg-mime's result.
    for (const QString& type : mimeTypes) mimeapps::SetDefault(MimeAppsPath(), type, DesktopFileId() + u';');
}

void TMILAssociate::Notify() const {
    // Optional: refreshes the desktop's cache for the applications folder if the tool exists.
    RunTool(QStringLiteral("update-desktop-database"),
            {QStringLiteral("-q"), DataHome + QStringLiteral("/applications")}, false);
}

void TMILAssociate::Associate(const QString& extension) {
    // Only letters, digits and a few marks: the extension becomes a glob
    // pattern and part of a MIME type's name.
    static const QRegularExpression valid(QStringLiteral("^\\.[A-Za-z0-9][A-Za-z0-9_+.-]*$"));
    // ".rtf" and ".tar.gz" pass; "rtf", "." and ".a b" are rejected before anything is written.
    if (!valid.match(extension).hasMatch())
        throw EAssociationError(QStringLiteral("\"%1\" is not a file extension Lexaro can be associated with.")
                                    .arg(extension)
                                    .toStdString());
    // Writes the entry before any default names it, so the desktop file already exists when the
    // defaults point at it.
    RegisterFileType();
    QStringList types = MimeTypesOf(extension);
    // No known type claims the extension, so a custom type with a single glob is registered and
    // then used as the only type.
    if (types.isEmpty()) {
        // A type of its own, described as Lexaro's documents.
        QByteArray xml;
        QXmlStreamWriter writer(&xml);
        writer.setAutoFormatting(true);
        writer.writeStartDocument();
        writer.writeStartElement(QStringLiteral("mime-info"));
        writer.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
        writer.writeStartElement(QStringLiteral("mime-type"));
        writer.writeAttribute(QStringLiteral("type"), CustomTypeOf(extension));
        writer.writeTextElement(QStringLiteral("comment"), TypeName);
        writer.writeEmptyElement(QStringLiteral("glob"));
        // The glob is lower-cased, e.g. "*.abc" for ".ABC".
        writer.writeAttribute(QStringLiteral("pattern"), u'*' + extension.toLower());
        writer.writeEndElement();
        writer.writeEndElement();
        writer.writeEndDocument();
        WriteFileSafely(CustomPackagePath(extension), xml);
        RunTool(QStringLiteral("update-mime-database"), {DataHome + QStringLiteral("/mime")}, false);
        types = {CustomTypeOf(extension)};
    }
    const auto cu = RegRoot::CurrentUser;
    for (const QString& type : types) {
        const std::optional<QString> before = mimeapps::DefaultOf(MimeAppsPath(), type);
        // Skipping types that are already ours keeps a repeated Associate from overwriting the
        // saved earlier default with our own id.
        if (before && FirstEntry(*before) == DesktopFileId()) continue;  // already ours
        // An empty string stands for "no earlier default". A failed write throws before any
        // default has been changed.
        if (!store_.writeString(cu, kPreviousDefaults, type.toStdString(), before.value_or(QString()).toStdString()))
            throw EAssociationError("The previous association could not be kept in the settings.");
    }
    // The second RegisterFileType picks up the newly owned types in MimeType=.
    SetOurDefault(types);
    RegisterFileType();
    Notify();
}

void TMILAssociate::Unassociate(const QString& extension) {
    const auto cu = RegRoot::CurrentUser;
    for (const QString& type : MimeTypesOf(extension)) {
        const std::optional<QString> now = mimeapps::DefaultOf(MimeAppsPath(), type);
        const std::optional<std::string> before = store_.readString(cu, kPreviousDefaults, type.toStdString());
        // A type another program has taken since is left as it is.
        if (now && FirstEntry(*now) == DesktopFileId()) {
            std::optional<QString> restored;
            // A missing or empty saved value restores nothing, and SetDefault then removes the
            // entry.
            if (before && !before->empty()) restored = QString::fromStdString(*before);
            mimeapps::SetDefault(MimeAppsPath(), type, restored);
        }
        store_.deleteValue(cu, kPreviousDefaults, type.toStdString());
    }
    const QString package = CustomPackagePath(extension);
    // The package exists only for custom types; removing it drops the type from MimeTypesOf and
    // Extensions.
    if (QFileInfo::exists(package)) {
        if (!QFile::remove(package))
            throw EAssociationError(QStringLiteral("Cannot remove %1.").arg(package).toStdString());
        RunTool(QStringLiteral("update-mime-database"), {DataHome + QStringLiteral("/mime")}, false);
    }
    // The entry is rewritten only if it exists, so unassociating never creates one.
    if (QFileInfo::exists(DesktopFilePath())) RegisterFileType();
    Notify();
}

}  // namespace scrivona
