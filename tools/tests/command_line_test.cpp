// What every subcommand of `scrivona` shares: the exit-status rule, checked
// writes to standard output, quiet ends on closed pipes, --help and --version.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class CommandLine : public ::testing::Test {
protected:
    // Needs SCRIVONA_TEST_BIN_DIR. The folder name includes the PID, and any old copy is removed
    // first. Every child inherits SCRIVONA_REGISTRY, which points inside this folder and is
    // deleted at teardown.
    static void SetUpTestSuite() {
        const char* bin = std::getenv("SCRIVONA_TEST_BIN_DIR");
        ASSERT_NE(bin, nullptr);
        scrivona_ = fs::path(bin) / "scrivona";
        dir_ = fs::temp_directory_path() / ("scrivona_cli_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "tree");
        std::ofstream big(dir_ / "tree/big.txt");
        for (int i = 0; i < 200000; ++i) big << "line " << i << " with a word\n";
        ::setenv("SCRIVONA_REGISTRY", (dir_ / "registry.db").c_str(), 1);
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    // Runs a bash command line in the temporary folder; "S" is the command.
    static int sh(const std::string& line) {
        const std::string cmd = "cd '" + dir_.string() + "' && S='" + scrivona_.string() + "' && " + line;
        // The line is passed through a quoted heredoc, so $S, quotes and backslashes reach bash
        // untouched by the outer shell. Standard output and error are captured in out.txt and
        // err.txt and read back after the run.
        const std::string full = "bash -c \"$(cat <<'EOS'\n" + cmd + "\nEOS\n)\" >out.txt 2>err.txt";
        const int status = std::system(("cd '" + dir_.string() + "' && " + full).c_str());
        out_ = readBytes(dir_ / "out.txt");
        err_ = readBytes(dir_ / "err.txt");
        // A command ended by a signal gives -1 rather than a status.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static inline fs::path scrivona_, dir_;
    static inline std::string out_, err_;
};

TEST_F(CommandLine, WriteErrorsAreReportedWithStatusTwo) {
    struct Case {
        const char* line;
        const char* err;
    };
    // /dev/full makes every write fail with ENOSPC, and ">&-" closes stdout, giving EBADF. Each
    // case needs status 2 and a message naming the current command. "HKCU\\\\K" is unescaped first
    // by C++ and then by bash, leaving HKCU\K.
    const Case cases[] = {
        {"$S grep -r word tree >/dev/full", "scrivona grep: write error: No space left on device\n"},
        {"$S grep -c word tree/big.txt >/dev/full", "scrivona grep: write error: No space left on device\n"},
        {"$S reg set HKCU\\\\K v 1 && $S reg export >/dev/full",
         "scrivona reg: write error: No space left on device\n"},
        {"$S spell --help >/dev/full", "scrivona spell: write error: No space left on device\n"},
        {"$S define --help >/dev/full", "scrivona define: write error: No space left on device\n"},
        {"$S thes --version >/dev/full", "scrivona thes: write error: No space left on device\n"},
        {"$S --help >/dev/full", "scrivona: write error: No space left on device\n"},
        {"$S grep -r word tree >&-", "scrivona grep: write error: Bad file descriptor\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sh(c.line), 2) << c.line;
        EXPECT_EQ(err_, c.err) << c.line;
    }
}

TEST_F(CommandLine, ClosedPipeEndsQuietly) {
    // As grep and cat end: by SIGPIPE, without a message, also when the
    // signal was ignored by whoever started the command.
    for (const char* trap : {"", "trap '' PIPE; "}) {
        SCOPED_TRACE(trap);
        // PIPESTATUS[0] is grep's status. 141 is 128 plus SIGPIPE's 13, so grep must die by the
        // signal even when the trap ignored it. The line's own status is echo's 0.
        EXPECT_EQ(sh(std::string(trap) + "$S grep -rn word tree | head -1; echo \"${PIPESTATUS[0]}\""), 0);
        EXPECT_EQ(out_, "tree/big.txt:1:line 0 with a word\n141\n");
        EXPECT_EQ(err_, "");
    }
}

TEST_F(CommandLine, OneExitStatusRule) {
    struct Case {
        const char* line;
        int status;
    };
    const Case cases[] = {
        {"$S", 2},
        {"$S frobnicate", 2},
        {"$S grep word tree/big.txt >/dev/null", 0},
        {"$S grep nothing-like-this tree/big.txt", 1},
        {"$S grep word missing.txt", 2},
        {"$S reg get HKCU\\\\No v", 1},
        {"$S reg get HKCU", 2},
        {"$S define --database missing.ydd word", 2},
        {"$S thes --file missing.qxt word", 2},
        {"$S compile-main missing.txt out.qxm --title T --langid 1033", 2},
        {"$S compile-thesaurus --wordnet missing -o out.qxt", 2},
    };
    // Each status is checked against the shared rule, with stderr shown when one fails.
    for (const Case& c : cases) EXPECT_EQ(sh(c.line), c.status) << c.line << "\n" << err_;
    EXPECT_EQ(sh("$S --help"), 0);
    // The top-level help must state that rule.
    EXPECT_NE(out_.find("  1  nothing found"), std::string::npos) << out_;
}

TEST_F(CommandLine, VersionOnEverySubcommand) {
    for (const char* name : {"grep", "reg", "spell", "thes", "define", "compile-main", "compile-thesaurus",
                             "compile-definitions", "publish-dictionaries"}) {
        EXPECT_EQ(sh(std::string("$S ") + name + " --version"), 0) << name;
        // rfind with position 0 checks that the output starts with "scrivona ".
        EXPECT_EQ(out_.rfind("scrivona ", 0), 0u) << name << ": " << out_;
    }
}

}  // namespace
