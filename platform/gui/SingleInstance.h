// One running copy of a program per user. A later start hands its command
// line to the running copy over a local socket and ends; the running copy
// acts on it (the hub opens its options window). The socket lives in the
// user's runtime folder, and only the same user's processes are heard.
#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

namespace scrivona::gui {

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // `program`: the program's file name ("verbloom"); one socket per name.
    explicit TSingleInstance(const QString& program, QObject* parent = nullptr);
    ~TSingleInstance() override;

    // Hands `arguments` to a running copy and answers true when it took
    // them; otherwise starts listening for later starts and answers false.
    // A socket left behind by a copy that crashed is replaced.
    bool handOverOrListen(const QStringList& arguments);

    // Whether this copy listens for later starts.
    bool isListening() const;

    // The socket's path: $XDG_RUNTIME_DIR/scrivona-PROGRAM, else a folder of
    // the user's own (mode 0700) in the temporary folder.
    static QString socketPath(const QString& program);

signals:
    // A later start's command line (its arguments without the program).
    void started(const QStringList& arguments);

private:
    void accept();
    bool handOver(const QStringList& arguments);

    QString path_;
    QLocalServer* server_ = nullptr;
};

}  // namespace scrivona::gui
