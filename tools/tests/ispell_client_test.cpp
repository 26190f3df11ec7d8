// `scrivona spell -a` driven by a real ispell client: Emacs' ispell and
// flyspell in batch mode, with the bundled American dictionary. Skipped when
// Emacs is not installed (scripts/packages.txt lists emacs-nox).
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

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Flags the words of a sentence with flyspell, then asks for the suggestions
// of one word the way ispell-word does (terse mode, "^" line, parsed answer).
constexpr const char kScript[] = R"EL(
(require 'ispell)
(require 'flyspell)
(setq ispell-program-name (expand-file-name "app/scrivona-spell"))
(setq ispell-dictionary nil ispell-personal-dictionary nil)
(with-temp-buffer
  (insert "The wrld is full of speling mistakes, and teh cat's toys aren't.\n")
  (text-mode)
  (flyspell-buffer)
  (let (flagged)
    (dolist (o (overlays-in (point-min) (point-max)))
      (when (flyspell-overlay-p o)
        (push (buffer-substring-no-properties (overlay-start o) (overlay-end o)) flagged)))
    (princ (format "FLAGGED %S\n" (sort flagged #'string<)))))
(ispell-set-spellchecker-params)
(ispell-init-process)
(ispell-send-string "%\n")
(ispell-send-string "^speling\n")
(while (progn (ispell-accept-output 5) (not (string= "" (car ispell-filter)))))
(setq ispell-filter (nreverse (cdr ispell-filter)))
(let ((answer (ispell-parse-output (car ispell-filter))))
  (princ (format "FIRST %S\n" (car (nth 2 answer)))))
)EL";

TEST(IspellClient, EmacsFlagsMisspellingsAndOffersTheFirstSuggestion) {
    if (std::system("command -v emacs >/dev/null 2>&1") != 0) GTEST_SKIP() << "emacs is not installed";
    const char* bin = std::getenv("SCRIVONA_TEST_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    if (!fs::exists(fs::path(bin) / "American.qxm")) GTEST_SKIP() << "American.qxm is not built";
    const fs::path dir = fs::temp_directory_path() / ("scrivona_emacs_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "app");
    fs::create_directories(dir / "home");
    fs::copy_file(fs::path(bin) / "scrivona", dir / "app/scrivona");
    fs::copy_file(fs::path(bin) / "American.qxm", dir / "app/American.qxm");
    fs::create_symlink("scrivona", dir / "app/scrivona-spell");
    std::ofstream(dir / "client.el") << kScript;
    const std::string env = "HOME='" + (dir / "home").string() + "' XDG_DATA_HOME='" + (dir / "home/data").string() +
                            "' XDG_CONFIG_HOME='" + (dir / "home/config").string() + "' SCRIVONA_REGISTRY='" +
                            (dir / "home/registry.db").string() + "'";
    const std::string cmd =
        "cd '" + dir.string() + "' && " + env + " timeout 120 emacs --batch -Q -l client.el >out.txt 2>err.txt";
    const int status = std::system(cmd.c_str());
    const std::string out = readBytes(dir / "out.txt");
    const std::string err = readBytes(dir / "err.txt");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out << err;
    EXPECT_NE(out.find("FLAGGED (\"speling\" \"teh\" \"wrld\")\n"), std::string::npos) << out << err;
    EXPECT_NE(out.find("FIRST \"spelling\"\n"), std::string::npos) << out << err;
    // Checking wrote nothing: no user dictionary, no settings store.
    EXPECT_FALSE(fs::exists(dir / "app/default.qxu"));
    EXPECT_FALSE(fs::exists(dir / "home/registry.db"));
    fs::remove_all(dir);
}

}  // namespace
