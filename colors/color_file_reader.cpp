#include "colors/color_file_reader.h"

#include <memory>
#include <new>
#include <utility>

#include "colors/color_declarations.h"
#include "colors/color_file_writer.h"
#include "platform/file_stamp.h"
#include "platform/memory_room.h"
#include "platform/text_files.h"

namespace {

const std::string DeclarationDialect = "QEN";

// The memory a map load may take is looked at once every so many pieces.
constexpr int PiecesPerRoomCheck = 16;

ColorsRead FromDeclarations(const DeclarationsRead& read) {
    return {read.Colors, read.Unreadable, StyleOf(read), read.Bytes, read.OutOfMemory, read.ReadFailed};
}

ColorsRead ReadChannelMapLines(ColorTable& table) {
    const MemoryRoom room = RoomFromNow();
    MapLineReader reader;
    ColorsRead read;
    int untilCheck = PiecesPerRoomCheck;
    for (std::string_view piece = BufferedBytes(); !piece.empty(); piece = BufferedBytes()) {
        FeedMapBytes(reader, piece, table);
        read.Bytes += piece.size();
        SkipBytes(piece.size());
        if (--untilCheck == 0 && !WithinRoom(room)) {
            read.OutOfMemory = true;
            return read;
        }
        untilCheck = untilCheck == 0 ? PiecesPerRoomCheck : untilCheck;
    }
    read.Colors = FinishMapLines(reader, table);
    read.ReadFailed = ReadFailed();
    return read;
}

// What the editor held above the new count stays there, as after any read.
void KeepRowsAbove(ColorTable& fresh, ColorTable& old, int count) {
    for (int row = count + 1; row <= RowCount(old); ++row) {
        StoreRowTexts(fresh, row, TableRowTexts(old, row));
    }
}

LoadOutcome ReadIntoFreshTable(EditorState& state, const std::string& dialect) {
    // Large; only taken when the whole file has been read.
    auto fresh = std::make_unique<ColorTable>();
    const ColorsRead read = ReadChannelColors(*fresh, dialect);
    if (read.OutOfMemory) {
        return LoadOutcome::OutOfMemory;
    }
    if (read.ReadFailed) {
        return LoadOutcome::ReadFailed;
    }
    if (dialect == DeclarationDialect) {
        RememberFileStyle(state.InputFileName, read.Bytes, read.Style);
    }
    KeepRowsAbove(*fresh, state.Table, read.Colors);
    state.Table = std::move(*fresh);
    fresh.reset();
    IndexNames(state.Table, read.Colors);
    state.FileDialect = dialect;
    state.ColorCount = read.Colors;
    state.CurrentIndex = 1;
    if (read.Unreadable > 0) {
        state.MessageText = UnreadableMessage(read.Unreadable);
    }
    return LoadOutcome::Loaded;
}

}  // namespace

ColorsRead ReadColors(std::string_view bytes, ColorTable& table, const std::string& dialect) {
    if (dialect != DeclarationDialect) {
        ColorsRead read;
        read.Colors = ReadMapLines(bytes, table);
        read.Bytes = bytes.size();
        return read;
    }
    return FromDeclarations(ReadDeclarations(bytes, table));
}

ColorsRead ReadChannelColors(ColorTable& table, const std::string& dialect) {
    if (dialect != DeclarationDialect) {
        return ReadChannelMapLines(table);
    }
    return FromDeclarations(ReadChannelDeclarations(&table));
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

LoadOutcome LoadColorFile(EditorState& state) {
    if (!OpenRead(state.InputFileName)) {
        return LoadOutcome::NotOpened;
    }
    state.LastInputFile = state.InputFileName;
    LoadOutcome outcome = LoadOutcome::OutOfMemory;
    // Where the system refuses memory outright, the load fails the same way.
    try {
        outcome = ReadIntoFreshTable(state, DialectForFileName(state.InputFileName));
    } catch (const std::bad_alloc&) {
        outcome = LoadOutcome::OutOfMemory;
    }
    CloseRead();
    return outcome;
}

std::string LoadFailureMessage(LoadOutcome outcome) {
    switch (outcome) {
        case LoadOutcome::OutOfMemory: return "Not enough memory for that file.";
        case LoadOutcome::ReadFailed: return "Can't read that file!";
        default: return {};
    }
}
