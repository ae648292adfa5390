#include "colors/language_words.h"

#include <cstring>
#include <string>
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

// Every name of a file is looked up here first, so the look-up is a short
// open-addressed table under a quick hash: the words are fixed, so no file
// can make its probes longer than the table's longest run.
std::uint64_t WordHash(std::string_view word) {
    std::uint64_t hash = word.size() * 0x9e3779b97f4a7c15u;
    for (std::size_t at = 0; at < word.size(); at += 8) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, word.data() + at, word.size() - at < 8 ? word.size() - at : 8);
        hash = (hash ^ bytes) * 0xff51afd7ed558ccdu;
        hash ^= hash >> 29;
    }
    return hash;
}

// Every word the reader looks up, by its text: the words with a part, their
// capitals, and the words the current release reserves as Other.
struct WordSlot {
    std::string_view Text;
    const LanguageWord* Word = nullptr;
};

struct WordIndex {
    std::vector<std::string> Capitals;
    std::vector<LanguageWord> Reserved;
    std::vector<WordSlot> Slots;
    std::size_t Longest = 0;
    std::unordered_set<std::string_view> AnyVersion;

    std::size_t SlotOf(std::string_view text) const {
        const std::size_t mask = Slots.size() - 1;
        std::size_t at = std::size_t(WordHash(text)) & mask;
        while (Slots[at].Word != nullptr && Slots[at].Text != text) at = (at + 1) & mask;
        return at;
    }

    // The first word given a text keeps it.
    void Add(std::string_view text, const LanguageWord* word) {
        WordSlot& slot = Slots[SlotOf(text)];
        if (slot.Word != nullptr) return;
        slot = {text, word};
        Longest = std::max(Longest, text.size());
    }

    WordIndex() {
        Slots.resize(4096);
        Capitals.reserve(std::size(LanguageWords));
        for (const LanguageWord& word : LanguageWords) {
            Capitals.push_back(InCapitals(word.Word));
        }
        for (std::size_t n = 0; n < std::size(LanguageWords); ++n) {
            Add(LanguageWords[n].Word, &LanguageWords[n]);
            if (HasCapitalForm(LanguageWords[n].Role)) Add(Capitals[n], &LanguageWords[n]);
        }
        Reserved.reserve(std::size(ReservedWords));
        for (const ReservedWord& reserved : ReservedWords) {
            AnyVersion.insert(reserved.Word);
            if (reserved.Current) Reserved.push_back({reserved.Word, WordRole::Other});
        }
        for (const LanguageWord& word : Reserved) {
            Add(word.Word, &word);
        }
    }

    const LanguageWord* Find(std::string_view text) const {
        if (text.size() > Longest) return nullptr;
        return Slots[SlotOf(text)].Word;
    }
};

const WordIndex& Index() {
    static const WordIndex index;
    return index;
}

}  // namespace

const LanguageWord* FindLanguageWord(std::string_view word) { return Index().Find(word); }

bool IsReservedWord(std::string_view word) { return Index().AnyVersion.count(word) != 0; }
