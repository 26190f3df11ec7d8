// Penwick, the suite's plain-text editor.
#include "editor/app/CommandLineItem.h"
#include "editor/app/PenwickWindow.h"
#include "platform/core/ProgramInfo.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/SingleInstance.h"
#include "platform/gui/TerminationSignals.h"
#include "shared/ErrorReport.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"
#include "shared/Suite.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <iostream>

namespace {

// File names made absolute against this process's folder, so that the
// running Penwick, started elsewhere, finds them; switches stay as they are.
QStringList absoluteItems(const QStringList& items) {
    QStringList out;
    for (const QString& item : items) {
        // ClassifyItem decides whether an item is a file name or a switch, so only file names are
        // rewritten and a switch such as "-M80" passes through as typed.
        const bool file = scrivona::ClassifyItem(item.toStdString()).Kind == scrivona::TItemKind::File;
        // "untitled" asks for a new document, so it is kept as is. Any other file name is resolved
        // against the current folder and cleaned: run from /home/u/src, "../notes.txt" becomes
        // /home/u/src/../notes.txt, then /home/u/notes.txt.
        out << (file && item != QLatin1String("untitled") ? QDir::cleanPath(QFileInfo(item).absoluteFilePath()) : item);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace scrivona;
    // The entry clock is started before any other work, so whatever TfrmPenwick later reads from
    // it counts from program entry.
    TfrmPenwick::EntryClock().start();
    // When answerProgramInfo returns a status, the process exits with it before any application
    // object or window exists. An empty result lets start-up go on.
    if (const auto status =
            answerProgramInfo(argc, argv,
                              {kPenwickFile, "A plain-text editor with syntax highlighting, documents on tabs.",
                               "Each ITEM is a file to open, \"untitled\" for a new document, or a switch\n"
                               "(letters in any case; a switch whose number does not parse does nothing):\n"
                               "  -S         open the system files (/etc/fstab, /etc/hosts, /etc/profile,\n"
                               "             /etc/environment) where they exist\n"
                               "  -AS        auto-save mode: closing a modified document saves it unasked\n"
                               "  -M<n>      right margin at column n\n"
                               "  -MAXL<n>   typing stops once the text holds n characters\n"
                               "  -MAXW<n>, -MINW<n>, -MAXH<n>, -MINH<n>\n"
                               "             the window's largest and smallest width and height, pixels\n"
                               "  -X<n>, -Y<n>  the window's left and top\n"
                               "  -JUMP<n>   the caret goes to line n\n"
                               "Started while Penwick already runs, penwick hands every item to the running\n"
                               "one, which opens them and comes to the front, and exits; \"Allow Multiple\n"
                               "Editors\" in the Options menu starts a window of its own each time.\n"
                               "Files are read as UTF-8, or as Windows-1252 when they are not valid UTF-8,\n"
                               "and written back with the encoding and line breaks they were read with.\n",
                               "[OPTION | ITEM]..."},
                              std::cout))
        return *status;

    TScrivonaApplication app(argc, argv, TfrmPenwick::kTitle);
    QApplication::setApplicationName(QStringLiteral("Penwick"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.scrivona.Penwick"));

    SettingsStore& store = SettingsStore::user();
    // mid(1) drops the program's own name. The items are made absolute here, before any hand-over,
    // because a running Penwick resolves names against its own folder, not this one.
    const QStringList items = absoluteItems(QApplication::arguments().mid(1));
    gui::TSingleInstance instance(QString::fromLatin1(kPenwickFile));
    // The option is read from the editor's settings before any window is built. While it is false,
    // handOverOrListen either passes the items to a Penwick that is already running, in which case
    // this process exits at once with 0, or starts listening for later launches.
    const bool multiple = RegIniFile(store, TfrmPenwick::kRegistryKey).readBool("Options", "MultipleInstance", false);
    if (!multiple && instance.handOverOrListen(items)) return 0;

    TSuiteServices services(store);
    TfrmPenwick frmPenwick(store, items);
    // A queued connection makes handed-over items open from the window's event loop, after the
    // signal's emitter has returned, rather than inside it.
    QObject::connect(
        &instance, &gui::TSingleInstance::started, &frmPenwick,
        [&frmPenwick](const QStringList& handed) { frmPenwick.HandOver(handed); }, Qt::QueuedConnection);
    // A termination signal closes the window, so the same close path runs as when the user closes
    // it.
    gui::handleTerminationSignals(&frmPenwick, [&frmPenwick](int) { frmPenwick.close(); });
    frmPenwick.show();
    // Start runs on the first turn of the event loop, after the window has been shown and app.exec
    // has begun.
    QTimer::singleShot(0, &frmPenwick, Guarded([&frmPenwick] { frmPenwick.Start(); }));
    return app.exec();
}
