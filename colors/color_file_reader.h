// Loading a colour file into the ColorTable.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "colors/color_declarations.h"
#include "colors/color_table.h"
#include "colors/file_dialect.h"

enum class LoadOutcome {
    Loaded,
    NotOpened,    // the file cannot be opened (missing, a folder, a pipe ...)
    OutOfMemory,  // the colours would take more memory than there is
    ReadFailed,   // the file could not be read to its end
};

// What a load that did not open the file or failed part-way tells the user.
std::string LoadFailureMessage(LoadOutcome outcome);

// The colours of the bytes in rows 1 to n, as the dialect reads them, and
// what the declarations told besides (for a map: only the counts).
struct ColorsRead {
    int Colors = 0;
    DeclarationsRead Declarations;
};

// A whole colour file as a load reads it.
struct FileColors {
    LoadOutcome Outcome = LoadOutcome::NotOpened;
    FileDialect Dialect = FileDialect::Declarations;
    // When Loaded: the colours in rows 1 to Read.Colors of a table of their
    // own, and what the declarations told (the file's style among it).
    std::unique_ptr<ColorTable> Table;
    ColorsRead Read;
};
// Reads the named file a bounded piece at a time, as the dialect its name
// gives reads it; the files it includes come through the opener.
FileColors LoadColors(const std::string& fileName, const IncludeOpener& opener);
ColorsRead ReadColors(std::string_view bytes, ColorTable& table, FileDialect dialect,
                      const IncludeOpener& opener = {});
// The same for the bytes left on the open input channel.
ColorsRead ReadChannelColors(ColorTable& table, FileDialect dialect, const IncludeOpener& opener = {});

// "3 colors could not be read." ("1 color ..."); empty for none.
std::string UnreadableMessage(int count);
// What a load tells of what it could not read: the first include that was
// not read and how many declarations went unread ("colors.inc not found: 8
// unread"), else UnreadableMessage; empty when all was read. At most
// MessageCells characters.
std::string LoadNote(const DeclarationsRead& read);

// The map dialect: one line of three whole numbers 0 to 255 into row next,
// which then grows by 1; anything else changes nothing.
void ParseMapLine(std::string_view line, ColorTable& table, int& next);
int ReadMapLines(std::string_view bytes, ColorTable& table);

// Map lines given a piece of the file at a time. A line longer than
// TokenLimit is no map line.
struct MapLineReader {
    std::string Line;
    bool Overlong = false;
    int Next = 1;
};
void FeedMapBytes(MapLineReader& reader, std::string_view piece, ColorTable& table);
// The last line; the number of colours.
int FinishMapLines(MapLineReader& reader, ColorTable& table);

// PaletteMap when the last path component of the name has MAP (any case)
// after its first "."; otherwise Declarations.
FileDialect DialectForFileName(const std::string& name);
