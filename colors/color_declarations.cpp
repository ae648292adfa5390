#include "colors/color_declarations.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <string>

#include "colors/language_words.h"
#include "colors/scene_scanner.h"
#include "colors/scene_values.h"
#include "platform/memory_room.h"
#include "platform/text_files.h"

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

std::string PartText(const SceneValue& value, std::size_t part) {
    std::string_view text = value.Texts[part];
    return text.empty() ? ComputedText(value.Parts[part]) : std::string(text);
}

void StoreColor(ColorTable* table, int row, std::string_view name, const SceneValue& value) {
    if (table == nullptr) {
        return;
    }
    StoreRow(*table, row, {std::string(name), PartText(value, 0), PartText(value, 1), PartText(value, 2), "", ""});
}

// The ray tracer takes RED as a name (its words are lower case); only the
// words as it writes them cannot be declared.
bool IsReservedName(std::string_view name) {
    const LanguageWord* word = FindLanguageWord(name);
    return word != nullptr && word->Word == name;
}

// The memory a load may take is looked at every so many declarations: a
// look costs a read of /proc.
constexpr int DeclarationsPerRoomCheck = 4096;

struct FileReader {
    SceneScanner Scanner;
    KnownValues Known;
    ColorTable* Table = nullptr;
    DeclarationsRead Result;
    MemoryRoom Room{std::numeric_limits<std::int64_t>::max()};
    int UntilRoomCheck = 0;
};

bool RoomLeft(FileReader& reader) {
    if (--reader.UntilRoomCheck > 0) {
        return true;
    }
    reader.UntilRoomCheck = DeclarationsPerRoomCheck;
    return WithinRoom(reader.Room);
}

// After #macro: its name, which no declaration may take, whether the
// macro's body is ever run or not.
void NoteMacroName(FileReader& reader) {
    const Token& name = PeekToken(reader.Scanner);
    if (name.Kind == TokenKind::Name) {
        reader.Result.MacroNames.emplace_back(name.Text);
    }
}

// A macro's body runs only where the macro is called: what it declares is
// no colour of the file. Leaves the scanner after the macro's #end.
void SkipMacro(FileReader& reader) {
    SceneScanner& scanner = reader.Scanner;
    NoteMacroName(reader);
    int depth = 1;
    Advance(scanner);
    while (scanner.Current.Kind != TokenKind::End && depth > 0) {
        ReleaseTexts(scanner);
        if (IsMacro(scanner.Current)) {
            NoteMacroName(reader);
        }
        if (OpensBlock(scanner.Current)) {
            ++depth;
        } else if (ClosesBlock(scanner.Current)) {
            --depth;
        }
        Advance(scanner);
    }
    reader.Result.EndsInMacro = depth > 0;
}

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

void ReadFile(FileReader& reader) {
    SceneScanner& scanner = reader.Scanner;
    while (scanner.Current.Kind != TokenKind::End) {
        ReleaseTexts(scanner);
        if (IsDeclareWord(scanner.Current)) {
            if (!RoomLeft(reader)) {
                reader.Result.OutOfMemory = true;
                break;
            }
            Advance(scanner);
            ReadDeclaration(reader);
        } else if (IsMacro(scanner.Current)) {
            SkipMacro(reader);
        } else {
            Advance(scanner);
        }
    }
    DeclarationsRead& result = reader.Result;
    result.EndsInComment = scanner.EndsInComment;
    result.ReadFailed = scanner.ReadFailed;
    result.Bytes = BytesScanned(scanner);
    std::sort(result.MacroNames.begin(), result.MacroNames.end());
    result.MacroNames.erase(std::unique(result.MacroNames.begin(), result.MacroNames.end()),
                            result.MacroNames.end());
}

// The reader is large (its scanner's piece, the known values): on the heap.
std::unique_ptr<FileReader> NewReader(ColorTable* table) {
    auto reader = std::make_unique<FileReader>();
    reader->Table = table;
    return reader;
}

DeclarationsRead ReadBytes(std::string_view bytes, ColorTable* table) {
    const std::unique_ptr<FileReader> reader = NewReader(table);
    StartScanner(reader->Scanner, bytes);
    ReadFile(*reader);
    return std::move(reader->Result);
}

}  // namespace

DeclarationsRead ReadDeclarations(std::string_view bytes, ColorTable& table) {
    return ReadBytes(bytes, &table);
}

DeclarationsRead ScanDeclarations(std::string_view bytes) { return ReadBytes(bytes, nullptr); }

DeclarationsRead ReadChannelDeclarations(ColorTable* table) {
    const std::unique_ptr<FileReader> reader = NewReader(table);
    reader->Room = RoomFromNow();
    StartChannelScanner(reader->Scanner, EditorInput());
    ReadFile(*reader);
    return std::move(reader->Result);
}

std::optional<std::array<double, 3>> ReadOneColor(std::string_view text) {
    SceneScanner scanner;
    StartScanner(scanner, text);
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

OutputStyle StyleOf(const DeclarationsRead& read) {
    return {WantsSemicolon(read), read.EndsInComment, read.EndsInMacro, read.MacroNames};
}

bool NamesMacro(const OutputStyle& style, const std::string& name) {
    return std::binary_search(style.MacroNames.begin(), style.MacroNames.end(), name);
}

bool WantsSemicolon(const DeclarationsRead& read) {
    if (read.LastColorHasSemicolon) {
        return *read.LastColorHasSemicolon;
    }
    return read.LastHasSemicolon.value_or(true);
}
