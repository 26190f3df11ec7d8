// Spell checks of a 1 MB document from end to end, through the
// QPlainTextEdit control parser and through the string parser, in words a
// second. The text: the glosses of WordNet (/usr/share/wordnet/data.*, one
// gloss a line) up to 1 MiB. The dictionary: the bundled American.qxm of the
// program folder (build/bin). Two kinds of check:
// - the silent check (the engine's silent scan: every word judged, the
//   misspellings counted, nothing marked or changed);
// - a check in silent UI mode (UIType suiSilent) whose host ignores every
//   prompt (ActIgnore): each misspelling is marked, that is selected in the
//   widget, before the host is asked, and scrolled into view.
//
//   cmake --build build --target bench_text_widget_check maindict_American
//   QT_QPA_PLATFORM=offscreen build/bench/bench_text_widget_check [runs] [dictionary folder]
#include <QApplication>
#include <QPlainTextEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/CodePage.h"
#include "platform/core/SettingsStore.h"
#include "spelling/OrthexSpell.h"
#include "spelling/StringParser.h"
#include "spelling/ui/TextWidgetParsers.h"

using namespace scrivona;

namespace {

constexpr std::size_t kBytes = 1 << 20;

std::string glosses() {
    std::string text;
    for (const char* part : {"noun", "verb", "adj", "adv"}) {
        std::ifstream in(std::string("/usr/share/wordnet/data.") + part);
        for (std::string line; std::getline(in, line) && text.size() < kBytes;) {
            if (line.rfind("  ", 0) == 0) continue;  // the licence
            const std::size_t bar = line.find("| ");
            if (bar == std::string::npos) continue;
            text.append(line, bar + 2, std::string::npos);
            while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
            text += '\n';
        }
    }
    if (text.size() > kBytes) {
        text.resize(kBytes);
        text.erase(text.find_last_of('\n') + 1);
    }
    return text;
}

struct Run {
    double seconds = 0;
    int words = 0;
    int prompts = 0;
};

class Bench {
public:
    Bench(const std::string& folder, const std::string& store) : store_(store) {
        engine_.RegistryStore = &store_;
        engine_.SetConfigStorage(TConfigStorage::csNone);
        engine_.SetConfigDictionaryDir({folder});
        engine_.ConfigDefaultMain = {"American.qxm"};
        engine_.ConfigDefaultActiveCustom.clear();
        engine_.SetSuggestionsLearning(false);
        engine_.UseHourglassCursor = false;
        engine_.EndMessage = TSpellEndMessage::emNever;
        engine_.SynchronousCheck = true;
        engine_.SetKeepDictionariesActive(true);
        engine_.OnPromptWord = [this](TOrthexSpell3Base& e, const std::string&, bool) {
            ++prompts_;
            e.ActIgnore();
        };
    }

    Run scanString(const std::string& bytes) {
        std::string text = bytes;
        TStringParser parser(text);
        return scan(parser);
    }

    Run scanPlainTextEdit(QPlainTextEdit& edit) {
        TPlainTextEditParser parser(&edit);
        return scan(parser);
    }

    Run stringParser(const std::string& bytes) {
        std::string text = bytes;
        return timed([&] { engine_.SpellCheckText(text); });
    }

    Run plainTextEdit(QPlainTextEdit& edit) {
        return timed([&] { engine_.SpellCheckSource(std::make_unique<TPlainTextEditParser>(&edit), 2); });
    }

    bool hasDictionary() { return engine_.MainDictionarySet().Count() > 0; }
    TOrthexSpell3Base& engine() { return engine_; }

private:
    Run scan(TControlParser& parser) {
        const auto t0 = std::chrono::steady_clock::now();
        const TSilentScanResult r = engine_.SilentScan(parser, 2, true);
        const auto t1 = std::chrono::steady_clock::now();
        return {std::chrono::duration<double>(t1 - t0).count(), r.Words, r.Misspelled};
    }

    template <class F>
    Run timed(F check) {
        prompts_ = 0;
        const auto t0 = std::chrono::steady_clock::now();
        check();
        const auto t1 = std::chrono::steady_clock::now();
        return {std::chrono::duration<double>(t1 - t0).count(), engine_.CheckedWordCount(), prompts_};
    }

    SettingsStore store_;
    TOrthexSpell3Base engine_;
    int prompts_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string folder =
        argc > 2 ? argv[2] : (std::filesystem::path(argv[0]).parent_path().parent_path() / "bin").string();
    const std::string utf8 = glosses();
    if (utf8.empty()) {
        std::fprintf(stderr, "bench_text_widget_check: install wordnet-base (/usr/share/wordnet)\n");
        return 1;
    }
    const std::string bytes = fromUtf8(utf8);
    const std::string storeFile = (std::filesystem::temp_directory_path() / "bench_text_widget_check.db").string();
    Bench bench(folder, storeFile);
    bench.engine().Config().EnsureLoaded();
    if (!bench.hasDictionary()) {
        std::fprintf(stderr, "bench_text_widget_check: no American.qxm in %s\n", folder.c_str());
        return 1;
    }

    QPlainTextEdit edit;
    edit.resize(800, 600);
    edit.show();
    edit.setPlainText(QString::fromStdString(utf8));
    QApplication::processEvents();

    std::printf("text: %zu bytes, %lld lines; dictionary folder %s; best of %d\n", bytes.size(),
                static_cast<long long>(std::count(bytes.begin(), bytes.end(), '\n')), folder.c_str(), runs);
    Run best[4];
    for (Run& r : best) r.seconds = 1e9;
    auto keep = [](Run& b, const Run& r) {
        if (r.seconds < b.seconds) b = r;
    };
    // In turns, so that a busy machine slows all four alike.
    for (int i = 0; i < runs; ++i) {
        keep(best[0], bench.scanString(bytes));
        keep(best[1], bench.scanPlainTextEdit(edit));
        keep(best[2], bench.stringParser(bytes));
        keep(best[3], bench.plainTextEdit(edit));
    }
    auto row = [](const char* name, const Run& r) {
        std::printf("%-40s %7d words %5d misspelled %8.1f ms %7.3f M words/s\n", name, r.words, r.prompts,
                    r.seconds * 1000, r.words / r.seconds / 1e6);
    };
    row("silent check, string parser", best[0]);
    row("silent check, QPlainTextEdit parser", best[1]);
    std::printf("  adapter / string parser time: %.2f\n", best[1].seconds / best[0].seconds);
    row("prompts ignored, string parser", best[2]);
    row("prompts ignored, QPlainTextEdit parser", best[3]);
    std::printf("  adapter / string parser time: %.2f; %.3f ms a marked word more\n", best[3].seconds / best[2].seconds,
                (best[3].seconds - best[2].seconds) * 1000 / std::max(1, best[3].prompts));
    std::filesystem::remove(storeFile);
    return 0;
}
