#include "app/loaded_message.h"

#include "display/message_line.h"
#include "platform/utf8_text.h"

namespace {

const std::u32string Lead = U"Loaded ";
const std::u32string Cut = U"...";

}  // namespace

std::string LoadedFileMessage(const std::string& fileName) {
    std::u32string name = DecodeText(fileName);
    const std::size_t room = MessageCells - Lead.size();
    if (name.size() > room) name = Cut + name.substr(name.size() - (room - Cut.size()));
    return EncodeUtf8(Lead + name);
}
