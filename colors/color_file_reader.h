// Loading a colour file into the ColorTable.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "colors/color_declarations.h"
#include "colors/color_table.h"
#include "colors/file_dialect.h"
#include "colors/map_lines.h"
#include "platform/text_files.h"

enum class LoadOutcome {
    Loaded,
    NotOpened,    // the file cannot be opened (missing, a folder, a pipe ...)
    OutOfMemory,  // the colours would take more memory than there is
    ReadFailed,   // the file could not be read to its end
};

// The colours read, and what the declarations told besides (for a map: only
// the counts).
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
// Colours read from bytes in memory: rows 1 to Read.Colors of a table of
// their own.
struct BytesColors {
    ColorTable Table;
    ColorsRead Read;
};
// The colours of the bytes, as the dialect reads them.
BytesColors ReadColors(std::string_view bytes, FileDialect dialect, const IncludeOpener& opener = {});
// The same for the bytes left on the open input channel.
ColorsRead ReadChannelColors(InputChannel& channel, ColorTable& table, FileDialect dialect,
                             const IncludeOpener& opener = {});
