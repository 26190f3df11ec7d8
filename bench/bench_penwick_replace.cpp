// Replace All in Penwick's editing control on a 1,000,000-line log (the same
// lines bench_penwick.sh makes): the time of Replace All of a word, of the
// one Ctrl+Z that undoes it, and whether the undo gave the text back whole.
//
//   bench_penwick_replace [WORD [REPLACEMENT]]     (default: "req" -> "request", on every line)
//
// Prints "replacements replace_ms undo_ms restored". Runs offscreen or under
// an X server; the window is shown so that the editor lays its text out.
#include "editor/app/PenwickWindow.h"
#include "editor/dialogs/TextSearch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QRandomGenerator>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString word = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("req");
    const QString replacement = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("request");

    const QString path = QStringLiteral("/tmp/bench_penwick_replace.log");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
        QRandomGenerator random(7);
        const char* levels[] = {"INFO", "WARN", "DEBUG", "ERROR"};
        QByteArray out;
        char line[128];
        for (int i = 0; i < 1000000; ++i) {
            std::snprintf(line, sizeof line, "%02d:%02d:%02d.%03d %-5s [w%02d] req %07d done %4d ms\n", i / 36000 % 24,
                          i / 600 % 60, i / 10 % 60, i % 1000, levels[random.bounded(4)], i % 32, i,
                          random.bounded(1, 1000));
            out += line;
        }
        f.write(out);
    }

    scrivona::SettingsStore store("/tmp/bench_penwick_replace_registry.db");
    scrivona::TfrmPenwick window(store);
    window.resize(1000, 800);
    window.show();
    window.OpenDocument(path, false);
    QApplication::processEvents();
    scrivona::TDocumentEditor* editor = window.ActiveEditor();
    if (!editor) return 1;
    const QString original = editor->toPlainText();

    scrivona::TEditSearchSettings s;
    s.TextToFind = word;
    s.ReplaceWith = replacement;
    s.WholeWords = true;
    s.CaseSensitive = true;
    s.Origin = scrivona::TEditSearchSettings::EntireText;
    s.ReplaceAll = true;
    s.PromptOnReplace = false;

    QElapsedTimer clock;
    clock.start();
    const int count = scrivona::ReplaceText(editor, s);
    QApplication::processEvents();
    const double replaceMs = clock.nsecsElapsed() / 1e6;

    clock.restart();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    QApplication::sendEvent(editor, &press);
    QApplication::processEvents();
    const double undoMs = clock.nsecsElapsed() / 1e6;
    const bool restored = editor->toPlainText() == original;
    std::printf("%d %.0f %.0f %s\n", count, replaceMs, undoMs, restored ? "restored" : "NOT-restored");
    editor->document()->setModified(false);
    window.CloseAll();
    QFile::remove(path);
    return restored ? 0 : 2;
}
