// Find in Files' search from its results window over a folder tree: the time
// from Refresh to the last result in the model, and the matching lines
// ("path:line", one per line, sorted by the caller) written to a file so that
// they can be compared with `scrivona grep -rn`.
//
//   bench_penwick_findinfiles TREE PATTERN OUT
//
// Prints "<milliseconds> <matches> <lines>". The search is case sensitive over
// every file ("*.*") with subfolders, as grep -rn searches.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <set>

#include "editor/findinfiles/FindInFilesWindow.h"
#include "platform/core/SettingsStore.h"

using namespace scrivona;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_penwick_findinfiles TREE PATTERN OUT\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir registry;  // the window's settings go to a store of its own
    SettingsStore store(registry.filePath("registry.db").toStdString());
    auto* window = new TfrmFindInFiles(store, {});
    auto& s = window->Settings();
    s.Pattern = QString::fromLocal8Bit(argv[2]);
    s.Root = QString::fromLocal8Bit(argv[1]);
    s.FileMask = QStringLiteral("*.*");
    s.Recursive = true;
    s.CaseSensitive = true;
    s.Scope = 2;
    bool done = false;
    QObject::connect(window, &TfrmFindInFiles::SearchFinished, [&] { done = true; });
    QElapsedTimer clock;
    clock.start();
    window->Refresh();
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 ms = clock.elapsed();

    TFindResultsModel* m = window->Results();
    std::set<QByteArray> lines;
    for (int f = 0; f < m->rowCount(); ++f) {
        const QModelIndex file = m->index(f, 0);
        const QByteArray path = file.siblingAtColumn(TFindResultsModel::Filename).data().toString().toLocal8Bit();
        for (int r = 0; r < m->rowCount(file); ++r)
            lines.insert(path + ':' +
                         QByteArray::number(m->index(r, TFindResultsModel::LineNo, file).data().toULongLong()));
    }
    QFile out(QString::fromLocal8Bit(argv[3]));
    if (!out.open(QIODevice::WriteOnly)) return 2;
    for (const QByteArray& l : lines) out.write(l + '\n');
    std::printf("%lld %zu %zu\n", static_cast<long long>(ms), m->MatchCount(), lines.size());
    delete window;
    return 0;
}
