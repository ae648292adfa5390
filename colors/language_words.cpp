#include "colors/language_words.h"

#include <array>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "colors/reserved_words.h"
#include "colors/text_store.h"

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

// Every name of a file is looked up here first, so the look-up is short: a
// bit for each pair of first two bytes some word begins with (the names of
// a file, much alike, mostly begin with none, and always the same way), a
// quick key of the name's length, first, second and last byte, a bit for
// each key that some word has, and a table of the words by that key. The
// words are fixed, so no file can make a look-up longer than the table's
// longest run.
// A one-byte word pairs its byte with 0.
std::uint32_t FirstPair(std::string_view text) {
    const auto second = text.size() > 1 ? static_cast<unsigned char>(text[1]) : 0u;
    return (std::uint32_t(static_cast<unsigned char>(text[0])) << 8) | second;
}

std::uint32_t QuickKey(std::string_view text) {
    const auto at = [&text](std::size_t n) { return std::uint32_t(static_cast<unsigned char>(text[n])); };
    const std::uint32_t mixed = (std::uint32_t(text.size()) << 24) ^ (at(0) << 16) ^
                                (at(text.size() > 1 ? 1 : 0) << 8) ^ at(text.size() - 1);
    return (mixed * 0x9e3779b1u) >> 16;
}

struct WordSlot {
    std::string_view Text;
    const LanguageWord* Word = nullptr;
    std::uint32_t Key = 0;
};

struct WordIndex {
    std::vector<std::string> Capitals;
    std::vector<LanguageWord> Reserved;
    // Fixed sizes: a look-up needs no sizes loaded first.
    std::array<WordSlot, 4096> Slots{};
    std::array<std::uint64_t, 1024> Seen{};
    std::array<std::uint64_t, 1024> Begun{};
    std::size_t Longest = 0;
    std::unordered_set<std::string_view> AnyVersion;

    std::size_t SlotOf(std::string_view text, std::uint32_t key) const {
        const std::size_t mask = Slots.size() - 1;
        std::size_t at = key & mask;
        while (Slots[at].Word != nullptr && (Slots[at].Key != key || !SameText(Slots[at].Text, text))) {
            at = (at + 1) & mask;
        }
        return at;
    }

    // The first word given a text keeps it.
    void Add(std::string_view text, const LanguageWord* word) {
        const std::uint32_t key = QuickKey(text);
        WordSlot& slot = Slots[SlotOf(text, key)];
        if (slot.Word != nullptr) return;
        slot = {text, word, key};
        Longest = std::max(Longest, text.size());
        Seen[key >> 6] |= std::uint64_t(1) << (key & 63);
        const std::uint32_t pair = FirstPair(text);
        Begun[pair >> 6] |= std::uint64_t(1) << (pair & 63);
    }

    WordIndex() {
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
        if (text.empty() || text.size() > Longest) return nullptr;
        const std::uint32_t pair = FirstPair(text);
        if (((Begun[pair >> 6] >> (pair & 63)) & 1) == 0) return nullptr;
        const std::uint32_t key = QuickKey(text);
        if (((Seen[key >> 6] >> (key & 63)) & 1) == 0) return nullptr;
        return Slots[SlotOf(text, key)].Word;
    }
};

// Made before main; nothing looks a word up earlier.
const WordIndex Index;

}  // namespace

const LanguageWord* FindLanguageWord(std::string_view word) { return Index.Find(word); }

bool IsReservedWord(std::string_view word) { return Index.AnyVersion.count(word) != 0; }
