// Helpers for the GUI tests: waiting for a condition while serving events,
// and answering the modal boxes a test provokes.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

namespace scrivona::testing {

// The QApplication of a test program that makes its own (one without a main
// of its own), made at the first call: `program` is its argv[0]. It lives as
// long as the process.
inline void ensureApplication(const char* program) {
    if (QApplication::instance()) return;
    static std::string arg0 = program;
    static char* argv[] = {arg0.data(), nullptr};
    static int argc = 1;
    new QApplication(argc, argv);
}

// Serves events until `done` holds or `ms` have passed; answers whether it held.
inline bool waitFor(const std::function<bool()>& done, int ms = 5000) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(10);
    }
    return true;
}

// Watches for modal windows while a test runs: each one that appears is
// recorded (title and, for message boxes, the text) and closed. Lets a test
// call code that runs a modal loop.
class ModalCloser {
public:
    struct Seen {
        QString title;
        QString text;
        QString className;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };

    ModalCloser() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    // Called with each modal window before it is closed.
    std::function<void(QWidget*)> inspect;
    QList<Seen> seen;

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        Seen s;
        s.title = modal->windowTitle();
        s.className = QString::fromLatin1(modal->metaObject()->className());
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            s.text = box->text();
            s.icon = box->icon();
        }
        seen << s;
        if (inspect) inspect(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    QTimer timer_;
};

}  // namespace scrivona::testing

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace scrivona::testing {

// Points HOME, the XDG folders (the runtime folder too) and the settings store at a fresh temporary
// folder for the life of the object, so no test touches the user's files.
// Restores nothing: each test process keeps the last one it set.
class TempEnvironment {
public:
    TempEnvironment() {
        for (const char* sub : {"home", "config", "data", "runtime"})
            QDir(dir_.path()).mkpath(QString::fromLatin1(sub));
        QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", QFile::encodeName(path("home")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path("config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path("runtime")));
        qputenv("SCRIVONA_REGISTRY", QFile::encodeName(path("registry.db")));
    }
    QString path(const QString& name = QString()) const { return name.isEmpty() ? dir_.path() : dir_.filePath(name); }
    std::string str(const QString& name = QString()) const { return path(name).toStdString(); }

private:
    QTemporaryDir dir_;
};

}  // namespace scrivona::testing
