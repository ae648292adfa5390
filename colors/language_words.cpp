#include "colors/language_words.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "colors/reserved_words.h"

std::string InCapitals(std::string_view word) {
    std::string upper(word);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = char(c - 'a' + 'A');
        }
    }
    return upper;
}

namespace {

// Older files wrote the colour words and declare in capitals; X, PI or END
// are names as the ray tracer reads them.
bool HasCapitalForm(WordRole role) {
    return role == WordRole::Declare || role == WordRole::Color || role == WordRole::RgbForm ||
           role == WordRole::Component;
}

// Every word the reader looks up, by its text: the words with a part, their
// capitals, and the words the current release reserves as Other.
struct WordIndex {
    std::vector<std::string> Capitals;
    std::vector<LanguageWord> Reserved;
    std::unordered_map<std::string_view, const LanguageWord*> ByText;
    std::unordered_set<std::string_view> AnyVersion;

    WordIndex() {
        Capitals.reserve(std::size(LanguageWords));
        for (const LanguageWord& word : LanguageWords) {
            Capitals.push_back(InCapitals(word.Word));
        }
        for (std::size_t n = 0; n < std::size(LanguageWords); ++n) {
            ByText.emplace(LanguageWords[n].Word, &LanguageWords[n]);
            if (HasCapitalForm(LanguageWords[n].Role)) {
                ByText.emplace(Capitals[n], &LanguageWords[n]);
            }
        }
        Reserved.reserve(std::size(ReservedWords));
        for (const ReservedWord& reserved : ReservedWords) {
            AnyVersion.insert(reserved.Word);
            if (reserved.Current && ByText.find(reserved.Word) == ByText.end()) {
                Reserved.push_back({reserved.Word, WordRole::Other});
            }
        }
        for (const LanguageWord& word : Reserved) {
            ByText.emplace(word.Word, &word);
        }
    }
};

const WordIndex& Index() {
    static const WordIndex index;
    return index;
}

}  // namespace

const LanguageWord* FindLanguageWord(std::string_view word) {
    const WordIndex& index = Index();
    auto found = index.ByText.find(word);
    return found == index.ByText.end() ? nullptr : found->second;
}

bool IsReservedWord(std::string_view word) { return Index().AnyVersion.count(word) != 0; }
