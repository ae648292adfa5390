#include "app/loaded_message.h"

#include "display/message_line.h"
#include "platform/utf8_text.h"

namespace {

// The message line's cells, which a load's note must fit.
constexpr std::size_t NoteCells = 34;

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

std::string FileMessage(const std::string& lead, const std::string& fileName) {
    return FittedMessage(lead, fileName, true);
}

std::string LoadedFileMessage(const std::string& fileName) { return FileMessage("Loaded ", fileName); }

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

std::string LoadFailureMessage(LoadOutcome outcome) {
    switch (outcome) {
        case LoadOutcome::OutOfMemory: return "Not enough memory for that file.";
        case LoadOutcome::ReadFailed: return "Can't read that file!";
        default: return {};
    }
}
