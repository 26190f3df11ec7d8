// Replace All in Penwick's editing control on a 1,000,000-line log (the same
// lines bench_penwick.sh makes): the time of Replace All of a word, of the
// one Ctrl+Z that undoes it, and whether the undo gave the text back whole.
//
//   bench_penwick_replace [--one-edit | --bare] [WORD [REPLACEMENT]]   (default: "req" -> "request", on every line)
//
// --one-edit measures the other way of applying the same replacements: the
// replaced text from the first to the last match computed outside the
// document, then put in as one edit (one QTextCursor::insertText).
//
// --bare measures Qt's text document alone, without a window, an editor or
// a highlighter: building it from the file's text (setPlainText), the same
// replacements as in-line edits in one edit block (last to first), and the
// undo; it prints "replacements build_cpu_ms replace_cpu_ms undo_cpu_ms
// restored". It is the floor under any Replace All built on that document.
//
// Otherwise prints "replacements replace_ms replace_cpu_ms undo_ms undo_cpu_ms restored
// open_ms open_cpu_ms" (wall and this process's CPU time; "open" is opening
// the file, the cost of building the document's million blocks). Runs
// offscreen or under an X server; the window is shown so that the editor
// lays its text out.
#include "editor/app/PenwickWindow.h"
#include "editor/dialogs/TextSearch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QRandomGenerator>

#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

namespace {

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Every match of the settings in the document replaced by one edit that
// covers the text from the first to the last match.
int replaceAsOneEdit(QTextDocument* doc, const scrivona::TEditSearchSettings& s) {
    const scrivona::TTextMatcher m(s);
    const QString all = doc->toPlainText();
    QString out;
    qsizetype first = -1, pos = 0, length = 0;
    int count = 0;
    for (;;) {
        const qsizetype at = m.Next(all, pos, -1, &length);
        if (at < 0) break;
        if (first < 0)
            first = at;
        else
            out += QStringView(all).mid(pos, at - pos);
        out += s.ReplaceWith;
        pos = at + length;
        ++count;
    }
    if (count == 0) return 0;
    QTextCursor c(doc);
    c.beginEditBlock();
    c.setPosition(static_cast<int>(first));
    c.setPosition(static_cast<int>(pos), QTextCursor::KeepAnchor);
    c.insertText(out);
    c.endEditBlock();
    return count;
}

// The document alone: no layout, widget or highlighter.
int measureBareDocument(const QString& text, const QString& word, const QString& replacement) {
    QTextDocument doc;
    double cpu = cpuMs();
    doc.setPlainText(text);
    const double buildCpu = cpuMs() - cpu;
    const QString original = doc.toPlainText();
    scrivona::TEditSearchSettings s;
    s.TextToFind = word;
    s.WholeWords = true;
    s.CaseSensitive = true;
    const scrivona::TTextMatcher m(s);
    std::vector<std::pair<qsizetype, qsizetype>> matches;
    for (qsizetype pos = 0, length = 0;;) {
        const qsizetype at = m.Next(original, pos, -1, &length);
        if (at < 0) break;
        matches.emplace_back(at, length);
        pos = at + length;
    }
    cpu = cpuMs();
    QTextCursor c(&doc);
    c.beginEditBlock();
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
        c.setPosition(static_cast<int>(it->first));
        c.setPosition(static_cast<int>(it->first + it->second), QTextCursor::KeepAnchor);
        c.insertText(replacement);
    }
    c.endEditBlock();
    const double replaceCpu = cpuMs() - cpu;
    cpu = cpuMs();
    doc.undo();
    const double undoCpu = cpuMs() - cpu;
    const bool restored = doc.toPlainText() == original;
    std::printf("%zu %.0f %.0f %.0f %s\n", matches.size(), buildCpu, replaceCpu, undoCpu,
                restored ? "restored" : "NOT-restored");
    return restored ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int arg = 1;
    const bool oneEdit = argc > 1 && std::strcmp(argv[1], "--one-edit") == 0;
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    if (oneEdit || bare) ++arg;
    const QString word = argc > arg ? QString::fromLocal8Bit(argv[arg]) : QStringLiteral("req");
    const QString replacement = argc > arg + 1 ? QString::fromLocal8Bit(argv[arg + 1]) : QStringLiteral("request");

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
        if (bare) {
            f.close();
            QFile::remove(path);
            return measureBareDocument(QString::fromUtf8(out), word, replacement);
        }
    }

    scrivona::SettingsStore store("/tmp/bench_penwick_replace_registry.db");
    scrivona::TfrmPenwick window(store);
    window.resize(1000, 800);
    window.show();
    QElapsedTimer openClock;
    openClock.start();
    const double openCpuStart = cpuMs();
    window.OpenDocument(path, false);
    QApplication::processEvents();
    const double openMs = openClock.nsecsElapsed() / 1e6, openCpu = cpuMs() - openCpuStart;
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
    double cpu = cpuMs();
    const int count = oneEdit ? replaceAsOneEdit(editor->document(), s) : scrivona::ReplaceText(editor, s);
    QApplication::processEvents();
    const double replaceMs = clock.nsecsElapsed() / 1e6;
    const double replaceCpu = cpuMs() - cpu;

    clock.restart();
    cpu = cpuMs();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    QApplication::sendEvent(editor, &press);
    QApplication::processEvents();
    const double undoMs = clock.nsecsElapsed() / 1e6;
    const double undoCpu = cpuMs() - cpu;
    const bool restored = editor->toPlainText() == original;
    std::printf("%d %.0f %.0f %.0f %.0f %s %.0f %.0f\n", count, replaceMs, replaceCpu, undoMs, undoCpu,
                restored ? "restored" : "NOT-restored", openMs, openCpu);
    editor->document()->setModified(false);
    window.CloseAll();
    QFile::remove(path);
    return restored ? 0 : 2;
}
