// Lexaro's file associations on a temporary XDG folder: what xdg-mime
// answers after associating and removing, and another application's
// associations kept as they were.
#include "wordproc/options/MimeAssociations.h"

#include "platform/core/SettingsStore.h"
#include "testing/TempFiles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

using namespace scrivona;
using scrivona::testing::readBytes;
using scrivona::testing::TempFolder;
using scrivona::testing::writeBytes;

namespace {

// Each test runs twice, with the component writing through xdg-mime (true) and writing the files
// directly (false).
class LexaroMimeAssociations : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        data = QString::fromStdString(folder.file("data"));
        config = QString::fromStdString(folder.file("config"));
        // xdg-mime reads these; the component is told them too.
        qputenv("XDG_DATA_HOME", data.toUtf8());
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        // System data stays /usr/share, where installed MIME types live. System config points to a
        // path SetUp never creates, so no system-wide mimeapps.list can change the answers.
        qputenv("XDG_DATA_DIRS", QByteArray("/usr/share"));
        qputenv("XDG_CONFIG_DIRS", folder.file("no-system-config").c_str());
        // Clearing the desktop variables keeps xdg-mime on its generic, desktop-independent path.
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("KDE_FULL_SESSION");
        qunsetenv("GNOME_DESKTOP_SESSION_ID");
        qunsetenv("DESKTOP_SESSION");
        associate.DataHome = data;
        associate.ConfigHome = config;
        associate.PathToApp = QCoreApplication::applicationFilePath();
        associate.UseXdgMime = GetParam();
    }

    // Another program with a desktop entry, so that xdg-mime accepts it as
    // a default.
    void InstallOtherApplication(const std::string& id) {
        // The Exec line and Type=Application give a valid entry under data/applications, where
        // xdg-mime looks for it.
        writeBytes(folder.file("data/applications/" + id),
                   "[Desktop Entry]\nType=Application\nName=Other\nExec=/bin/true %F\n");
    }

    // What GLib programs (GTK file managers) take as the default; empty
    // without gio.
    QString GioDefault(const QString& type) const {
        // An empty answer lets the assertions skip the GLib check on machines without gio.
        if (QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty()) return {};
        QProcess process;
        process.start(QStringLiteral("gio"), {QStringLiteral("mime"), type});
        process.waitForFinished(30000);
        // gio prints the default on its first line after ": "; only the text after that separator
        // is kept.
        const QString firstLine = QString::fromUtf8(process.readAllStandardOutput()).section(u'\n', 0, 0);
        return firstLine.section(QStringLiteral(": "), 1).trimmed();
    }

    std::string MimeApps() const { return readBytes(folder.file("config/mimeapps.list")); }

    // xdg-mime prints the default desktop file id, trimmed here of its newline. A process still
    // running after 30 seconds leaves whatever it has printed.
    QString Query(const QString& type) const {
        QProcess process;
        process.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    // Declaration order matters: the store is opened on a file inside the folder, and the
    // component is built on the store.
    TempFolder folder{"lexaro-mime"};
    SettingsStore store{folder.file("registry.db")};
    TMILAssociate associate{store};
    QString data, config;
};

}  // namespace

TEST_P(LexaroMimeAssociations, AssociatingRtfMakesLexaroTheDefaultAndRemovingUndoesIt) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()) << "xdg-utils is needed";
    // One extension covers two MIME types, and both must then answer with Lexaro's desktop entry.
    associate.Associate(QStringLiteral(".rtf"));
    EXPECT_EQ(Query(QStringLiteral("application/rtf")), QStringLiteral("lexaro.desktop"));
    EXPECT_EQ(Query(QStringLiteral("text/rtf")), QStringLiteral("lexaro.desktop"));
    const QString gio = GioDefault(QStringLiteral("application/rtf"));
    EXPECT_TRUE(gio.isEmpty() || gio == QStringLiteral("lexaro.desktop")) << gio.toStdString();
    EXPECT_EQ(associate.Extensions(), QStringList{QStringLiteral(".rtf")});
    const std::string entry = readBytes(folder.file("data/applications/lexaro.desktop"));
    // The desktop entry runs this test binary with %F, so several files can be passed at once.
    EXPECT_NE(entry.find("Exec=" + QCoreApplication::applicationFilePath().toStdString() + " %F\n"), std::string::npos);
    EXPECT_NE(entry.find("MimeType=application/rtf;text/rtf;\n"), std::string::npos) << entry;

    associate.Unassociate(QStringLiteral(".rtf"));
    // After removal, Lexaro is neither the default nor named anywhere in mimeapps.list.
    EXPECT_NE(Query(QStringLiteral("application/rtf")), QStringLiteral("lexaro.desktop"));
    EXPECT_TRUE(associate.Extensions().isEmpty());
    EXPECT_EQ(MimeApps().find("lexaro"), std::string::npos) << MimeApps();
}

TEST_P(LexaroMimeAssociations, AnotherApplicationsAssociationsAreKept) {
    InstallOtherApplication("other-writer.desktop");
    InstallOtherApplication("other-editor.desktop");
    // A user-written list with a comment, an added association, a two-entry default and an
    // unrelated type.
    const std::string before =
        "# the user's own list\n"
        "[Added Associations]\n"
        "application/rtf=other-writer.desktop;\n"
        "\n"
        "[Default Applications]\n"
        "application/rtf=other-writer.desktop;other-editor.desktop;\n"
        "text/plain=other-editor.desktop\n";
    writeBytes(folder.file("config/mimeapps.list"), before);

    associate.Associate(QStringLiteral(".rtf"));
    EXPECT_EQ(Query(QStringLiteral("application/rtf")), QStringLiteral("lexaro.desktop"));
    EXPECT_EQ(Query(QStringLiteral("text/plain")), QStringLiteral("other-editor.desktop"));
    // The Added Associations group survives the association unchanged.
    EXPECT_NE(MimeApps().find("[Added Associations]\napplication/rtf=other-writer.desktop;\n"), std::string::npos);

    // Removing puts back exactly what the list said before.
    associate.Unassociate(QStringLiteral(".rtf"));
    // With the Lexaro entry gone, the first program in the restored list is the default again.
    EXPECT_EQ(Query(QStringLiteral("application/rtf")), QStringLiteral("other-writer.desktop"));
    const QString gio = GioDefault(QStringLiteral("application/rtf"));
    EXPECT_TRUE(gio.isEmpty() || gio == QStringLiteral("other-writer.desktop")) << gio.toStdString();
    // The file must match the earlier bytes exactly, comment and blank line included.
    EXPECT_EQ(MimeApps(), before);
}

TEST_P(LexaroMimeAssociations, AnAssociationTakenSinceIsLeftAlone) {
    InstallOtherApplication("other-writer.desktop");
    associate.Associate(QStringLiteral(".rtf"));
    // The user then chose another program in the file manager.
    mimeapps::SetDefault(associate.MimeAppsPath(), QStringLiteral("application/rtf"),
                         QStringLiteral("other-writer.desktop;"));
    // One type of the extension still pointing at Lexaro keeps the extension listed.
    EXPECT_EQ(associate.Extensions(), QStringList{QStringLiteral(".rtf")});  // text/rtf is still ours
    associate.Unassociate(QStringLiteral(".rtf"));
    // Removal leaves alone a type the user has since given to another program, and removes only
    // the entry still set to Lexaro.
    EXPECT_EQ(mimeapps::DefaultOf(associate.MimeAppsPath(), QStringLiteral("application/rtf")),
              QStringLiteral("other-writer.desktop;"));
    EXPECT_EQ(mimeapps::DefaultOf(associate.MimeAppsPath(), QStringLiteral("text/rtf")), std::nullopt);
}

TEST_P(LexaroMimeAssociations, AnUnknownExtensionGetsATypeOfItsOwn) {
    associate.Associate(QStringLiteral(".lxq"));
    EXPECT_EQ(mimeapps::DefaultOf(associate.MimeAppsPath(), QStringLiteral("application/x-lxqfile")),
              QStringLiteral("lexaro.desktop") + (GetParam() ? QString() : QStringLiteral(";")));
    // The new type is declared in a MIME package under the data home, with a glob pattern for the
    // extension.
    const std::string package = readBytes(folder.file("data/mime/packages/lexaro-ext-lxq.xml"));
    EXPECT_NE(package.find("type=\"application/x-lxqfile\""), std::string::npos) << package;
    EXPECT_NE(package.find("pattern=\"*.lxq\""), std::string::npos);
    EXPECT_EQ(associate.Extensions(), QStringList{QStringLiteral(".lxq")});

    associate.Unassociate(QStringLiteral(".lxq"));
    // Removing the association also deletes the package file.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder.file("data/mime/packages/lexaro-ext-lxq.xml"))));
    EXPECT_TRUE(associate.Extensions().isEmpty());
}

TEST_P(LexaroMimeAssociations, ExtensionsThatCouldChangeAPatternOrAPathAreRefused) {
    // Each of these is empty after the dot, is a wildcard, holds a path separator or a parent
    // step, or holds a space or quote.
    for (const char* bad : {".", ".*", "./x", ".a b", ".a\"b", "../x"}) {
        EXPECT_THROW(associate.Associate(QString::fromLatin1(bad)), EAssociationError) << bad;
    }
    // A refused extension writes nothing, not even an empty list.
    EXPECT_FALSE(QFileInfo::exists(config + QStringLiteral("/mimeapps.list")));
}

INSTANTIATE_TEST_SUITE_P(ThroughXdgMimeAndDirectly, LexaroMimeAssociations, ::testing::Bool());

TEST(LexaroMimeAppsList, EditsTouchOnlyTheirEntry) {
    TempFolder folder("lexaro-mimeapps");
    const QString path = QString::fromStdString(folder.file("mimeapps.list"));
    // A new file gets the group.
    mimeapps::SetDefault(path, QStringLiteral("text/rtf"), QStringLiteral("lexaro.desktop;"));
    // A missing file is created with the Default Applications header and the one entry.
    EXPECT_EQ(readBytes(path.toStdString()), "[Default Applications]\ntext/rtf=lexaro.desktop;\n");
    // An entry goes after the group's last one, before a following group.
    writeBytes(path.toStdString(), "[Default Applications]\na/b=x.desktop\n\n[Other]\nk=v");
    mimeapps::SetDefault(path, QStringLiteral("text/rtf"), QStringLiteral("lexaro.desktop;"));
    EXPECT_EQ(readBytes(path.toStdString()),
              "[Default Applications]\na/b=x.desktop\ntext/rtf=lexaro.desktop;\n\n[Other]\nk=v\n");
    EXPECT_EQ(mimeapps::DefaultOf(path, QStringLiteral("a/b")), QStringLiteral("x.desktop"));
    // DefaultOf reads only the Default Applications group, so a key under another group is not
    // found.
    EXPECT_EQ(mimeapps::DefaultOf(path, QStringLiteral("k")), std::nullopt);  // another group
    mimeapps::SetDefault(path, QStringLiteral("text/rtf"), std::nullopt);
    // Removing a key that is absent changes nothing.
    mimeapps::SetDefault(path, QStringLiteral("not/there"), std::nullopt);
    EXPECT_EQ(readBytes(path.toStdString()), "[Default Applications]\na/b=x.desktop\n\n[Other]\nk=v\n");
}

TEST(LexaroMimeAppsList, ALinkedListKeepsItsLink) {
    TempFolder folder("lexaro-mimeapps");
    const std::string target = folder.file("dotfiles/mimeapps.list");
    writeBytes(target, "[Default Applications]\n");
    const QString link = QString::fromStdString(folder.file("mimeapps.list"));
    // A mimeapps.list that is a symbolic link, as kept in a dotfiles folder.
    ASSERT_TRUE(QFile::link(QString::fromStdString(target), link));
    mimeapps::SetDefault(link, QStringLiteral("text/rtf"), QStringLiteral("lexaro.desktop;"));
    // The write goes through the link to its target and leaves the link in place.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(target), "[Default Applications]\ntext/rtf=lexaro.desktop;\n");
}

int main(int argc, char** argv) {
    // A QCoreApplication must exist before applicationFilePath, used in SetUp, can answer.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
