// Per-line highlighting throughput in process: a C source file (by default
// the C headers under /usr/include, concatenated up to 32 MB) is split into
// lines once, then highlighted line by line with the state carried, RUNS
// times; the best run is reported in MB/s. Also times the whole export to
// HTML in memory.
//
//   build/bench/bench_syntax [--scheme build/bin/syntax/c.xs] [--file FILE] [--runs N]
#include <dirent.h>
#include <sys/stat.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/syntax/HighlightingSchemes.h"
#include "editor/syntax/SyntaxExport.h"
#include "editor/syntax/SyntaxScheme.h"
#include "platform/core/Paths.h"

using namespace scrivona;

namespace {

double cpuSeconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty string, which
// main treats as the failure sign for the scheme.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The headers under `dir`, in byte order of their paths, up to `limit` bytes.
void collectHeaders(const std::string& dir, std::vector<std::string>& paths) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d)) names.push_back(e->d_name);
    ::closedir(d);
    // Sorting fixes the order of the concatenated text regardless of the order readdir returns.
    // Runs on the same tree therefore read the same bytes and, with the 32 MB cut in main, the
    // same prefix.
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
        if (n == "." || n == "..") continue;
        const std::string p = dir + "/" + n;
        struct stat st {};
        // lstat rather than stat: a symbolic link is neither a directory nor a regular file here,
        // so links are skipped and the recursion never follows one.
        if (::lstat(p.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode))
            collectHeaders(p, paths);
        else if (S_ISREG(st.st_mode) && n.size() > 2 && n.substr(n.size() - 2) == ".h")
            paths.push_back(p);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string schemePath = programFolder() + "/../bin/syntax/c.xs", file;
    int runs = 5;
    // Options are read in pairs. An unknown option skips its value, and a trailing option with no
    // value after it is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--scheme"))
            schemePath = argv[i + 1];
        else if (!std::strcmp(argv[i], "--file"))
            file = argv[i + 1];
        else if (!std::strcmp(argv[i], "--runs"))
            runs = std::atoi(argv[i + 1]);
    }
    const std::string schemeText = readFile(schemePath);
    if (schemeText.empty()) {
        std::fprintf(stderr, "bench_syntax: cannot read %s\n", schemePath.c_str());
        return 1;
    }
    // The scheme is built once, outside every timed region.
    syntax::TSyntaxScheme scheme(schemeText, schemePath);

    std::string text;
    if (!file.empty()) {
        text = readFile(file);
    } else {
        std::vector<std::string> paths;
        collectHeaders("/usr/include", paths);
        for (const std::string& p : paths) {
            text += readFile(p);
            // The check comes after each append, so the text stops at the first header that brings
            // it to 32 MiB (32u << 20 = 33,554,432 bytes). It can exceed that by at most that one
            // file.
            if (text.size() >= (32u << 20)) break;
        }
    }
    // The views point into `text`, which must stay alive and unchanged while they are used. The
    // '\n' is left out, and a final newline adds no empty line: "a\nb\n" gives "a" and "b",
    // because start then equals text.size().
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    // Throughput uses decimal megabytes (1e6 bytes), while the cap above is binary.
    const double mb = static_cast<double>(text.size()) / 1e6;

    double best = 1e9, bestExport = 1e9, bestCpu = 1e9;
    std::size_t spansSeen = 0;
    std::vector<syntax::TSpan> spans;
    for (int r = 0; r < runs; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpuSeconds();
        // Each run restarts from the initial state. The state returned for one line is passed to
        // the next, so a construct that spans lines is carried across them.
        int state = syntax::TSyntaxScheme::kInitialState;
        std::size_t count = 0;
        for (std::string_view line : lines) {
            state = scheme.HighlightLine(line, state, spans);
            // The sum of spans.size() after each call is overwritten every run; the last run's
            // total is the one printed.
            count += spans.size();
        }
        const auto t1 = std::chrono::steady_clock::now();
        // CPU and wall times are minimised separately, so the two best figures may come from
        // different runs.
        bestCpu = std::min(bestCpu, cpuSeconds() - c0);
        best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
        spansSeen = count;

        const auto t2 = std::chrono::steady_clock::now();
        // The exporter is constructed inside the timed region, so its setup counts toward the
        // export time.
        syntax::TSyntaxExporter exporter(syntax::TExportFormat::Html, DefaultStyleTable(), &scheme, "bench");
        std::string out;
        exporter.Begin(out);
        std::size_t written = 0;
        for (std::string_view line : lines) {
            exporter.Line(line, out);
            // Once the output passes 64 KiB (1 << 16 = 65,536 bytes), it is counted and dropped.
            // Memory stays small, and the timing never includes growing one string to the full
            // text size.
            if (out.size() > (1 << 16)) {
                written += out.size();
                out.clear();
            }
        }
        exporter.End(out);
        const auto t3 = std::chrono::steady_clock::now();
        bestExport = std::min(bestExport, std::chrono::duration<double>(t3 - t2).count());
    }
    std::printf("text: %.1f MB, %zu lines, %zu spans\n", mb, lines.size(), spansSeen);
    std::printf("highlight per line: %.3f s, %.1f MB/s (best of %d); CPU time %.3f s, %.1f MB/s\n", best, mb / best,
                runs, bestCpu, mb / bestCpu);
    std::printf("highlight and write HTML in memory: %.3f s, %.1f MB/s\n", bestExport, mb / bestExport);
    return 0;
}
