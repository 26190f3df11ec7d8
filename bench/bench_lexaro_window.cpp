// Lexaro's window with a large document: time from asking the window to open
// an RTF file to the first paint of its editor, and to save it again as RTF.
// Usage: bench_lexaro_window FILE.rtf [RUNS]
// (FILE from bench/gen_rtf.py; see docs/benchmarks.md).
#include "platform/core/SettingsStore.h"
#include "shared/ScrivonaApplication.h"
#include "wordproc/app/EditorClass.h"
#include "wordproc/app/LexaroWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace scrivona;

namespace {

// Notes the first paint of a widget after it was armed.
class TPaintWatch : public QObject {
public:
    // Set by eventFilter on the first Paint event and never reset, so each run creates a fresh
    // watch.
    bool painted = false;
    // Only observes: the event is passed on unchanged, so the editor still paints normally.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Processor time of the whole process (every thread), seconds: on a shared
// machine the wall clock mostly measures waiting for a core.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// Reads the first field of /proc/loadavg, the one-minute load average; if the file is missing or
// cannot be parsed, the result is 0.
double LoadAverage() {
    double load = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1) load = 0;
        std::fclose(f);
    }
    return load;
}

// Takes a copy, so sorting leaves the caller's order intact; with an even count it returns the
// upper middle value, e.g. four values give index 2.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE.rtf [RUNS]\n", argv[0]);
        return 2;
    }
    // The registry database sits in a temporary directory that is removed with scratch; the
    // variable is set before the application and the store are created.
    QTemporaryDir scratch;
    qputenv("SCRIVONA_REGISTRY", QFile::encodeName(scratch.filePath(QStringLiteral("registry.db"))));
    TScrivonaApplication app(argc, argv, QStringLiteral("Lexaro (Scrivona)"));
    const QString file = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    // atoi gives 0 for text that is not a number, and max raises that to one run, so the result
    // vectors are never empty when Median is called.
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    SettingsStore store(scratch.filePath(QStringLiteral("registry.db")).toStdString());
    TfrmLexaro window(store);
    // Every question the window asks through AskUser is answered No, so the timed loop never waits
    // for a person.
    window.AskUser = [](const QString&, QMessageBox::Icon, QMessageBox::StandardButtons) { return QMessageBox::No; };
    window.resize(1000, 800);
    window.show();
    // Lets the empty window show and paint before anything is timed.
    QApplication::processEvents();

    std::vector<double> loads, saves, opens, loadCpu, saveCpu;
    const double loadBefore = LoadAverage();
    for (int run = 0; run < runs; ++run) {
        TPaintWatch watch;
        QElapsedTimer timer;
        // Wall clock and processor time start together; opened marks the end of OpenFile, while
        // loads runs on to the first paint.
        double cpu = CpuSeconds();
        timer.start();
        window.OpenFile(file);
        const double opened = timer.nsecsElapsed() / 1e9;
        TEditorClass* editor = window.CurrentEditor();
        // The filter is installed only after OpenFile returns, so the loop waits for a paint that
        // comes after reading.
        editor->viewport()->installEventFilter(&watch);
        while (!watch.painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        loads.push_back(timer.nsecsElapsed() / 1e9);
        loadCpu.push_back(CpuSeconds() - cpu);
        opens.push_back(opened);
        editor->viewport()->removeEventFilter(&watch);

        // Each run saves under its own name in the scratch directory, which is removed on exit.
        const QString copy = scratch.filePath(QStringLiteral("copy%1.rtf").arg(run));
        cpu = CpuSeconds();
        timer.restart();
        window.SaveDocumentAs(editor, copy);
        saves.push_back(timer.nsecsElapsed() / 1e9);
        saveCpu.push_back(CpuSeconds() - cpu);
        // Sizes are printed only once, because every run opens the same file.
        if (run == 0)
            std::printf("document: %lld bytes, %d characters, %d paragraphs; saved %lld bytes\n",
                        QFileInfo(file).size(), editor->document()->characterCount(), editor->document()->blockCount(),
                        QFileInfo(copy).size());
        // Closes the document so the next run opens the file again.
        window.CloseAll();
        QApplication::processEvents();
    }
    std::printf("open to first paint: median %.3f s (min %.3f, max %.3f) over %d runs\n", Median(loads),
                *std::min_element(loads.begin(), loads.end()), *std::max_element(loads.begin(), loads.end()), runs);
    std::printf("  of which reading:  median %.3f s\n", Median(opens));
    std::printf("save as RTF:         median %.3f s (min %.3f, max %.3f)\n", Median(saves),
                *std::min_element(saves.begin(), saves.end()), *std::max_element(saves.begin(), saves.end()));
    std::printf("processor time:      open to first paint %.3f s, save %.3f s (medians)\n", Median(loadCpu),
                Median(saveCpu));
    // Comparing the load before and after shows whether other work on the machine competed with
    // the runs.
    std::printf("load average:        %.2f before, %.2f after\n", loadBefore, LoadAverage());
    return 0;
}
