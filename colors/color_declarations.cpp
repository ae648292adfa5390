#include "colors/color_declarations.h"

#include <charconv>
#include <string>

#include "colors/language_words.h"
#include "colors/scene_scanner.h"
#include "colors/scene_values.h"

namespace {

bool HasRole(const Token& token, WordRole role) {
    if (token.Kind != TokenKind::Name && token.Kind != TokenKind::Directive) {
        return false;
    }
    const LanguageWord* word = FindLanguageWord(token.Text);
    return word != nullptr && word->Role == role;
}

bool IsDeclareWord(const Token& token) { return HasRole(token, WordRole::Declare); }

bool OpensBlock(const Token& token) {
    return token.Kind == TokenKind::Directive && HasRole(token, WordRole::Nesting);
}

bool ClosesBlock(const Token& token) {
    return token.Kind == TokenKind::Directive && HasRole(token, WordRole::End);
}

bool IsMacro(const Token& token) {
    const LanguageWord* word = token.Kind == TokenKind::Directive ? FindLanguageWord(token.Text) : nullptr;
    return word != nullptr && word->Word == "macro";
}

// A macro's body runs only where the macro is called: what it declares is
// no colour of the file. Leaves the scanner after the macro's #end.
void SkipMacro(SceneScanner& scanner) {
    int depth = 1;
    Advance(scanner);
    while (scanner.Current.Kind != TokenKind::End && depth > 0) {
        if (OpensBlock(scanner.Current)) {
            ++depth;
        } else if (ClosesBlock(scanner.Current)) {
            --depth;
        }
        Advance(scanner);
    }
}

std::string PartText(const SceneValue& value, std::size_t part) {
    std::string_view text = value.Texts[part];
    return text.empty() ? ComputedText(value.Parts[part]) : std::string(text);
}

void StoreColor(ColorTable* table, int row, std::string_view name, const SceneValue& value) {
    if (table == nullptr) {
        return;
    }
    StoreRow(*table, row, {std::string(name), PartText(value, 0), PartText(value, 1), PartText(value, 2)});
}

// The ray tracer takes RED as a name (its words are lower case); only the
// words as it writes them cannot be declared.
bool IsReservedName(std::string_view name) {
    const LanguageWord* word = FindLanguageWord(name);
    return word != nullptr && word->Word == name;
}

struct FileReader {
    SceneScanner Scanner;
    KnownValues Known;
    ColorTable* Table;
    DeclarationsRead Result;
};

// After the declaration word: NAME = EXPRESSION. Leaves the scanner on the
// first token the declaration does not use.
void ReadDeclaration(FileReader& reader) {
    SceneScanner& scanner = reader.Scanner;
    if (scanner.Current.Kind != TokenKind::Name || IsReservedName(scanner.Current.Text)) {
        return;
    }
    const std::string_view name = scanner.Current.Text;
    Advance(scanner);
    // NAME[1] = ... sets an array element: not a colour of its own.
    if (!IsSymbol(scanner.Current, '=')) {
        return;
    }
    Advance(scanner);
    const bool colorLike = BeginsLikeColor(scanner.Current, reader.Known);
    SceneValue value;
    if (!ReadExpression(scanner, reader.Known, value)) {
        ForgetKnown(reader.Known, name);
        reader.Result.Unreadable += colorLike ? 1 : 0;
        return;
    }
    SetKnown(reader.Known, name, value);
    const bool semicolon = IsSymbol(scanner.Current, ';');
    reader.Result.LastHasSemicolon = semicolon;
    if (value.Kind == ValueKind::Color) {
        reader.Result.LastColorHasSemicolon = semicolon;
        ++reader.Result.Colors;
        StoreColor(reader.Table, reader.Result.Colors, name, value);
    }
}

DeclarationsRead ReadFile(std::string_view bytes, ColorTable* table) {
    FileReader reader{StartScanner(bytes), {}, table, {}};
    SceneScanner& scanner = reader.Scanner;
    while (scanner.Current.Kind != TokenKind::End) {
        if (IsDeclareWord(scanner.Current)) {
            Advance(scanner);
            ReadDeclaration(reader);
        } else if (IsMacro(scanner.Current)) {
            SkipMacro(scanner);
        } else {
            Advance(scanner);
        }
    }
    reader.Result.EndsInComment = scanner.EndsInComment;
    return reader.Result;
}

}  // namespace

DeclarationsRead ReadDeclarations(std::string_view bytes, ColorTable& table) {
    return ReadFile(bytes, &table);
}

DeclarationsRead ScanDeclarations(std::string_view bytes) { return ReadFile(bytes, nullptr); }

std::optional<std::array<double, 3>> ReadOneColor(std::string_view text) {
    SceneScanner scanner = StartScanner(text);
    if (IsDeclareWord(scanner.Current)) {
        Advance(scanner);
        if (scanner.Current.Kind != TokenKind::Name) {
            return std::nullopt;
        }
        Advance(scanner);
        if (!IsSymbol(scanner.Current, '=')) {
            return std::nullopt;
        }
        Advance(scanner);
    }
    SceneValue value;
    if (!ReadExpression(scanner, KnownValues{}, value) || value.Kind != ValueKind::Color) {
        return std::nullopt;
    }
    if (IsSymbol(scanner.Current, ';')) {
        Advance(scanner);
    }
    if (scanner.Current.Kind != TokenKind::End) {
        return std::nullopt;
    }
    return std::array<double, 3>{value.Parts[0], value.Parts[1], value.Parts[2]};
}

std::string ComputedText(double value) {
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc() ? std::string(digits, end) : std::string("0");
}

OutputStyle StyleOf(const DeclarationsRead& read) { return {WantsSemicolon(read), read.EndsInComment}; }

bool WantsSemicolon(const DeclarationsRead& read) {
    if (read.LastColorHasSemicolon) {
        return *read.LastColorHasSemicolon;
    }
    return read.LastHasSemicolon.value_or(true);
}
