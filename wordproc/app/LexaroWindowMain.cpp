/*
 * Starts the window-mode program. It makes the command line's file names absolute and, when only
 * one instance is allowed, hands them to a window already running and ends. Otherwise it warns
 * about a damaged settings file, builds the services and the main window, places and shows the
 * window, opens the files and runs the event loop. The hand-over and termination handlers capture
 * the stack window by reference, so they act on the window that exec runs.
 */
#include "wordproc/app/LexaroWindowMain.h"

#include "platform/core/SettingsStore.h"
#include "platform/gui/SingleInstance.h"
#include "platform/gui/SuiteIcon.h"
#include "platform/gui/TerminationSignals.h"
#include "shared/ErrorReport.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"
#include "shared/Suite.h"
#include "wordproc/app/EditorClass.h"
#include "wordproc/app/LexaroWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace scrivona {

// Example: with folder "/home/u", the arguments {"-x", "a.rtf", "--", "-b.rtf", "../d/./f.rtf"}
// give {"/home/u/a.rtf", "/home/u/-b.rtf", "/home/d/f.rtf"}; cleanPath drops the "." and ".."
// parts.
QStringList AbsoluteFileArguments(const QStringList& arguments, const QString& folder) {
    QStringList files;
    bool optionsEnd = false;
    for (const QString& argument : arguments) {
        // Only the first "--" ends the options; a later "--" is kept as a file name.
        if (!optionsEnd && argument == QStringLiteral("--")) {
            optionsEnd = true;
            continue;
        }
        if (!optionsEnd && argument.startsWith(u'-')) continue;
        // absoluteFilePath leaves an already absolute argument as it is, apart from the cleaning.
        files << QDir::cleanPath(QDir(folder).absoluteFilePath(argument));
    }
    return files;
}

}  // namespace scrivona

int runLexaroWindow(int argc, char** argv) {
    using namespace scrivona;
    TScrivonaApplication app(argc, argv, QStringLiteral("Lexaro (Scrivona)"));
    QApplication::setApplicationName(QStringLiteral("Lexaro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.scrivona.Lexaro"));
    QApplication::setWindowIcon(gui::suiteIcon());
    // mid(1) leaves out the program's own name.
    const QStringList files = AbsoluteFileArguments(QApplication::arguments().mid(1), QDir::currentPath());

    SettingsStore& store = SettingsStore::user();
    // One window per user unless several are allowed: the files go to it.
    gui::TSingleInstance instance(QString::fromLatin1(kLexaroFile));
    // The hand-over comes before the settings warning and the window, so a start that passes its
    // files on shows nothing and returns 0. With MultipleInstance read as set, the instance is
    // neither asked nor made to listen.
    if (!ReadMultipleInstance(store) && instance.handOverOrListen(files)) return 0;

    // The window does not exist yet, so the warning has no parent.
    if (const auto& damaged = store.damagedCopy())
        QMessageBox::warning(nullptr, QGuiApplication::applicationDisplayName(),
                             QCoreApplication::translate("Lexaro",
                                                         "The settings file was damaged. It has been kept as\n%1\n"
                                                         "and Lexaro starts with its default settings.")
                                 .arg(QString::fromStdString(*damaged)));

    // Declared before the window, the services are destroyed after it.
    TSuiteServices services(store, TSuiteServices::Thesaurus | TSuiteServices::Definitions);
    TfrmLexaro window(store);
    QObject::connect(&instance, &gui::TSingleInstance::started, &window,
                     [&window](const QStringList& arguments) { window.HandleStartArguments(arguments); });
    // A signal (the session ending, kill) closes the window as the user
    // would: modified documents are offered for saving, the settings kept.
    gui::handleTerminationSignals(&window, [&window](int) { window.close(); });
    // Without a stored place the window keeps its default geometry; State 2 then shows it
    // maximized over that place.
    if (window.Settings.HasPlace)
        window.setGeometry(window.Settings.Left, window.Settings.Top, window.Settings.Width, window.Settings.Height);
    if (window.Settings.State == 2)
        window.showMaximized();
    else
        window.show();
    // Each file is opened on its own, so an exception from one is reported and the files after it
    // are still opened.
    for (const QString& file : files) {
        try {
            window.OpenFile(file);
        } catch (...) {
            ReportCurrentException();
        }
    }
    // Without files, and when none could be opened, the window starts with
    // a new document; a missing file still shows its error first.
    if (files.isEmpty()) window.NewDocument();
    return app.exec();
}
