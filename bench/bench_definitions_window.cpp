// The definitions window over the bundled definitions.ydd: the time from a
// look-up to the window painted with its result, for common words, in a
// window already showing (a word browsed to) and in a new window (what the
// hub's action does each time: create, look up, show, paint). Offscreen.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_definitions_window
//        [--database PATH] [--runs N] [--screenshot WORD PNG]
//
// --screenshot   also saves the window showing WORD to PNG (500 x 340, the
//                component's default size, and 900 x 600)
#include "definitions/SennicDatabase.h"
#include "definitions/WordLookup.h"
#include "definitions/ui/DefinitionsWindow.h"
#include "platform/core/Paths.h"

#include <QApplication>
#include <QComboBox>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace scrivona;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Processor time of this thread: the figure that other work on the machine
// does not inflate.
double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

void lookUpAndPaint(TSennicForm& form, const char* word) {
    form.KeyWord->setEditText(QString::fromUtf8(word));
    form.LookupTyped();
    form.repaint();  // paints the window and every child now, as its first paint would
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::string database;
    int runs = 50;
    const char* shotWord = nullptr;
    const char* shotFile = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--database") && i + 1 < argc) {
            database = argv[++i];
        } else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--screenshot") && i + 2 < argc) {
            shotWord = argv[++i];
            shotFile = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: bench_definitions_window [--database PATH] [--runs N] [--screenshot WORD PNG]\n");
            return 2;
        }
    }
    if (database.empty()) {
        const auto found = findDataFile("definitions.ydd");
        if (!found) {
            // The benchmark lives in build/bench, the data in build/bin.
            database = programFolder() + "/../bin/definitions.ydd";
        } else {
            database = *found;
        }
    }
    definitions::TSennicDatabase db(database);
    {
        definitions::TSennicDatabase::TOpenScope open(db);
        db.LoadIndex();
    }

    const char* const words[] = {"run", "large", "house", "good", "take", "light", "water", "set"};
    std::printf("%-8s %7s %6s %9s %9s %9s %9s %9s   %s\n", "word", "senses", "boxes", "engine", "median", "p90", "max",
                "cpu", "(ms: engine look-up alone; look-up to painted: wall median, p90, max; cpu median)");

    TSennicForm form;
    form.SetDatabase(&db);
    form.resize(500, 340);
    form.show();
    lookUpAndPaint(form, "dog");  // the first blocks decoded, fonts loaded
    for (const char* word : words) {
        std::vector<double> times, cpu, engine;
        for (int r = 0; r < runs; ++r) {
            lookUpAndPaint(form, "cat");  // a word in between, so each run builds anew
            const auto t = Clock::now();
            const double c = cpuMs();
            lookUpAndPaint(form, word);
            cpu.push_back(cpuMs() - c);
            times.push_back(msSince(t));
            const auto e = Clock::now();
            db.LookupWord(word);
            engine.push_back(msSince(e));
        }
        std::printf("%-8s %7d %6d %9.2f %9.2f %9.2f %9.2f %9.2f   open window\n", word,
                    static_cast<int>(db.Lookup().Senses().size()), static_cast<int>(form.DefEdits().size()),
                    percentile(engine, 0.5), percentile(times, 0.5), percentile(times, 0.9), percentile(times, 1.0),
                    percentile(cpu, 0.5));
    }
    for (const char* word : {"run", "large"}) {
        std::vector<double> times, cpu;
        for (int r = 0; r < runs; ++r) {
            const auto t = Clock::now();
            const double c = cpuMs();
            {
                TSennicForm fresh;
                fresh.SetDatabase(&db);
                fresh.resize(500, 340);
                fresh.KeyWord->setEditText(QString::fromUtf8(word));
                fresh.LookupTyped();
                fresh.show();
                fresh.repaint();
                cpu.push_back(cpuMs() - c);
                times.push_back(msSince(t));
            }
            QCoreApplication::processEvents();
        }
        std::printf("%-8s %7s %6s %9s %9.2f %9.2f %9.2f %9.2f   new window\n", word, "", "", "", percentile(times, 0.5),
                    percentile(times, 0.9), percentile(times, 1.0), percentile(cpu, 0.5));
    }

    if (shotWord) {
        const QString file = QString::fromUtf8(shotFile);
        lookUpAndPaint(form, shotWord);
        form.grab().save(file);
        form.resize(900, 600);
        lookUpAndPaint(form, shotWord);
        QString large = file;
        large.replace(QStringLiteral(".png"), QStringLiteral("-large.png"));
        form.grab().save(large);
        std::printf("screenshots: %s, %s\n", qPrintable(file), qPrintable(large));
    }
    return 0;
}
