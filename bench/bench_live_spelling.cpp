// Live spelling in a QTextEdit over a large English document, beside the same
// document in a bare QTextEdit.
//
//   build/bench/bench_live_spelling [DICTIONARY_FOLDER] [RUNS]
//
// The document: the glosses of Debian's wordnet-base (/usr/share/wordnet/
// data.*), wrapped at 30 columns, 200,000 lines (about 5 MB); one word in
// fifty gets two letters swapped, so there is something to mark. The folder
// (default build/bin beside this program) holds American.qxm. Runs offscreen
// (QT_QPA_PLATFORM=offscreen unless set); RUNS (default 3) per measurement,
// bare and live in turns, medians reported. BENCH_LINES in the environment
// sets another number of lines for a quick run.
//
// 1. Open: setPlainText, show, and the first paint (forced with repaint) of
//    an 800x600 editor, bare and with live spelling; the engine's
//    dictionaries are activated before (that is once per program, not per
//    document), the companion's check of the first page is part of it.
// 2. Keystrokes: 1,000 QTest key clicks (prose, a Return every 60) in the
//    middle of the document, each followed by a forced repaint; the
//    companion's time (checking, and all of its painting) per keystroke:
//    median and 95th percentile, and the wall time of click + repaint beside
//    a bare editor (100 keys: a bare QTextEdit spends time in proportion to
//    the document's size on every key).
// 3. Scrolling: 200 Page Down keys from line 50,000, each repainted; checking
//    time per page (median and maximum), and wall time beside a bare editor.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SettingsStore.h"
#include "spelling/ui/LiveSpellingCompanion.h"
#include "spelling/ui/OrthexSpell3.h"

using namespace scrivona;

namespace {

int kLines = 200000;
constexpr int kWidth = 30;

QString buildDocument() {
    std::vector<QString> glosses;
    for (const char* part : {"noun", "verb", "adj", "adv"}) {
        QFile f(QStringLiteral("/usr/share/wordnet/data.%1").arg(QLatin1String(part)));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "bench_live_spelling: install wordnet-base (%s)\n", qPrintable(f.fileName()));
            std::exit(1);
        }
        while (!f.atEnd()) {
            const QByteArray line = f.readLine();
            if (line.startsWith("  ")) continue;  // the licence
            const int bar = line.indexOf("| ");
            if (bar >= 0) glosses.push_back(QString::fromLatin1(line.mid(bar + 2).trimmed()));
        }
    }
    QString text;
    text.reserve(kLines * (kWidth + 2));
    int lines = 0, words = 0;
    QString current;
    for (std::size_t g = 0; lines < kLines; g = (g + 1) % glosses.size()) {
        for (QString word : glosses[g].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (++words % 50 == 0 && word.size() > 4 && word[1].isLetter() && word[2].isLetter())
                std::swap(word[1], word[2]);
            if (!current.isEmpty() && current.size() + 1 + word.size() > kWidth) {
                text += current;
                text += QLatin1Char('\n');
                current.clear();
                if (++lines == kLines) break;
            }
            if (!current.isEmpty()) current += QLatin1Char(' ');
            current += word;
        }
    }
    text.chop(1);
    return text;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<std::size_t>(p * v.size()))];
}

struct Editor {
    std::unique_ptr<QTextEdit> edit;
    TOrthexLiveRichEdit* live = nullptr;
};

Editor makeEditor(TOrthexSpell3* engine) {
    Editor e;
    e.edit = std::make_unique<QTextEdit>();
    e.edit->resize(800, 600);
    e.edit->setAcceptRichText(false);
    if (engine) {
        e.live = new TOrthexLiveRichEdit(e.edit.get());
        e.live->SetEngine(engine);
    }
    return e;
}

void show(QTextEdit& edit) {
    edit.show();
    if (!QTest::qWaitForWindowExposed(&edit)) std::fprintf(stderr, "bench_live_spelling: the editor was not shown\n");
}

void moveTo(QTextEdit& edit, int line) {
    QTextCursor c(edit.document()->findBlockByNumber(line));
    edit.setTextCursor(c);
    edit.ensureCursorVisible();
    edit.viewport()->repaint();
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string tmp = std::filesystem::temp_directory_path() / "bench_live_spelling.db";
    ::setenv("SCRIVONA_REGISTRY", tmp.c_str(), 1);
    QApplication app(argc, argv);
    if (const char* lines = std::getenv("BENCH_LINES")) kLines = std::atoi(lines);
    const std::string folder =
        argc > 1
            ? argv[1]
            : (std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "bin").string();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    if (!std::filesystem::exists(std::filesystem::path(folder) / "American.qxm")) {
        std::fprintf(stderr, "bench_live_spelling: no American.qxm in %s (build the data first)\n", folder.c_str());
        return 1;
    }

    TOrthexSpell3 engine;
    engine.SetConfigStorage(TConfigStorage::csNone);
    engine.SetConfigDictionaryDir({folder});
    engine.ConfigDefaultMain = {"American.qxm"};
    engine.ConfigDefaultActiveCustom.clear();
    engine.SetKeepDictionariesActive(true);
    engine.IsCorrectlySpelled("the");  // loads the configuration and activates the dictionary

    const QString text = buildDocument();
    std::printf("document: %d lines, %.2f MB (UTF-8), runs %d\n", kLines, text.toUtf8().size() / 1048576.0, runs);

    // 1. Open and first paint.
    std::vector<double> bareOpen, liveOpen, barePaint, livePaint, liveMarks;
    for (int r = 0; r < runs; ++r) {
        for (bool live : {false, true}) {
            Editor e = makeEditor(live ? &engine : nullptr);
            QElapsedTimer t;
            t.start();
            e.edit->setPlainText(text);
            show(*e.edit);
            QElapsedTimer p;
            p.start();
            e.edit->viewport()->repaint();
            (live ? livePaint : barePaint).push_back(p.nsecsElapsed() / 1e6);
            (live ? liveOpen : bareOpen).push_back(t.nsecsElapsed() / 1e6);
            if (live) {
                liveMarks.push_back(e.live->Stats().PaintNanoseconds / 1e6);
                if (e.live->Stats().LinesChecked == 0) std::printf("warning: nothing was checked\n");
            }
        }
    }
    std::printf("open (setPlainText, show, first paint): bare %.1f ms, live %.1f ms\n", median(bareOpen),
                median(liveOpen));
    std::printf("first paint: bare %.1f ms, live %.1f ms (difference %.1f ms; the marks' part %.2f ms)\n",
                median(barePaint), median(livePaint), median(livePaint) - median(barePaint), median(liveMarks));

    // 2. Keystrokes in the middle.
    const QString typed = QStringLiteral("the quick brown fox jumps over the lazy dog and teh cat sat on the mat ");
    std::vector<double> engineMs, liveWall, bareWall;
    for (bool live : {false, true}) {
        Editor e = makeEditor(live ? &engine : nullptr);
        e.edit->setPlainText(text);
        show(*e.edit);
        moveTo(*e.edit, kLines / 2);
        e.edit->setFocus();
        // A bare QTextEdit's own cost per key grows with the document; 100 of
        // its keys give its median.
        for (int i = 0; i < (live ? 1000 : 100); ++i) {
            const std::int64_t before = live ? e.live->Stats().PaintNanoseconds : 0;
            QElapsedTimer t;
            t.start();
            if (i % 60 == 59)
                QTest::keyClick(e.edit.get(), Qt::Key_Return);
            else
                QTest::keyClick(e.edit.get(), typed[i % typed.size()].toLatin1());
            e.edit->viewport()->repaint();
            (live ? liveWall : bareWall).push_back(t.nsecsElapsed() / 1e6);
            if (live) engineMs.push_back((e.live->Stats().PaintNanoseconds - before) / 1e6);
        }
    }
    std::printf(
        "keystroke (1,000): live spelling %.3f ms median, %.3f ms p95; wall bare %.3f ms, live %.3f ms "
        "(medians)\n",
        median(engineMs), percentile(engineMs, 0.95), median(bareWall), median(liveWall));

    // 3. Page scrolling.
    std::vector<double> pageCheck, pageLiveWall, pageBareWall;
    for (bool live : {false, true}) {
        Editor e = makeEditor(live ? &engine : nullptr);
        e.edit->setPlainText(text);
        show(*e.edit);
        moveTo(*e.edit, 50000);
        e.edit->setFocus();
        for (int i = 0; i < 200; ++i) {
            const std::int64_t before = live ? e.live->Stats().CheckNanoseconds : 0;
            QElapsedTimer t;
            t.start();
            QTest::keyClick(e.edit.get(), Qt::Key_PageDown);
            e.edit->viewport()->repaint();
            (live ? pageLiveWall : pageBareWall).push_back(t.nsecsElapsed() / 1e6);
            if (live) pageCheck.push_back((e.live->Stats().CheckNanoseconds - before) / 1e6);
        }
    }
    std::printf("page down (200): checking %.3f ms median, %.3f ms max; wall bare %.3f ms, live %.3f ms (medians)\n",
                median(pageCheck), *std::max_element(pageCheck.begin(), pageCheck.end()), median(pageBareWall),
                median(pageLiveWall));
    std::filesystem::remove(tmp);
    return 0;
}
