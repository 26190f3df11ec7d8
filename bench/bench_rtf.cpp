// Lexaro's RTF speed: reading a file into the document model, building the
// QTextDocument from it, the first paint of an editor showing it, and saving
// it as RTF again. Each step is timed over several runs; the best and the
// median are printed with the peak memory. Beside the wall-clock time each
// step's processor time is given: on a busy machine the wall clock mostly
// measures waiting for a core.
// Usage: bench_rtf FILE.rtf [RUNS]   (bench/gen_rtf.py writes a test file)
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "wordproc/rtf/RtfReader.h"
#include "wordproc/rtf/RtfWriter.h"
#include "wordproc/rtfqt/RtfTextDocument.h"

namespace {

double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct TSeries {
    explicit TSeries(const char* name) : Name(name) {}
    const char* Name;
    std::vector<double> Ms, Cpu;
    void Print() {
        std::sort(Ms.begin(), Ms.end());
        std::sort(Cpu.begin(), Cpu.end());
        std::printf("%-32s wall best %7.1f median %7.1f ms   cpu best %7.1f median %7.1f ms\n", Name, Ms.front(),
                    Ms[Ms.size() / 2], Cpu.front(), Cpu[Cpu.size() / 2]);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_rtf FILE.rtf [RUNS]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_rtf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray bytes = file.readAll();
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    std::printf("%s: %.1f MB, %d runs\n", argv[1], bytes.size() / 1e6, runs);

    TSeries parse("read RTF into the model"), build("build the QTextDocument"), load("load (read + build)"),
        paint("load to first paint (800x1000)"), extract("QTextDocument to the model"), write("write RTF"),
        save("save (model + write)");
    int pages = 0, blocks = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer total;
        total.start();
        const double cpuStart = cpuMs();
        double c = cpuStart;
        QElapsedTimer t;
        t.start();
        scrivona::rtf::TDocument model;
        std::string error;
        scrivona::rtf::readRtf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), model,
                               error);
        parse.Ms.push_back(t.nsecsElapsed() / 1e6);
        parse.Cpu.push_back(cpuMs() - c);
        c = cpuMs();
        t.restart();
        auto* doc = new QTextDocument;
        scrivona::modelToTextDocument(model, *doc);
        build.Ms.push_back(t.nsecsElapsed() / 1e6);
        build.Cpu.push_back(cpuMs() - c);
        load.Ms.push_back(total.nsecsElapsed() / 1e6);
        load.Cpu.push_back(cpuMs() - cpuStart);

        QTextEdit editor;
        editor.setDocument(doc);
        doc->setParent(&editor);
        editor.resize(800, 1000);
        editor.show();
        const QImage shot = editor.grab().toImage();
        paint.Ms.push_back(total.nsecsElapsed() / 1e6);
        paint.Cpu.push_back(cpuMs() - cpuStart);
        if (run == 0) shot.save("/tmp/bench_rtf_first_paint.png");

        c = cpuMs();
        t.restart();
        const scrivona::rtf::TDocument back = scrivona::textDocumentToModel(*doc);
        extract.Ms.push_back(t.nsecsElapsed() / 1e6);
        extract.Cpu.push_back(cpuMs() - c);
        c = cpuMs();
        t.restart();
        const std::string rtf = scrivona::rtf::writeRtf(back);
        write.Ms.push_back(t.nsecsElapsed() / 1e6);
        write.Cpu.push_back(cpuMs() - c);
        save.Ms.push_back(extract.Ms.back() + write.Ms.back());
        save.Cpu.push_back(extract.Cpu.back() + write.Cpu.back());
        blocks = doc->blockCount();
        (void)rtf;
    }
    {
        // Page count as printing lays it out (letter paper, 1 inch margins).
        QTextDocument doc;
        scrivona::loadRtf(doc, bytes);
        doc.setPageSize(QSizeF(816 - 192, 1056 - 192));
        pages = doc.pageCount();
    }
    std::printf("%d blocks, %d pages\n", blocks, pages);
    for (TSeries* s : {&parse, &build, &load, &paint, &extract, &write, &save}) s->Print();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %.0f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
