// Feeds arbitrary bytes to the main-dictionary reader as a ".qxm" file: Open,
// activation, exact lookups (forwards and backwards, so that each resumes the
// walk of the last), the sound-alike enumeration and the search for words a
// few edits away must never read
// outside the file, whatever its counts, links and offsets say.
//
// The last 48 bytes of the input lie in the table the reader ignores; they are
// cut at zero bytes into extra words to look up, so mutations there steer the
// lookups without breaking the file.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/CodePage.h"
#include "spelling/MainDictionary.h"
#include "spelling/PhoneticCoder.h"

namespace {

// First `depth` characters, then the consonants of the rest.
class SkeletonCoder : public scrivona::TPhoneticCoder {
public:
    explicit SkeletonCoder(int depth) : depth_(depth) {}
    std::string PhoneticCode(std::string_view word) const override {
        const std::string lower = scrivona::cpLower(word);
        std::string code = lower.substr(0, std::min<std::size_t>(depth_, lower.size()));
        for (std::size_t i = code.size(); i < lower.size(); ++i)
            if (!std::strchr("aeiouy", lower[i])) code += lower[i];
        return code;
    }
    int PrefixDepth() const override { return depth_; }

private:
    int depth_;
};

std::string tempPath() {
    const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(dir) + "/scrivona-fuzz-maindict-" + std::to_string(getpid()) + ".qxm";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = tempPath();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        std::abort();
    }

    std::vector<std::string> words = {"a",       "I",   "the",       "dog",
                                      "dogs",    "cat", "catalogue", "internationalization",
                                      "caf\xE9", "",    "zz",        std::string(600, 'a')};
    const std::size_t tail = size < 48 ? size : 48;
    std::string word;
    for (std::size_t i = size - tail; i < size; ++i) {
        if (data[i] == 0) {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (!word.empty()) words.push_back(word);

    scrivona::TMainDictionary dict;
    dict.Open(path);
    for (const std::string& w : words) dict.IsWord(w);
    for (int depth : {1, 2, 3}) {
        const SkeletonCoder coder(depth);
        for (const std::string& w : words) {
            std::vector<std::string> matches;
            dict.CollectPhoneticMatches(w, coder, matches);
        }
    }
    for (auto it = words.rbegin(); it != words.rend(); ++it) dict.IsWord(*it);
    for (const std::string& w : words) {
        std::vector<std::string> matches;
        dict.CollectWithinDistance(w, 2, matches);
    }
    dict.SetActive(false);
    dict.Open(path);  // again, from the inactive state
    for (const std::string& w : words) dict.IsWord(w);
    return 0;
}
