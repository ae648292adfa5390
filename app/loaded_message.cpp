#include "app/loaded_message.h"

#include "display/message_line.h"
#include "platform/utf8_text.h"

namespace {

const std::u32string Cut = U"...";

}  // namespace

std::string FileMessage(const std::string& lead, const std::string& fileName) {
    const std::u32string wideLead = DecodeText(lead);
    std::u32string name = DecodeText(fileName);
    const std::size_t room = MessageCells - wideLead.size();
    if (name.size() > room) name = Cut + name.substr(name.size() - (room - Cut.size()));
    return EncodeUtf8(wideLead + name);
}

std::string LoadedFileMessage(const std::string& fileName) { return FileMessage("Loaded ", fileName); }
