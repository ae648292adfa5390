#include "colors/color_declarations.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <string>

#include "colors/known_values.h"
#include "colors/language_words.h"
#include "colors/scene_scanner.h"
#include "colors/scene_values.h"
#include "platform/memory_room.h"
#include "platform/text_files.h"

namespace {

bool HasRole(const Token& token, WordRole role) { return token.Word != nullptr && token.Word->Role == role; }

// A directive of that role: #local, #include, #if ..., #end.
bool IsDirective(const Token& token, WordRole role) {
    return token.Kind == TokenKind::Directive && HasRole(token, role);
}

bool IsDeclareWord(const Token& token) { return HasRole(token, WordRole::Declare); }

bool IsMacro(const Token& token) {
    return token.Kind == TokenKind::Directive && token.Word != nullptr && token.Word->Word == "macro";
}

// The ray tracer takes RED as a name (its words are lower case); only the
// words as it writes them cannot be declared.
bool IsReservedName(const Token& name) { return name.Word != nullptr && name.Word->Word == name.Text; }

// Each part as a row keeps it: the file's own text, or the computed number;
// nothing for a filter or transmit never given.
void StoreColor(ColorTable& table, int row, std::string_view name, const SceneValue& value) {
    std::array<std::string_view, ColorParts> texts;
    unsigned computed = 0;
#pragma GCC unroll 5
    for (std::size_t n = 0; n < ColorParts; ++n) {
        texts[n] = value.Texts[n].View();
        const bool given = n < 3 || value.Parts[n] != 0.0;
        computed |= unsigned(texts[n].empty() && given) << n;
    }
    StoreRowParts(table, row, name, texts, value.Parts, computed);
}

// The memory a load may take is looked at every so many declarations: a
// look costs a read of /proc.
constexpr int DeclarationsPerRoomCheck = 4096;

// A file being read: the one the reader was given (depth 0) or one it
// includes, read through a channel of its own.
struct Source {
    SceneScanner Scanner;
    InputChannel Channel;
    std::string Path;
    int Depth = 0;
    // The names an included file declares with #local, and what they stood
    // for before: the file's end gives them back.
    std::vector<std::pair<std::uint32_t, NameValue>> Locals;
};

struct FileReader {
    KnownValues Known;
    ColorTable* Table = nullptr;
    // The rows of a read that keeps no colours.
    ColorTable Scratch;
    int UnlistedRows = 0;
    DeclarationsRead Result;
    const IncludeOpener* Opener = nullptr;
    // The files being read, the given one first.
    std::vector<std::string> OpenPaths;
    // In effect no limit, for bytes already in memory; ReadChannelDeclarations puts a real one in
    // its place.
    MemoryRoom Room{std::numeric_limits<std::int64_t>::max()};
    int UntilRoomCheck = 0;
};

bool RoomLeft(FileReader& reader) {
    // The counter starts at 0, so the first declaration is checked, then the 4097th, and so on.
    if (--reader.UntilRoomCheck > 0) {
        return true;
    }
    reader.UntilRoomCheck = DeclarationsPerRoomCheck;
    return WithinRoom(reader.Room);
}

// After #macro: its name, which no declaration may take, whether the
// macro's body is ever run or not.
void NoteMacroName(FileReader& reader, SceneScanner& scanner) {
    const Token& name = PeekToken(scanner);
    if (name.Kind == TokenKind::Name) {
        reader.Result.MacroNames.emplace_back(name.Text);
    }
}

// A macro's body runs only where the macro is called: what it declares, or
// includes, is no colour of the file. Leaves the scanner after the macro's
// #end.
void SkipMacro(FileReader& reader, Source& source) {
    SceneScanner& scanner = source.Scanner;
    NoteMacroName(reader, scanner);
    int depth = 1;
    Advance(scanner);
    while (scanner.Current->Kind != TokenKind::End && depth > 0) {
        ReleaseTexts(scanner);
        if (IsMacro(*scanner.Current)) {
            NoteMacroName(reader, scanner);
        }
        if (IsDirective(*scanner.Current, WordRole::Nesting)) {
            ++depth;
        } else if (IsDirective(*scanner.Current, WordRole::End)) {
            --depth;
        }
        Advance(scanner);
    }
    if (source.Depth == 0) {
        reader.Result.EndsInMacro = depth > 0;
    }
}

// The name of an older save, blanks and all: everything from the first
// token to the "=" on the declaration word's line. Empty when the line has
// no "=", or when it is an array element (NAME[1] = ...). Leaves the scanner
// on the "=", or where the line ended.
std::string NameWithBlanks(SceneScanner& scanner) {
    const Token first = *scanner.Current;
    if (first.Kind == TokenKind::Name && IsSymbol(PeekToken(scanner), '[')) {
        return {};
    }
    std::uint64_t end = first.End;
    for (Advance(scanner);; Advance(scanner)) {
        const Token& token = *scanner.Current;
        const bool stops = token.Kind == TokenKind::End || token.Kind == TokenKind::Directive ||
                           token.LineBefore || token.End - first.Start > TokenLimit;
        if (stops) return {};
        if (IsSymbol(token, '=')) break;
        end = token.End;
    }
    return std::string(HeldText(scanner, first.Start, end));
}

// Where the declaration's value goes: a row of the table, a row no one
// sees, or nowhere but the known values.
void TakeValue(FileReader& reader, Source& source, std::uint32_t entry, const SceneValue& value,
               bool semicolon) {
    DeclarationsRead& result = reader.Result;
    if (source.Depth == 0) {
        result.LastHasSemicolon = semicolon;
    }
    if (value.Kind != ValueKind::Color) {
        if (entry != NoEntry) SetOther(reader.Known, entry, value);
        return;
    }
    if (source.Depth > 0) {
        if (entry == NoEntry) return;
        StoreColor(reader.Known.Unlisted, ++reader.UnlistedRows, NameOf(reader.Known.Names, entry), value);
        SetUnlistedRow(reader.Known, entry, reader.UnlistedRows);
        return;
    }
    result.LastColorHasSemicolon = semicolon;
    ++result.Colors;
    if (entry != NoEntry) {
        StoreColor(*reader.Table, result.Colors, NameOf(reader.Known.Names, entry), value);
        SetListedRow(reader.Known, entry, result.Colors);
    }
}

// A colour of the file under a plain name: its row, and a new entry for the
// name that stands for it.
void TakeRow(FileReader& reader, std::string_view name, const SceneValue& value, bool semicolon) {
    DeclarationsRead& result = reader.Result;
    result.LastHasSemicolon = semicolon;
    result.LastColorHasSemicolon = semicolon;
    ++result.Colors;
    StoreColor(*reader.Table, result.Colors, name, value);
    KnowRow(reader.Known, result.Colors);
}

// A declaration that could not be evaluated: counted when it looked like a
// colour, or when it needed what an include not read would declare (any
// name never declared, once an include has not been read).
void TakeFailure(FileReader& reader, const Source& source, std::uint32_t entry, Evaluation evaluation,
                 bool colorLike) {
    DeclarationsRead& result = reader.Result;
    const bool needsInclude =
        evaluation == Evaluation::NeedsInclude ||
        (evaluation == Evaluation::Undeclared && result.Trouble != IncludeTrouble::None);
    if (entry != NoEntry) SetEntry(reader.Known, entry, needsInclude ? NeedsIncludeValue : UnreadableValue);
    if (source.Depth > 0) return;
    if (needsInclude) {
        ++result.NeedIncludes;
    } else if (colorLike) {
        ++result.Unreadable;
    }
}

// What a declaration is named: a plain name before '=', or, from older
// saves, a name with blanks, listed under what it says but of no use to a
// later declaration (the ray tracer would not take it).
struct DeclaredName {
    bool Plain = false;
    std::string WithBlanks;
};

// Reads the name and leaves the scanner on the '='. False when there is no
// name the reader takes (a reserved word, nothing before the '=').
bool ReadDeclaredName(SceneScanner& scanner, const Token& first, DeclaredName& name) {
    HoldBytes(scanner, first.Start);
    name.Plain = first.Kind == TokenKind::Name && IsSymbol(PeekToken(scanner), '=');
    if (name.Plain && IsReservedName(first)) {
        LetBytesGo(scanner);
        return false;
    }
    if (name.Plain) {
        Advance(scanner);
    } else {
        name.WithBlanks = NameWithBlanks(scanner);
    }
    LetBytesGo(scanner);
    return name.Plain || !name.WithBlanks.empty();
}

// A colour under a name with blanks is listed; any other value under such a
// name only tells the file's style.
void TakeBlankNamed(FileReader& reader, const std::string& name, const SceneValue& value, bool semicolon) {
    DeclarationsRead& result = reader.Result;
    result.LastHasSemicolon = semicolon;
    if (value.Kind != ValueKind::Color) return;
    result.LastColorHasSemicolon = semicolon;
    StoreColor(*reader.Table, ++result.Colors, name, value);
}

// After the declaration word: NAME = EXPRESSION. Leaves the scanner on the
// first token the declaration does not use.
void ReadDeclaration(FileReader& reader, Source& source, bool local) {
    SceneScanner& scanner = source.Scanner;
    const Token first = *scanner.Current;
    if (first.Kind == TokenKind::End || first.Kind == TokenKind::Directive) return;
    DeclaredName name;
    if (!ReadDeclaredName(scanner, first, name)) return;
    Advance(scanner);
    const bool colorLike = BeginsLikeColor(*scanner.Current, reader.Known);
    SceneValue value;
    const Evaluation evaluation = ReadExpression(scanner, reader.Known, value);
    std::uint32_t entry = NoEntry;
    const bool row =
        name.Plain && source.Depth == 0 && evaluation == Evaluation::Value && value.Kind == ValueKind::Color;
    if (name.Plain) {
        // A colour of the file is a row of its own whatever its name: a new
        // entry, not looked up. Any other value takes the name's one entry:
        // a float declared again and again costs one place, and in an
        // included file a #local's value is given back at the file's end.
        if (!row) entry = KnownEntry(reader.Known, first.Text);
        if (local && source.Depth > 0) source.Locals.emplace_back(entry, ValueOfEntry(reader.Known, entry));
    }
    if (evaluation != Evaluation::Value) {
        TakeFailure(reader, source, entry, evaluation, colorLike);
        return;
    }
    const bool semicolon = IsSymbol(*scanner.Current, ';');
    if (row) {
        TakeRow(reader, first.Text, value, semicolon);
    } else if (name.Plain) {
        TakeValue(reader, source, entry, value, semicolon);
    } else if (source.Depth == 0) {
        TakeBlankNamed(reader, name.WithBlanks, value, semicolon);
    }
}

void ReadSource(FileReader& reader, Source& source);

void NoteTrouble(FileReader& reader, IncludeTrouble trouble, std::string_view name) {
    if (reader.Result.Trouble != IncludeTrouble::None) return;
    reader.Result.Trouble = trouble;
    reader.Result.TroubleName = std::string(name);
}

// A string's text as a file name: \\ and \" stand for \ and ".
std::string IncludeName(std::string_view text) {
    std::string name;
    for (std::size_t n = 0; n < text.size(); ++n) {
        if (text[n] == '\\' && n + 1 < text.size() && (text[n + 1] == '\\' || text[n + 1] == '"')) ++n;
        name += text[n];
    }
    return name;
}

// After #include: the file the string names is read here, its declarations
// known to what follows; a file that cannot be, or must not be, read is
// noted. Leaves the scanner after the name.
void ReadInclude(FileReader& reader, Source& source) {
    SceneScanner& scanner = source.Scanner;
    if (scanner.Current->Kind != TokenKind::String) return;
    const std::string name = IncludeName(scanner.Current->Text);
    Advance(scanner);
    if (source.Depth + 1 > IncludeDepthLimit) {
        NoteTrouble(reader, IncludeTrouble::TooDeep, name);
        return;
    }
    auto included = std::make_unique<Source>();
    if (!reader.Opener->Open || !reader.Opener->Open(name, source.Path, included->Channel, included->Path)) {
        NoteTrouble(reader, IncludeTrouble::NotFound, name);
        return;
    }
    if (std::find(reader.OpenPaths.begin(), reader.OpenPaths.end(), included->Path) !=
        reader.OpenPaths.end()) {
        NoteTrouble(reader, IncludeTrouble::Cycle, name);
        return;
    }
    included->Depth = source.Depth + 1;
    reader.OpenPaths.push_back(included->Path);
    StartChannelScanner(included->Scanner, included->Channel);
    ReadSource(reader, *included);
    reader.OpenPaths.pop_back();
    for (auto local = included->Locals.rbegin(); local != included->Locals.rend(); ++local) {
        SetEntry(reader.Known, local->first, local->second);
    }
    if (included->Scanner.ReadFailed) {
        NoteTrouble(reader, IncludeTrouble::ReadFailed, name);
    }
}

void ReadSource(FileReader& reader, Source& source) {
    SceneScanner& scanner = source.Scanner;
    while (scanner.Current->Kind != TokenKind::End && !reader.Result.OutOfMemory) {
        ReleaseTexts(scanner);
        const Token& token = *scanner.Current;
        const bool local = IsDirective(token, WordRole::Local);
        if (local || IsDeclareWord(token)) {
            if (!RoomLeft(reader)) {
                reader.Result.OutOfMemory = true;
                break;
            }
            Advance(scanner);
            ReadDeclaration(reader, source, local);
        } else if (IsDirective(token, WordRole::Include)) {
            Advance(scanner);
            ReadInclude(reader, source);
        } else if (IsMacro(token)) {
            SkipMacro(reader, source);
        } else {
            Advance(scanner);
        }
    }
}

void Finish(FileReader& reader, const SceneScanner& scanner) {
    DeclarationsRead& result = reader.Result;
    result.EndsInComment = scanner.EndsInComment;
    result.ReadFailed = scanner.ReadFailed;
    result.Bytes = BytesScanned(scanner);
    result.LineEnd = result.LineEnd == FirstLineEnd::None ? scanner.LineEnd : result.LineEnd;
    if (!scanner.Bytes.empty()) {
        result.EndsWithLineEnd = scanner.Bytes.back() == '\n' || scanner.Bytes.back() == '\r';
    }
    std::sort(result.MacroNames.begin(), result.MacroNames.end());
    result.MacroNames.erase(std::unique(result.MacroNames.begin(), result.MacroNames.end()),
                            result.MacroNames.end());
}

// The reader is large (its scanner's piece, the known values): on the heap.
std::unique_ptr<FileReader> NewReader(ColorTable* table, const IncludeOpener& opener) {
    auto reader = std::make_unique<FileReader>();
    reader->Table = table != nullptr ? table : &reader->Scratch;
    reader->Known.Listed = reader->Table;
    reader->Opener = &opener;
    reader->OpenPaths.push_back(opener.FilePath);
    return reader;
}

DeclarationsRead ReadFrom(FileReader& reader, Source& source) {
    source.Path = reader.Opener->FilePath;
    ReadSource(reader, source);
    Finish(reader, source.Scanner);
    return std::move(reader.Result);
}

DeclarationsRead ReadBytes(std::string_view bytes, ColorTable* table, const IncludeOpener& opener) {
    const std::unique_ptr<FileReader> reader = NewReader(table, opener);
    Source source;
    StartScanner(source.Scanner, bytes);
    return ReadFrom(*reader, source);
}

}  // namespace

DeclarationsRead ReadDeclarations(std::string_view bytes, ColorTable& table, const IncludeOpener& opener) {
    return ReadBytes(bytes, &table, opener);
}

DeclarationsRead ScanDeclarations(std::string_view bytes, const IncludeOpener& opener) {
    return ReadBytes(bytes, nullptr, opener);
}

DeclarationsRead ReadChannelDeclarations(InputChannel& channel, ColorTable* table,
                                         const IncludeOpener& opener) {
    const std::unique_ptr<FileReader> reader = NewReader(table, opener);
    reader->Room = RoomFromNow();
    auto source = std::make_unique<Source>();
    StartChannelScanner(source->Scanner, channel);
    return ReadFrom(*reader, *source);
}

DeclarationsRead ReadChannelDeclarationsAfter(InputChannel& channel, const DeclarationsRead& before,
                                              const IncludeOpener& opener) {
    const std::unique_ptr<FileReader> reader = NewReader(nullptr, opener);
    reader->Room = RoomFromNow();
    DeclarationsRead& result = reader->Result;
    result.LastColorHasSemicolon = before.LastColorHasSemicolon;
    result.LastHasSemicolon = before.LastHasSemicolon;
    result.LineEnd = before.LineEnd;
    result.MacroNames = before.MacroNames;
    auto source = std::make_unique<Source>();
    StartChannelScanner(source->Scanner, channel, before.Bytes);
    DeclarationsRead read = ReadFrom(*reader, *source);
    read.EndsWithLineEnd = read.Bytes == before.Bytes ? before.EndsWithLineEnd : read.EndsWithLineEnd;
    return read;
}

std::optional<std::array<double, ColorParts>> ReadOneColor(std::string_view text) {
    SceneScanner scanner;
    StartScanner(scanner, text);
    if (IsDeclareWord(*scanner.Current) || IsDirective(*scanner.Current, WordRole::Local)) {
        Advance(scanner);
        if (scanner.Current->Kind != TokenKind::Name) {
            return std::nullopt;
        }
        Advance(scanner);
        if (!IsSymbol(*scanner.Current, '=')) {
            return std::nullopt;
        }
        Advance(scanner);
    }
    SceneValue value;
    KnownValues none;
    if (ReadExpression(scanner, none, value) != Evaluation::Value || value.Kind != ValueKind::Color) {
        return std::nullopt;
    }
    if (IsSymbol(*scanner.Current, ';')) {
        Advance(scanner);
    }
    if (scanner.Current->Kind != TokenKind::End) {
        return std::nullopt;
    }
    std::array<double, ColorParts> parts{};
    std::copy(value.Parts.begin(), value.Parts.end(), parts.begin());
    return parts;
}

OutputStyle StyleOf(const DeclarationsRead& read) {
    OutputStyle style;
    style.Semicolon = WantsSemicolon(read);
    style.LineEnd = read.LineEnd == FirstLineEnd::LineFeed ? "\n" : "\r\n";
    style.EndsInComment = read.EndsInComment;
    style.EndsInMacro = read.EndsInMacro;
    style.MacroNames = read.MacroNames;
    return style;
}

bool NamesMacro(const OutputStyle& style, const std::string& name) {
    // Relies on the sorted names from ReadFile; upper and lower case differ.
    return std::binary_search(style.MacroNames.begin(), style.MacroNames.end(), name);
}

bool WantsSemicolon(const DeclarationsRead& read) {
    // A colour without ";" followed by a number with one gives false: the colour decides.
    if (read.LastColorHasSemicolon) {
        return *read.LastColorHasSemicolon;
    }
    return read.LastHasSemicolon.value_or(true);
}
