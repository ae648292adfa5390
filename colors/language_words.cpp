#include "colors/language_words.h"

#include <string>
#include <unordered_map>
#include <vector>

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

struct WordIndex {
    std::vector<std::string> Capitals;
    std::unordered_map<std::string_view, const LanguageWord*> ByText;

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
    }
};

}  // namespace

const LanguageWord* FindLanguageWord(std::string_view word) {
    static const WordIndex index;
    auto found = index.ByText.find(word);
    return found == index.ByText.end() ? nullptr : found->second;
}
