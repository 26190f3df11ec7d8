// Penwick with a large file, beside a bare QPlainTextEdit given the same
// file: the time from the start of opening to the end of the editor's first
// paint, and from a keystroke at the end of the text to the end of the next
// paint. One measurement per process, so every run starts cold in Qt.
//
//   bench_penwick penwick|bare FILE
//
// Prints "open_ms keystroke_ms". Run it under an X server (xvfb-run) for
// real painting; bench/bench_penwick.sh runs both over the generated files
// and times another editor of the desktop beside them.
#include "editor/app/PenwickWindow.h"
#include "shared/AppFiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Notes the end of each paint of one widget.
class TPaintClock : public QApplication {
public:
    using QApplication::QApplication;
    QWidget* watched = nullptr;
    qint64 lastPaintEnd = -1;
    QElapsedTimer clock;

    bool notify(QObject* receiver, QEvent* event) override {
        const bool isPaint = event->type() == QEvent::Paint && receiver == watched;
        const bool result = QApplication::notify(receiver, event);
        if (isPaint) lastPaintEnd = clock.nsecsElapsed();
        return result;
    }
};

bool waitForPaintAfter(TPaintClock& app, qint64 after) {
    QElapsedTimer limit;
    limit.start();
    while (app.lastPaintEnd <= after) {
        if (limit.elapsed() > 120000) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "penwick") != 0 && std::strcmp(argv[1], "bare") != 0)) {
        std::fprintf(stderr, "usage: bench_penwick penwick|bare FILE\n");
        return 2;
    }
    const bool penwick = std::strcmp(argv[1], "penwick") == 0;
    const QString path = QString::fromLocal8Bit(argv[2]);
    TPaintClock app(argc, argv);
    if (const char* bin = std::getenv("SCRIVONA_BIN_DIR")) scrivona::OverrideAppDir(std::string(bin) + "/");
    qputenv("SCRIVONA_REGISTRY", QByteArray("/tmp/bench_penwick_registry.db"));

    std::unique_ptr<scrivona::SettingsStore> store;
    std::unique_ptr<scrivona::TfrmPenwick> window;
    std::unique_ptr<QPlainTextEdit> bare;
    QPlainTextEdit* editor = nullptr;
    if (penwick) {
        store = std::make_unique<scrivona::SettingsStore>("/tmp/bench_penwick_registry.db");
        window = std::make_unique<scrivona::TfrmPenwick>(*store);
        window->resize(1000, 700);
        window->show();
    }
    // Settle the empty window first: only opening the file is timed.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 10);

    app.clock.start();
    if (penwick) {
        window->OpenDocument(path, false);
        editor = window->ActiveEditor();
    } else {
        bare = std::make_unique<QPlainTextEdit>();
        bare->resize(1000, 700);
        if (std::getenv("BENCH_NOWRAP")) bare->setLineWrapMode(QPlainTextEdit::NoWrap);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return 1;
        bare->setPlainText(QString::fromUtf8(file.readAll()));
        bare->show();
        editor = bare.get();
    }
    app.watched = editor->viewport();
    if (!waitForPaintAfter(app, 0)) return 1;
    const double openMs = app.lastPaintEnd / 1e6;

    // A keystroke at the end of the text.
    editor->moveCursor(QTextCursor::End);
    editor->setFocus();
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 10);
    const qint64 before = app.clock.nsecsElapsed();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(editor, &press);
    if (!waitForPaintAfter(app, before)) return 1;
    const double keyMs = (app.lastPaintEnd - before) / 1e6;
    std::printf("%.1f %.1f\n", openMs, keyMs);
    std::fflush(stdout);
    if (window) {
        window->ActiveTab()->SetModified(false);
        window->close();
    }
    return 0;
}
