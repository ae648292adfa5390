/*
 * Builds the message texts that name a file, leaving the cutting to FittedMessage.
 */
#include "app/loaded_message.h"

#include "display/message_line.h"

std::string FileMessage(const std::string& lead, const std::string& fileName) {
    return FittedMessage(lead, fileName, true);
}

std::string LoadedFileMessage(const std::string& fileName) { return FileMessage("Loaded ", fileName); }
