#include "colors/color_file_writer.h"

#include <new>
#include <optional>

#include "colors/blanks.h"
#include "colors/color_declarations.h"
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

// Why the line cannot go into a file of that style under that name.
std::optional<AppendOutcome> Refusal(const OutputStyle& style, const std::string& name) {
    if (style.EndsInComment) {
        return AppendOutcome::InsideComment;
    }
    if (style.EndsInMacro) {
        return AppendOutcome::InsideMacro;
    }
    if (NamesMacro(style, name)) {
        return AppendOutcome::MacroName;
    }
    return std::nullopt;
}

AppendOutcome Written(AppendResult result) {
    switch (result) {
        case AppendResult::Written: return AppendOutcome::Appended;
        case AppendResult::Busy: return AppendOutcome::Busy;
        default: return AppendOutcome::WriteFailed;
    }
}

// The line in the file's style, unless the file refuses it.
AppendOutcome AppendInStyle(const std::string& fileName, const std::string& name, float red, float green,
                            float blue, const std::string& comment, OutputStyle& style) {
    const std::optional<OutputStyle> found = StyleOfOutput(fileName);
    if (!found) {
        return AppendOutcome::OutOfMemory;
    }
    style = *found;
    if (const std::optional<AppendOutcome> refusal = Refusal(style, name)) {
        return *refusal;
    }
    return Written(
        WriteDeclaration(fileName, DeclarationLine(name, red, green, blue, comment, style.Semicolon)));
}

}  // namespace

void RememberFileStyle(const std::string& fileName, std::uint64_t bytesRead, const OutputStyle& style) {
    std::optional<FileStamp> stamp = StampOfFile(fileName);
    // Bytes written during the read were not seen.
    if (stamp && std::uint64_t(stamp->Size) != bytesRead) {
        stamp.reset();
    }
    Remember(stamp, style);
}

std::optional<OutputStyle> StyleOfOutput(const std::string& fileName) {
    std::optional<FileStamp> stamp = StampOfFile(fileName);
    if (stamp && LastStyle && LastStyle->Stamp == *stamp) {
        return LastStyle->Style;
    }
    // Only a regular file has an end to read to (not so /dev/zero).
    if (!stamp || !OpenRead(fileName)) {
        return OutputStyle{};
    }
    DeclarationsRead read;
    try {
        read = ReadChannelDeclarations(nullptr);
    } catch (const std::bad_alloc&) {
        read.OutOfMemory = true;
    }
    CloseRead();
    if (read.OutOfMemory) {
        return std::nullopt;
    }
    const OutputStyle style = StyleOf(read);
    RememberFileStyle(fileName, read.Bytes, style);
    return style;
}

AppendOutcome AppendColor(EditorState& state, std::string& name, float red, float green, float blue,
                          const std::string& comment) {
    RemoveLeadingBlanks(name);
    if (name.empty()) {
        return AppendOutcome::EmptyName;
    }
    OutputStyle style;
    const AppendOutcome outcome = AppendInStyle(state.OutputFileName, name, red, green, blue, comment, style);
    if (outcome != AppendOutcome::Appended) {
        BuzzSound();
        return outcome;
    }
    // The new last declaration keeps the style, so the file needs no new read.
    Remember(StampOfFile(state.OutputFileName), style);
    ChirpSound();
    const int count = (state.ColorCount < 0 ? 0 : state.ColorCount) + 1;
    StoreRow(state.Table, count,
             {name, StoredComponent(red), StoredComponent(green), StoredComponent(blue), "", ""});
    state.ColorCount = count;
    state.CurrentIndex = count;
    return AppendOutcome::Appended;
}
