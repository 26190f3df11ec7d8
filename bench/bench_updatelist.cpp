// Speed of the dictionary wizard's engine: reading dictionary lists of
// growing length, and installing a dictionary archive (unpack into a
// temporary folder, check, move into place), beside `unzip -o -j -q`.
//
//   build/bench/bench_updatelist
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "updater/list/DictionaryList.h"
#include "updater/list/ZipArchive.h"

using namespace scrivona;
using Clock = std::chrono::steady_clock;

namespace {

// Returns the shortest wall time, in seconds, of `runs` calls to f. With runs of 0 it returns
// 1e30.
template <class F>
double bestOf(int runs, F&& f) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    return best;
}

// Builds a list of `entries` dictionaries and returns it as XML text. Each description contains an
// ampersand, a character XML text cannot hold unescaped.
std::string listOf(int entries) {
    TDictionaryCollection c;
    c.Version = "1";
    for (int i = 0; i < entries; ++i) {
        const std::string n = "Dictionary " + std::to_string(i);
        c.Items.push_back({n, n + " for the spelling checker, with words & phrases", n + ".qxm",
                           "https://dl.example.org/dl/dic/" + std::to_string(i) + ".zip", "1.2 MB"});
    }
    return c.WriteToXML();
}

// Cuts each entry out of a copy and searches again from the start: the plain
// reading of the list format, for comparison.
std::size_t directRead(std::string doc) {
    // Each pass finds and reads the first remaining entry, then erases it. Erasing shifts the rest
    // of the copy, so the total work grows with the square of the list size.
    std::size_t n = 0;
    for (;;) {
        const auto s = doc.find("<Dictionary>");
        const auto e = doc.find("</Dictionary>");
        // Stops when either tag is gone, or when a closing tag comes before the next opening one.
        if (s == std::string::npos || e == std::string::npos || e < s) break;
        TDictionaryCollection one;
        // 13 is the length of "</Dictionary>", so the cut piece ends with the closing tag. The
        // erase removes one more character after it.
        one.ReadFromXML(doc.substr(s, e + 13 - s));
        n += one.Items.size();
        doc.erase(s, e + 14 - s);
    }
    return n;
}

}  // namespace

int main() {
    std::printf("| entries | list size | read | MB/s | direct cut-and-search |\n|---|---|---|---|---|\n");
    for (const int n : {1000, 10000, 100000}) {
        const std::string doc = listOf(n);
        TDictionaryCollection c;
        const double t = bestOf(5, [&] { c.ReadFromXML(doc); });
        // A read that yields a different number of entries ends the benchmark with status 1.
        if (static_cast<int>(c.Items.size()) != n) return 1;
        std::string direct = "(not run)";
        // The cut-and-search reading grows quadratically, so it runs only once and not at all for
        // 100000 entries.
        if (n <= 10000) {
            std::size_t got = 0;
            const double d = bestOf(1, [&] { got = directRead(doc); });
            if (static_cast<int>(got) != n) return 1;
            direct = std::to_string(static_cast<int>(d * 1000)) + " ms";
        }
        // MB here is 1048576 bytes.
        std::printf("| %d | %.1f MB | %.1f ms | %.0f | %s |\n", n, doc.size() / 1048576.0, t * 1000,
                    doc.size() / 1048576.0 / t, direct.c_str());
    }

    // A 64 MiB archive: four dictionary-like members of word text and one of
    // random bytes.
    char tmpl[] = "/tmp/bench-updatelist-XXXXXX";
    // mkdtemp fills in the XXXXXX in tmpl itself and creates the folder.
    const std::string dir = ::mkdtemp(tmpl);
    const std::string zip = dir + "/bench.zip", target = dir + "/target", peer = dir + "/peer";
    ::mkdir(target.c_str(), 0755);
    ::mkdir(peer.c_str(), 0755);
    // A fixed seed makes the archive the same on every run.
    std::mt19937 rng(7);
    std::uint64_t unpacked = 0;
    {
        ZipWriter w(zip);
        for (int m = 0; m < 5; ++m) {
            std::string data;
            data.reserve(13 << 20);
            // A member grows to at least 13 MiB. A word member may overshoot by part of a word,
            // because the size is checked only before each word.
            while (data.size() < (13u << 20)) {
                if (m == 4) {
                    data += static_cast<char>(rng());
                } else {
                    // Words of 3 to 11 lowercase letters, each ended by a newline.
                    const int len = 3 + static_cast<int>(rng() % 9);
                    for (int k = 0; k < len; ++k) data += static_cast<char>('a' + rng() % 26);
                    data += '\n';
                }
            }
            // The real unpacked total, including any overshoot, is what the MB/s figures use.
            unpacked += data.size();
            w.add("dic/member" + std::to_string(m) + ".qxm", data, 1700000000);
        }
        // The inner scope destroys the writer before stat reads the archive's size.
        if (!w.close()) return 1;
    }
    struct stat st {};
    ::stat(zip.c_str(), &st);
    const double ours = bestOf(3, [&] {
        // All three runs install into the same target folder; any failure exits with status 1.
        if (!installArchive(zip, target).ok) std::exit(1);
    });
    // -o overwrites without asking, -j drops the member's folders, and -q is quiet. Paths are
    // quoted for the shell.
    const std::string cmd = "unzip -o -j -q '" + zip + "' -d '" + peer + "'";
    const double theirs = bestOf(3, [&] {
        // A failing unzip is reported, but its time still counts.
        if (std::system(cmd.c_str()) != 0) std::printf("(unzip failed)\n");
    });
    std::printf("\n| install of a %.0f MB archive (%.0f MB unpacked) | time | MB/s unpacked |\n|---|---|---|\n",
                st.st_size / 1048576.0, unpacked / 1048576.0);
    std::printf("| installArchive (checked, into a temporary folder, moved into place, fsync) | %.0f ms | %.0f |\n",
                ours * 1000, unpacked / 1048576.0 / ours);
    std::printf("| unzip -o -j -q | %.0f ms | %.0f |\n", theirs * 1000, unpacked / 1048576.0 / theirs);
    // Removes the whole temporary folder: the archive and both outputs.
    std::system(("rm -rf '" + dir + "'").c_str());
    return 0;
}
