/*
 * Turns the working colour into clipboard text and clipboard text back into a colour. Copying
 * writes the colour as an rgb form and reports it in MessageText. Pasting trims the text, tries
 * the colour file forms first and the hex forms second, and replaces state.Color only when one of
 * them matches. The look matters for hex input alone, where it decides whether a level is taken to
 * linear light.
 */
#include "app/clipboard_color.h"

#include <array>

#include "app/color_commands.h"
#include "colors/color_declarations.h"
#include "colors/color_file_writer.h"
#include "colors/color_table.h"
#include "colors/srgb_transfer.h"
#include "display/message_line.h"
#include "platform/number_field.h"
#include "platform/screen_services.h"
#include "platform/sounds.h"

namespace {

constexpr double LevelTop = 255.0;

// The digit's value, 0 to 15, or -1 for any other character, which makes ColorFromHex give up.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Trimmed(const std::string& text) {
    constexpr const char* Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    // All blanks, or empty: substr from npos would throw.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// A picker's hex colour is sRGB, as the rendered image is.
float ComponentOfLevel(int level, ColorLook look) {
    // Level 128 gives about 0.502 as written, but about 0.216 as rendered.
    const double encoded = level / LevelTop;
    return ToSingle(look == ColorLook::Rendered ? LinearFromSrgb(encoded) : encoded);
}

// "#RRGGBB", or "#RGB" where each digit stands twice (#F80 is #FF8800).
std::optional<EditColor> ColorFromHex(const std::string& text, ColorLook look) {
    if (text.size() != 7 && text.size() != 4) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Two for "#RRGGBB", one for "#RGB". The length check above keeps every index below inside the
    // text.
    const std::size_t digitsEach = (text.size() - 1) / 3;
    std::array<float, 3> levels{};
    for (std::size_t component = 0; component < 3; ++component) {
        int level = 0;
        for (std::size_t i = 0; i < digitsEach; ++i) {
            const int digit = HexDigit(text[1 + component * digitsEach + i]);
            if (digit < 0) return std::nullopt;
            level = level * 16 + digit;
        }
        // One digit stands for two equal ones, and d * 16 + d is d * 17: 8 becomes 136 (hex 88), F
        // becomes 255.
        if (digitsEach == 1) level *= 17;
        levels[component] = ComponentOfLevel(level, look);
    }
    // Filter and transmit are not given by hex, so they keep EditColor's defaults.
    return EditColor{levels[0], levels[1], levels[2]};
}

}  // namespace

// rgb, or rgbf, rgbt or rgbft for a colour with filter or transmit.
std::string ColorClipboardText(const EditColor& color) {
    const bool filter = WritesPart(color.Filter);
    const bool transmit = WritesPart(color.Transmit);
    // The letters and the numbers after blue follow the same order, filter before transmit; both
    // rest on the same two flags, so the keyword matches the count.
    std::string text = std::string("rgb") + (filter ? "f" : "") + (transmit ? "t" : "") + " <" +
                       WrittenComponent(color.Red) + ", " + WrittenComponent(color.Green) + ", " +
                       WrittenComponent(color.Blue);
    if (filter) text += ", " + WrittenComponent(color.Filter);
    if (transmit) text += ", " + WrittenComponent(color.Transmit);
    return text + ">";
}

std::string CopiedMessage(const std::string& text) {
    const std::string message = "Copied " + text;
    // A message of exactly MessageCells characters still fits.
    return message.size() <= MessageCells ? message : "Color copied to the clipboard";
}

std::optional<EditColor> ColorFromClipboardText(const std::string& text, ColorLook look) {
    const std::string trimmed = Trimmed(text);
    if (const auto parts = ReadOneColor(trimmed)) {
        return EditColor{ToSingle((*parts)[0]), ToSingle((*parts)[1]), ToSingle((*parts)[2]),
                         ToSingle((*parts)[3]), ToSingle((*parts)[4])};
    }
    return ColorFromHex(trimmed, look);
}

void CopyColorCommand(EditorState& state) {
    ClearMessage(MessageRow);
    const std::string text = ColorClipboardText(state.Color);
    WriteClipboard(text);
    state.MessageText = CopiedMessage(text);
}

void PasteColorCommand(EditorState& state) {
    ClearMessage(MessageRow);
    const std::optional<EditColor> color = ColorFromClipboardText(ReadClipboard(), state.Look);
    // The working colour stays as it was when nothing matches.
    if (!color) {
        BuzzSound();
        state.MessageText = "No color in the clipboard";
        return;
    }
    state.Color = *color;
    state.MessageText = "Color taken from the clipboard";
}
