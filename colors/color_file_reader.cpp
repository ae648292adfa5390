#include "colors/color_file_reader.h"

#include "colors/color_declarations.h"
#include "colors/color_file_writer.h"
#include "platform/file_stamp.h"
#include "platform/text_files.h"

std::string ReadAllBytes(std::size_t expected) {
    std::string bytes;
    bytes.reserve(expected);
    for (std::string_view run = BufferedBytes(); !run.empty(); run = BufferedBytes()) {
        bytes.append(run);
        SkipBytes(run.size());
    }
    return bytes;
}

ColorsRead ReadColors(std::string_view bytes, ColorTable& table, const std::string& dialect) {
    if (dialect != "QEN") {
        return {ReadMapLines(bytes, table), 0, {}};
    }
    DeclarationsRead read = ReadDeclarations(bytes, table);
    return {read.Colors, read.Unreadable, StyleOf(read)};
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

bool LoadColorFile(EditorState& state) {
    if (!OpenRead(state.InputFileName)) {
        return false;
    }
    state.LastInputFile = state.InputFileName;
    state.FileDialect = DialectForFileName(state.InputFileName);
    const std::optional<FileStamp> stamp = StampOfFile(state.InputFileName);
    const std::string bytes = ReadAllBytes(stamp ? std::size_t(stamp->Size) : 0);
    CloseRead();
    const ColorsRead read = ReadColors(bytes, state.Table, state.FileDialect);
    if (state.FileDialect == "QEN") {
        RememberFileStyle(state.InputFileName, bytes.size(), read.Style);
    }
    state.ColorCount = read.Colors;
    state.CurrentIndex = 1;
    if (read.Unreadable > 0) {
        state.MessageText = UnreadableMessage(read.Unreadable);
    }
    return true;
}
