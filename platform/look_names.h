// The two looks by the names the command line (--look=...) and the window's
// title give them.
#pragma once

#include <optional>
#include <string_view>

#include "platform/screen_services.h"

// "rendered" or "written"; nothing for any other text.
std::optional<ColorLook> LookOfOptionValue(std::string_view value);
// "as rendered" or "as written".
std::string_view LookTitle(ColorLook look);
