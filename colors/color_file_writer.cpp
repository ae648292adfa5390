#include "colors/color_file_writer.h"

#include <new>
#include <optional>

#include "colors/color_declarations.h"
#include "colors/color_table.h"
#include "platform/file_stamp.h"
#include "platform/text_files.h"

namespace {

// The bytes before the end a later look compares, to know the file only grew.
constexpr std::size_t TailBytes = 4096;

// The table keeps a saved component with seven digits, without the sign
// blank; nothing for a filter or transmit of 0.
std::string StoredComponent(float value) {
    std::string text = NumberText(value);
    // For 0.5 the text " .5" is stored as ".5"; a text that starts with "-" is kept whole.
    return text[0] == ' ' ? text.substr(1) : text;
}

std::string StoredPart(float value) { return value == 0.0f ? std::string() : StoredComponent(value); }

void Remember(StyleMemory& memory, const std::string& fileName, const std::optional<FileStamp>& stamp, const DeclarationsRead& read) {
    memory.reset();
    if (!stamp || std::uint64_t(stamp->Size) != read.Bytes) return;
    const std::uint64_t tail = std::min<std::uint64_t>(read.Bytes, TailBytes);
    RememberedStyle remembered{fileName, *stamp, {}, read};
    if (ReadBytesAt(fileName, read.Bytes - tail, std::size_t(tail), remembered.Tail)) {
        memory = std::move(remembered);
    }
}

// The file is the one remembered, with bytes added after the ones read:
// it need only be read from there on.
bool OnlyGrown(const StyleMemory& memory, const std::string& fileName, const FileStamp& stamp) {
    if (!memory || memory->Name != fileName) return false;
    const RememberedStyle& last = *memory;
    const DeclarationsRead& read = last.Read;
    if (stamp.Device != last.Stamp.Device || stamp.Inode != last.Stamp.Inode ||
        std::uint64_t(stamp.Size) <= read.Bytes) {
        return false;
    }
    if (read.EndsInComment || read.EndsInMacro || !read.EndsWithLineEnd || read.OutOfMemory) return false;
    std::string tail;
    return ReadBytesAt(fileName, read.Bytes - last.Tail.size(), last.Tail.size(), tail) && tail == last.Tail;
}

// The file's declarations, read whole or from where the editor last read.
std::optional<DeclarationsRead> ReadStyle(const StyleMemory& memory, const std::string& fileName, const FileStamp& stamp,
                                          const IncludeOpener& opener) {
    const bool grown = OnlyGrown(memory, fileName, stamp);
    InputChannel channel;
    if (!(grown ? OpenReadFrom(channel, fileName, memory->Read.Bytes) : OpenRead(channel, fileName))) {
        return DeclarationsRead{};
    }
    DeclarationsRead read;
    try {
        read = grown ? ReadChannelDeclarationsAfter(channel, memory->Read, opener)
                     : ReadChannelDeclarations(channel, nullptr, opener);
    } catch (const std::bad_alloc&) {
        read.OutOfMemory = true;
    }
    CloseRead(channel);
    if (read.OutOfMemory) return std::nullopt;
    return read;
}

AppendOutcome Written(AppendResult result) {
    switch (result) {
        case AppendResult::Written: return AppendOutcome::Appended;
        case AppendResult::Busy: return AppendOutcome::Busy;
        default: return AppendOutcome::WriteFailed;
    }
}

// After the line the file reads as it did, with one more colour declaration
// in the same style.
DeclarationsRead WithSavedLine(DeclarationsRead read, std::uint64_t bytes, bool semicolon) {
    read.Bytes = bytes;
    read.LastColorHasSemicolon = semicolon;
    read.LastHasSemicolon = semicolon;
    read.EndsWithLineEnd = true;
    read.LineEnd = read.LineEnd == FirstLineEnd::None ? FirstLineEnd::CarriageReturn : read.LineEnd;
    return read;
}

}  // namespace

void RememberFileStyle(StyleMemory& memory, const std::string& fileName, const DeclarationsRead& read) {
    Remember(memory, fileName, StampOfFile(fileName), read);
}

std::optional<OutputStyle> StyleOfOutput(const std::string& fileName, StyleMemory& memory,
                                         const IncludeOpener& opener) {
    const std::optional<FileStamp> stamp = StampOfFile(fileName);
    if (stamp && memory && memory->Name == fileName && memory->Stamp == *stamp) {
        return StyleOf(memory->Read);
    }
    // Only a regular file has an end to read to (not so /dev/zero).
    if (!stamp) {
        return OutputStyle{};
    }
    const std::optional<DeclarationsRead> read = ReadStyle(memory, fileName, *stamp, opener);
    if (!read) {
        return std::nullopt;
    }
    RememberFileStyle(memory, fileName, *read);
    return StyleOf(*read);
}

// Why the line cannot go into a file of that style under that name.
std::optional<AppendOutcome> Refusal(const OutputStyle& style, const std::string& name) {
    // The order decides which reason is given: a file that ends in a comment reports that even
    // when the name is also a macro's.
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

AppendOutcome AppendLine(const std::string& fileName, const std::string& line, const OutputStyle& style,
                         StyleMemory& memory) {
    const AppendOutcome outcome = Written(AppendText(fileName, line, style.LineEnd));
    if (outcome != AppendOutcome::Appended) {
        return outcome;
    }
    // The new last declaration keeps the style, so the file needs no new read.
    const std::optional<FileStamp> stamp = StampOfFile(fileName);
    if (memory && memory->Name == fileName && stamp) {
        Remember(memory, fileName, stamp, WithSavedLine(memory->Read, std::uint64_t(stamp->Size), style.Semicolon));
    } else {
        memory.reset();
    }
    return outcome;
}

ColorRecord SavedRow(const std::string& name, const EditColor& color) {
    return {name, StoredComponent(color.Red), StoredComponent(color.Green), StoredComponent(color.Blue),
            StoredPart(color.Filter), StoredPart(color.Transmit)};
}
