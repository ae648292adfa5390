/*
 * Translates looks from and to text through one table, so a look's option value and title stand in
 * one row.
 */
#include "platform/look_names.h"

#include <array>

namespace {

struct LookName {
    ColorLook Look;
    std::string_view OptionValue;
    std::string_view Title;
};

constexpr std::array<LookName, 2> LookNames = {{
    {ColorLook::Rendered, "rendered", "as rendered"},
    {ColorLook::Written, "written", "as written"},
}};

}  // namespace

// The whole text must match, case included: "Rendered" gives nothing.
std::optional<ColorLook> LookOfOptionValue(std::string_view value) {
    for (const LookName& name : LookNames) {
        if (name.OptionValue == value) return name.Look;
    }
    return std::nullopt;
}

std::string_view LookTitle(ColorLook look) {
    for (const LookName& name : LookNames) {
        if (name.Look == look) return name.Title;
    }
    // Reached only by a look without a row.
    return {};
}
