#include "colors/color_file_writer.h"

#include <optional>

#include "colors/blanks.h"
#include "colors/color_declarations.h"
#include "colors/color_file_reader.h"
#include "colors/color_table.h"
#include "platform/file_stamp.h"
#include "platform/sounds.h"
#include "platform/text_files.h"

namespace {

struct RememberedStyle {
    FileStamp Stamp;
    OutputStyle Style;
};

std::optional<RememberedStyle> LastStyle;

// The table keeps a saved component with seven digits, without the sign blank.
std::string StoredComponent(float value) {
    std::string text = NumberText(value);
    return text[0] == ' ' ? text.substr(1) : text;
}

void Remember(const std::optional<FileStamp>& stamp, const OutputStyle& style) {
    if (stamp) {
        LastStyle = RememberedStyle{*stamp, style};
    } else {
        LastStyle.reset();
    }
}

AppendResult WriteDeclaration(const std::string& fileName, const std::string& line) {
    if (!OpenAppend(fileName)) {
        return AppendResult::Failed;
    }
    WriteText(line);
    return CloseAppend();
}

}  // namespace

void RememberFileStyle(const std::string& fileName, std::size_t bytesRead, const OutputStyle& style) {
    std::optional<FileStamp> stamp = StampOfFile(fileName);
    // Bytes after an end-of-file byte, or written during the read, were not seen.
    if (stamp && stamp->Size != std::int64_t(bytesRead)) {
        stamp.reset();
    }
    Remember(stamp, style);
}

OutputStyle StyleOfOutput(const std::string& fileName) {
    std::optional<FileStamp> stamp = StampOfFile(fileName);
    if (stamp && LastStyle && LastStyle->Stamp == *stamp) {
        return LastStyle->Style;
    }
    // Only a regular file has an end to read to (not so /dev/zero).
    if (!stamp || !OpenRead(fileName)) {
        return {};
    }
    const std::string bytes = ReadAllBytes(std::size_t(stamp->Size));
    CloseRead();
    const OutputStyle style = StyleOf(ScanDeclarations(bytes));
    RememberFileStyle(fileName, bytes.size(), style);
    return style;
}

AppendOutcome AppendColor(EditorState& state, std::string& name, float red, float green, float blue,
                          const std::string& comment) {
    RemoveLeadingBlanks(name);
    if (name.empty()) {
        return AppendOutcome::EmptyName;
    }
    const OutputStyle style = StyleOfOutput(state.OutputFileName);
    if (style.EndsInComment) {
        BuzzSound();
        return AppendOutcome::InsideComment;
    }
    const std::string line = DeclarationLine(name, red, green, blue, comment, style.Semicolon);
    const AppendResult written = WriteDeclaration(state.OutputFileName, line);
    if (written != AppendResult::Written) {
        BuzzSound();
        return written == AppendResult::BehindEndMark ? AppendOutcome::BehindEndMark
                                                      : AppendOutcome::WriteFailed;
    }
    // The new last declaration keeps the style, so the file needs no new read.
    Remember(StampOfFile(state.OutputFileName), style);
    ChirpSound();
    const int count = (state.ColorCount < 0 ? 0 : state.ColorCount) + 1;
    StoreRow(state.Table, count, {name, StoredComponent(red), StoredComponent(green), StoredComponent(blue)});
    state.ColorCount = count;
    state.CurrentIndex = count;
    return AppendOutcome::Appended;
}
