/*
 * Turns a colour file, or bytes already in memory, into table rows plus a record of what the read
 * found. The dialect picks the path: a palette map goes through the map line reader, and anything
 * else goes to the declarations reader, the only one to use the opener. Both paths fill the same
 * result, so LoadColors can judge either by its OutOfMemory and ReadFailed flags.
 */
#include "colors/color_file_reader.h"

#include <memory>
#include <new>
#include <utility>

#include "colors/color_declarations.h"
#include "platform/memory_room.h"
#include "platform/text_files.h"

namespace {

// The memory a map load may take is looked at once every so many pieces.
constexpr int PiecesPerRoomCheck = 16;

ColorsRead FromDeclarations(DeclarationsRead read) {
    const int colors = read.Colors;
    return {colors, std::move(read)};
}

ColorsRead ReadChannelMapLines(InputChannel& channel, ColorTable& table) {
    const MemoryRoom room = RoomFromNow();
    MapLineReader reader;
    ColorsRead read;
    DeclarationsRead& found = read.Declarations;
    int untilCheck = PiecesPerRoomCheck;
    // The piece must be fed before it is skipped, since skipping moves the channel on to the next
    // bytes.
    for (std::string_view piece = BufferedBytes(channel); !piece.empty(); piece = BufferedBytes(channel)) {
        FeedMapBytes(reader, piece, table);
        found.Bytes += piece.size();
        SkipBytes(channel, piece.size());
        // The count runs from 16 down to 0, so room is checked at pieces 16, 32 and so on.
        // Stopping here leaves Colors at 0, though the table may hold rows.
        if (--untilCheck == 0 && !WithinRoom(room)) {
            found.OutOfMemory = true;
            return read;
        }
        untilCheck = untilCheck == 0 ? PiecesPerRoomCheck : untilCheck;
    }
    read.Colors = FinishMapLines(reader, table);
    found.Colors = read.Colors;
    // An empty piece ends the loop at a failure as well as at the end, so the channel is asked
    // which it was.
    found.ReadFailed = ReadFailed(channel);
    return read;
}

}  // namespace

BytesColors ReadColors(std::string_view bytes, FileDialect dialect, const IncludeOpener& opener) {
    BytesColors colors;
    if (dialect == FileDialect::PaletteMap) {
        ColorsRead& read = colors.Read;
        read.Colors = ReadMapLines(bytes, colors.Table);
        read.Declarations.Colors = read.Colors;
        read.Declarations.Bytes = bytes.size();
        return colors;
    }
    colors.Read = FromDeclarations(ReadDeclarations(bytes, colors.Table, opener));
    return colors;
}

ColorsRead ReadChannelColors(InputChannel& channel, ColorTable& table, FileDialect dialect,
                             const IncludeOpener& opener) {
    if (dialect == FileDialect::PaletteMap) {
        return ReadChannelMapLines(channel, table);
    }
    return FromDeclarations(ReadChannelDeclarations(channel, &table, opener));
}

FileColors LoadColors(const std::string& fileName, const IncludeOpener& opener) {
    FileColors file;
    InputChannel channel;
    if (!OpenRead(channel, fileName)) {
        return file;
    }
    file.Dialect = DialectForFileName(fileName);
    // Where the system refuses memory outright, the load fails the same way.
    try {
        // Large; kept only when the whole file has been read.
        file.Table = std::make_unique<ColorTable>();
        file.Read = ReadChannelColors(channel, *file.Table, file.Dialect, opener);
        file.Outcome = file.Read.Declarations.OutOfMemory ? LoadOutcome::OutOfMemory
                       : file.Read.Declarations.ReadFailed ? LoadOutcome::ReadFailed
                                                           : LoadOutcome::Loaded;
    } catch (const std::bad_alloc&) {
        file.Outcome = LoadOutcome::OutOfMemory;
    }
    // A table left partly filled is dropped, but Read may still hold counts, so callers must go by
    // Outcome.
    if (file.Outcome != LoadOutcome::Loaded) file.Table.reset();
    CloseRead(channel);
    return file;
}

