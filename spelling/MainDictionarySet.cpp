#include "spelling/MainDictionarySet.h"

#include <algorithm>

#include "platform/core/Paths.h"

namespace scrivona {

namespace {

// The path of an existing file named like `path` whatever the case of its
// last component, else `path` itself.
std::string existingPath(const std::string& path) {
    if (fileExists(path)) return path;
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return path;
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    if (auto found = findFileNoCase(folder, path.substr(slash + 1))) return *found;
    return path;
}

}  // namespace

TMainDictionarySet::TMainDictionarySet() : DictionaryDirs(dataFolders()) {}

std::unique_ptr<TMainDictionary> TMainDictionarySet::OpenMainDictionary(const std::string& name) const {
    auto dictionary = std::make_unique<TMainDictionary>();
    const auto expand = [this](const std::string& s) { return ExpandName ? ExpandName(s) : s; };
    std::vector<std::string> candidates;
    if (name.find('/') == std::string::npos) {
        for (std::string dir : DictionaryDirs) {
            while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
            candidates.push_back(expand(dir + "/" + name));
        }
    } else {
        candidates.push_back(expand(name));
    }
    for (const std::string& candidate : candidates) {
        const std::string path = existingPath(candidate);
        dictionary->Open(path);
        if (dictionary->FileName() == path) return dictionary;
    }
    return nullptr;
}

void TMainDictionarySet::Load(const std::vector<std::string>& names) {
    Clear();
    for (const std::string& name : names) {
        auto dictionary = OpenMainDictionary(name);
        if (!dictionary) continue;
        if (isEnglishLanguage(dictionary->LanguageId())) hasEnglish_ = true;
        members_.push_back(std::move(dictionary));
    }
}

void TMainDictionarySet::Clear() {
    members_.clear();
    hasEnglish_ = false;
    countdown_ = kPrimaryCountdown;
}

bool TMainDictionarySet::IsInMainDictionaries(std::string_view word) {
    for (auto& member : members_) {
        if (member->IsWord(word)) {
            member->IncrementHitCount();
            return true;
        }
    }
    return false;
}

void TMainDictionarySet::SelectPrimaryDictionary() {
    if (members_.size() > 1) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < members_.size(); ++i)
            if (members_[i]->HitCount() > members_[best]->HitCount()) best = i;
        if (best != 0) std::rotate(members_.begin(), members_.begin() + best, members_.begin() + best + 1);
    }
    if (!members_.empty() && OnPrimarySelected) OnPrimarySelected(members_.front()->LanguageId());
}

void TMainDictionarySet::CountCheckedWord() {
    if (countdown_ > 0 && --countdown_ == 0) SelectPrimaryDictionary();
}

bool TMainDictionarySet::IsPossessiveOfWord(std::string_view word, const CaseFolder& caseFold) {
    if (!hasEnglish_ || word.size() < 2) return false;
    const std::size_t at = word.size() - 2;
    if (word.find("'s") != at && word.find("'S") != at) return false;
    const std::string_view stem = word.substr(0, at);
    const std::string folded = caseFold ? caseFold(stem) : std::string(stem);
    for (auto& member : members_) {
        if (!isEnglishLanguage(member->LanguageId())) continue;
        if (member->IsWord(folded) || member->IsWord(stem)) return true;
    }
    return false;
}

void TMainDictionarySet::ReleaseDictionaries() {
    for (auto& member : members_) member->SetActive(false);
}

}  // namespace scrivona
