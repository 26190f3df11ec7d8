// The file types that open Lexaro from the desktop, as the XDG desktop keeps
// them for the current user: the desktop entry "lexaro.desktop" in
// $XDG_DATA_HOME/applications and the default application of each MIME type
// in $XDG_CONFIG_HOME/mimeapps.list (group "Default Applications").
//
// Associating an extension makes Lexaro the default for every MIME type the
// extension names (with the type's aliases: text/rtf beside application/rtf)
// and remembers what the user's list said before; removing the association
// puts that back, and leaves alone a type whose default someone else has
// changed since. An extension no MIME type knows gets a type of its own
// ("application/x-abcfile" for ".abc") in $XDG_DATA_HOME/mime/packages.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace scrivona {

class SettingsStore;

class EAssociationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The "Default Applications" entries of a mimeapps.list file. Changes keep
// every other line of the file as it was and replace the file atomically.
namespace mimeapps {
// The value for `mimeType` ("a.desktop;b.desktop;"), nothing without one.
std::optional<QString> DefaultOf(const QString& path, const QString& mimeType);
// Sets the value, or removes the entry when `value` is empty. Throws
// EAssociationError when the file cannot be written.
void SetDefault(const QString& path, const QString& mimeType, const std::optional<QString>& value);
}  // namespace mimeapps

class TMILAssociate {
public:
    explicit TMILAssociate(SettingsStore& store);

    // The desktop entry is KeyName in lower case + ".desktop"; TypeName its
    // comment; PathToApp the program it runs; IconPath its icon (a name of
    // the icon theme or a file).
    QString KeyName = QStringLiteral("Lexaro");
    QString TypeName = QStringLiteral("Lexaro (Scrivona)");
    QString PathToApp;
    QString IconPath = QStringLiteral("scrivona");
    // The XDG folders; from the environment by default.
    QString DataHome;
    QString ConfigHome;
    // Set the defaults through xdg-mime when it is installed (otherwise, and
    // when this is off, the list is edited directly).
    bool UseXdgMime = true;

    QString DesktopFileId() const;
    QString DesktopFilePath() const;
    QString MimeAppsPath() const;

    // Writes the desktop entry (MimeType= lists the types now associated).
    void RegisterFileType();
    // The extensions (".rtf") of the types whose default is Lexaro, sorted.
    QStringList Extensions() const;
    // The MIME types an extension names (with their aliases).
    QStringList MimeTypesOf(const QString& extension) const;
    // Both throw EAssociationError with a message for the user.
    void Associate(const QString& extension);
    void Unassociate(const QString& extension);

private:
    QStringList OwnMimeTypes() const;
    QString CustomTypeOf(const QString& extension) const;
    QString CustomPackagePath(const QString& extension) const;
    void SetOurDefault(const QStringList& mimeTypes);
    void RunTool(const QString& program, const QStringList& arguments, bool required) const;
    void Notify() const;

    SettingsStore& store_;
};

}  // namespace scrivona
