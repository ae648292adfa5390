#include "colors/color_file_reader.h"

#include <memory>
#include <new>
#include <utility>

#include "colors/color_declarations.h"
#include "platform/memory_room.h"
#include "platform/text_files.h"
#include "platform/utf8_text.h"

namespace {

// The memory a map load may take is looked at once every so many pieces.
constexpr int PiecesPerRoomCheck = 16;

// The message line's cells, which a load's note must fit.
constexpr std::size_t NoteCells = 34;

ColorsRead FromDeclarations(DeclarationsRead read) {
    const int colors = read.Colors;
    return {colors, std::move(read)};
}

ColorsRead ReadChannelMapLines(ColorTable& table) {
    const MemoryRoom room = RoomFromNow();
    MapLineReader reader;
    ColorsRead read;
    DeclarationsRead& found = read.Declarations;
    int untilCheck = PiecesPerRoomCheck;
    for (std::string_view piece = BufferedBytes(); !piece.empty(); piece = BufferedBytes()) {
        FeedMapBytes(reader, piece, table);
        found.Bytes += piece.size();
        SkipBytes(piece.size());
        if (--untilCheck == 0 && !WithinRoom(room)) {
            found.OutOfMemory = true;
            return read;
        }
        untilCheck = untilCheck == 0 ? PiecesPerRoomCheck : untilCheck;
    }
    read.Colors = FinishMapLines(reader, table);
    found.Colors = read.Colors;
    found.ReadFailed = ReadFailed();
    return read;
}

// A count as a note shows it: more digits would not fit.
std::string CountText(long long count) { return count > 99999999 ? "many" : std::to_string(count); }

std::string TroubleWords(IncludeTrouble trouble) {
    switch (trouble) {
        case IncludeTrouble::NotFound: return " not found";
        case IncludeTrouble::Cycle: return " includes itself";
        case IncludeTrouble::TooDeep: return " nests too deep";
        case IncludeTrouble::ReadFailed: return " unreadable";
        case IncludeTrouble::None: break;
    }
    return {};
}

// The include's name cut at its start, "..." for the cut, to leave room.
std::string FittedName(const std::string& name, std::size_t room) {
    std::u32string characters = DecodeText(name);
    if (characters.size() > room) {
        const std::size_t kept = room > 3 ? room - 3 : 0;
        characters = U"..." + characters.substr(characters.size() - kept);
    }
    return EncodeUtf8(characters);
}

}  // namespace

ColorsRead ReadColors(std::string_view bytes, ColorTable& table, FileDialect dialect,
                      const IncludeOpener& opener) {
    if (dialect == FileDialect::PaletteMap) {
        ColorsRead read;
        read.Colors = ReadMapLines(bytes, table);
        read.Declarations.Colors = read.Colors;
        read.Declarations.Bytes = bytes.size();
        return read;
    }
    return FromDeclarations(ReadDeclarations(bytes, table, opener));
}

ColorsRead ReadChannelColors(ColorTable& table, FileDialect dialect, const IncludeOpener& opener) {
    if (dialect == FileDialect::PaletteMap) {
        return ReadChannelMapLines(table);
    }
    return FromDeclarations(ReadChannelDeclarations(&table, opener));
}

std::string LoadNote(const DeclarationsRead& read) {
    if (read.Trouble == IncludeTrouble::None) {
        return UnreadableMessage(read.Unreadable);
    }
    const long long unread = static_cast<long long>(read.Unreadable) + read.NeedIncludes;
    const std::string after = TroubleWords(read.Trouble) + (unread > 0 ? ": " + CountText(unread) + " unread" : "");
    return FittedName(read.TroubleName, NoteCells - after.size()) + after;
}

std::string UnreadableMessage(int count) {
    if (count <= 0) {
        return {};
    }
    // More digits would run past the part of row 12 that is cleared.
    if (count > 99999999) {
        return "Many colors could not be read.";
    }
    return std::to_string(count) + (count == 1 ? " color" : " colors") + " could not be read.";
}

FileColors LoadColors(const std::string& fileName, const IncludeOpener& opener) {
    FileColors file;
    if (!OpenRead(fileName)) {
        return file;
    }
    file.Dialect = DialectForFileName(fileName);
    // Where the system refuses memory outright, the load fails the same way.
    try {
        // Large; kept only when the whole file has been read.
        file.Table = std::make_unique<ColorTable>();
        file.Read = ReadChannelColors(*file.Table, file.Dialect, opener);
        file.Outcome = file.Read.Declarations.OutOfMemory ? LoadOutcome::OutOfMemory
                       : file.Read.Declarations.ReadFailed ? LoadOutcome::ReadFailed
                                                           : LoadOutcome::Loaded;
    } catch (const std::bad_alloc&) {
        file.Outcome = LoadOutcome::OutOfMemory;
    }
    if (file.Outcome != LoadOutcome::Loaded) file.Table.reset();
    CloseRead();
    return file;
}

std::string LoadFailureMessage(LoadOutcome outcome) {
    switch (outcome) {
        case LoadOutcome::OutOfMemory: return "Not enough memory for that file.";
        case LoadOutcome::ReadFailed: return "Can't read that file!";
        default: return {};
    }
}
