#include "app/loaded_message.h"

#include "display/message_line.h"

std::string LoadedFileMessage(const std::string& fileName) {
    return FittedMessage("Loaded ", fileName, true);
}
