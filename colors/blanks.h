// Blanks (character 32 only) cut from the ends of names and items.
#pragma once

#include <string>
#include <string_view>

inline std::string_view WithoutLeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Text of blanks alone, like empty text, gives an empty view.
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

inline void RemoveLeadingBlanks(std::string& text) {
    // The view is a tail of text, so the sizes differ by the leading blanks: "  ab" erases 4 - 2 =
    // 2.
    text.erase(0, text.size() - WithoutLeadingBlanks(text).size());
}

// The result points into the caller's characters and must not outlive them.
inline std::string_view WithoutBlanksAtEnds(std::string_view text) {
    text = WithoutLeadingBlanks(text);
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? text : text.substr(0, last + 1);
}
