/*
 * Turns the words of the command line into a ShotRequest in one pass from left to right. A single
 * cursor, Words, is shared by the parsers, and each rule takes just the words that belong to it,
 * so the next rule starts at the right place. Options and steps are both looked up by name in a
 * constant table whose entry holds the function to run. Options come first, then the output name,
 * and what is left becomes the script in the order given. Errors travel back as message strings,
 * where empty means success, and the first one ends the parse.
 */
#include "tools/qen_shot/shot_script.h"

#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/key_texts.h"
#include "platform/look_names.h"

namespace {

// Name must be written in lower case, because KeyTextOfWord lowers the word before it compares; an
// entry with a capital would never be found.
struct NamedKey {
    std::string_view Name;
    std::string_view Key;
};

// Laid out by hand, four keys to a line.
// clang-format off
constexpr std::array<NamedKey, 32> NamedKeys = {{
    {"ctrl+c", CtrlCKey}, {"ctrl+v", CtrlVKey},   {"ctrl+f", CtrlFKey}, {"ctrl+g", CtrlGKey},
    {"ctrl+y", CtrlYKey}, {"ctrl+z", CtrlZKey},   {"ctrl+shift+z", CtrlShiftZKey},
    {"enter", EnterKey},  {"esc", EscKey},        {"tab", TabKey},      {"backspace", BackspaceKey},
    {"space", " "},       {"up", UpKey},          {"down", DownKey},    {"left", LeftKey},
    {"right", RightKey},  {"home", HomeKey},      {"end", EndKey},      {"pgup", PageUpKey},
    {"pgdn", PageDownKey}, {"ins", InsertKey},    {"del", DeleteKey},   {"f1", F1Key},
    {"f2", F2Key},        {"f3", F3Key},          {"f4", F4Key},        {"f5", F5Key},
    {"f6", F6Key},        {"f7", F7Key},          {"f8", F8Key},        {"f9", F9Key},
    {"f10", F10Key},
}};
// clang-format on

std::string Lower(std::string text) {
    // The cast to unsigned char matters: tolower is undefined for a negative value, which a plain
    // char above 127 can be.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// True only when the whole text is a number within low and high: "12x", "+5" and " 5" all fail.
// The number is stored before the range is checked, so "17" against 1 to 16 returns false yet
// leaves 17 in value; callers must not go on with value after a false.
bool ParseInt(const std::string& text, int low, int high, int& value) {
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && next == end && value >= low && value <= high;
}

// "\r" in a typed text is Enter.
std::vector<ScriptStep> TypedSteps(const std::string& text) {
    // Only this exact spelling is the key; "enter" is typed as five letters.
    if (text == "Enter") return {KeyStep(std::string(EnterKey))};
    std::string keys;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Near the end compare looks at what is left, so a lone backslash as the last character is
        // typed as itself. The text ab\r gives a, b and Enter.
        if (text.compare(i, 2, "\\r") == 0) {
            keys += EnterKey;
            // Steps over the r; the loop's own increment steps over the backslash.
            ++i;
        } else {
            keys += text[i];
        }
    }
    return TypeSteps(keys);
}

// The cursor over the argument list.
struct Words {
    // A reference, so the argument list must outlive the cursor.
    const std::vector<std::string>& List;
    std::size_t At = 0;
    bool Done() const { return At >= List.size(); }
    // At the end of the list this returns false and leaves word as it was.
    bool Take(std::string& word) {
        if (Done()) return false;
        word = List[At++];
        return true;
    }
};

// Appends to numbers, so callers pass an empty vector and may index up to count - 1 once the error
// is empty. The limits keep later arithmetic, such as the doubling in HoldWordStep, far from int
// overflow; they do not check that a position is on the screen.
std::string TakeNumbers(Words& words, const std::string& step, std::vector<int>& numbers, int count) {
    for (int i = 0; i < count; ++i) {
        std::string word;
        int value = 0;
        if (!words.Take(word)) return "'" + step + "' needs " + std::to_string(count) + " numbers";
        if (!ParseInt(word, -100000, 100000, value)) return "'" + step + "': bad number '" + word + "'";
        numbers.push_back(value);
    }
    return "";
}

// Each step reads its words after its name into the script; an error, or
// empty.
using StepRule = std::string (*)(Words& words, const std::string& step, std::vector<ScriptStep>& script);

std::string KeyWordStep(Words& words, const std::string&, std::vector<ScriptStep>& script) {
    std::string word;
    if (!words.Take(word)) return "'key' needs a key";
    const std::string key = KeyTextOfWord(word);
    if (key.empty()) return "no key is called '" + word + "'";
    script.push_back(KeyStep(key));
    return "";
}

std::string TypeWordStep(Words& words, const std::string&, std::vector<ScriptStep>& script) {
    std::string word;
    if (!words.Take(word)) return "'type' needs a text";
    for (ScriptStep& s : TypedSteps(word)) script.push_back(std::move(s));
    return "";
}

// Serves both click and driver: the step's name decides whether the two numbers are screen pixels
// or mouse driver positions.
std::string ClickWordStep(Words& words, const std::string& step, std::vector<ScriptStep>& script) {
    std::vector<int> n;
    if (std::string error = TakeNumbers(words, step, n, 2); !error.empty()) return error;
    script.push_back(step == "click" ? ClickStep(n[0], n[1]) : DriverClickStep(n[0], n[1]));
    return "";
}

std::string HoldWordStep(Words& words, const std::string& step, std::vector<ScriptStep>& script) {
    std::vector<int> n;
    if (std::string error = TakeNumbers(words, step, n, 3); !error.empty()) return error;
    if (n[2] < 1) return "'hold' needs at least 1 read";
    // X is given in screen pixels but the hold is in driver positions, which run to 639 across a
    // 320 pixel screen. X is therefore doubled and Y is not: hold 100 50 3 is held at 200, 50 for
    // three reads.
    script.push_back(HoldStep(1, 2 * n[0], n[1], n[2]));
    return "";
}

std::string DropWordStep(Words& words, const std::string&, std::vector<ScriptStep>& script) {
    std::string word;
    if (!words.Take(word)) return "'drop' needs a file name";
    // The desktop hands over whole paths.
    std::error_code failed;
    // Resolved against the current directory. The error_code form reports a failure instead of
    // throwing, and a file that does not exist is still accepted here.
    const std::filesystem::path path = std::filesystem::absolute(word, failed);
    if (failed) return "'drop': no path for '" + word + "'";
    script.push_back(DropStep(path.string()));
    return "";
}

std::string WheelWordStep(Words& words, const std::string&, std::vector<ScriptStep>& script) {
    std::string word;
    if (!words.Take(word) || (word != "up" && word != "down")) return "'wheel' needs up or down";
    script.push_back(KeyStep(std::string(word == "up" ? WheelUpKey : WheelDownKey)));
    return "";
}

std::string CapsWordStep(Words& words, const std::string&, std::vector<ScriptStep>& script) {
    std::string word;
    if (!words.Take(word) || (word != "on" && word != "off")) return "'caps' needs on or off";
    script.push_back(CapsStep(word == "on"));
    return "";
}

struct StepWord {
    std::string_view Name;
    StepRule Read;
};

// Names are matched exactly, so Click is an unknown step although key names may be in either case.
// The lambdas capture nothing, which lets them convert to the plain function pointer StepRule.
constexpr StepWord StepWords[] = {
    {"key", KeyWordStep},
    {"type", TypeWordStep},
    {"click", ClickWordStep},
    {"driver", ClickWordStep},
    {"right",
     [](Words&, const std::string&, std::vector<ScriptStep>& script) {
         // The step takes no position from the script, so the click is placed at 0, 0.
         script.push_back(DriverClickStep(0, 0, 2));
         return std::string();
     }},
    {"close",
     [](Words&, const std::string&, std::vector<ScriptStep>& script) {
         script.push_back(CloseStep());
         return std::string();
     }},
    {"hold", HoldWordStep},
    {"drop", DropWordStep},
    {"wheel", WheelWordStep},
    {"caps", CapsWordStep},
};

// Called only while words are left, so the result of Take needs no check.
std::string ParseStep(Words& words, std::vector<ScriptStep>& script) {
    std::string step;
    words.Take(step);
    for (const StepWord& word : StepWords) {
        if (word.Name == step) return word.Read(words, step, script);
    }
    return "unknown step '" + step + "'";
}

// Each option with its value into the request; an error, or empty.
using OptionRule = std::string (*)(ShotRequest& request, const std::string& value);

struct ShotOption {
    std::string_view Name;
    // Decides whether ParseOption consumes a further word; if it is wrong, the output name could
    // be swallowed as a value or a value taken for the output name.
    bool TakesValue;
    OptionRule Apply;
};

constexpr ShotOption ShotOptions[] = {
    {"--aspect", false,
     [](ShotRequest& request, const std::string&) {
         request.Aspect = true;
         return std::string();
     }},
    {"--quiet", false,
     [](ShotRequest& request, const std::string&) {
         request.Setup.Options.Quiet = true;
         return std::string();
     }},
    {"--library", true,
     [](ShotRequest& request, const std::string& value) {
         if (value.empty()) return std::string("--library takes a folder");
         // Repeated options add up in the order given, where most others replace the earlier
         // value.
         request.Setup.Options.LibraryFolders.push_back(value);
         return std::string();
     }},
    {"--look", true,
     [](ShotRequest& request, const std::string& value) {
         // Stored first and tested afterwards: a value that names no look leaves Look unset, and
         // that is what yields the error.
         request.Setup.Options.Look = LookOfOptionValue(value);
         return std::string(request.Setup.Options.Look ? "" : "--look takes rendered or written");
     }},
    {"--scale", true,
     [](ShotRequest& request, const std::string& value) {
         return std::string(ParseInt(value, 1, 16, request.Scale) ? "" : "--scale takes 1 to 16");
     }},
    {"--levels", true,
     [](ShotRequest& request, const std::string& value) {
         // An empty path counts as not asked for when the outputs are written.
         request.LevelsPath = value;
         return std::string();
     }},
    {"--text", true,
     [](ShotRequest& request, const std::string& value) {
         request.TextPath = value;
         return std::string();
     }},
    {"--file", true,
     [](ShotRequest& request, const std::string& value) {
         request.Setup.CommandTail = value;
         return std::string();
     }},
    {"--clipboard", true,
     [](ShotRequest& request, const std::string& value) {
         request.Setup.Clipboard = value;
         return std::string();
     }},
    {"--env", true,
     [](ShotRequest& request, const std::string& value) {
         // Split at the first equals sign: A=b=c sets A to b=c, and A= sets A to an empty value. A
         // missing name is refused.
         const auto equals = value.find('=');
         if (equals == std::string::npos || equals == 0) return std::string("--env takes NAME=VALUE");
         request.Setup.Environment[value.substr(0, equals)] = value.substr(equals + 1);
         return std::string();
     }},
};

const ShotOption* OptionNamed(const std::string& name) {
    for (const ShotOption& option : ShotOptions) {
        if (option.Name == name) return &option;
    }
    return nullptr;
}

std::string ParseOption(Words& words, ShotRequest& request) {
    std::string option;
    words.Take(option);
    // Flags are settled before any value is read, so in --aspect out.png the output name stays for
    // the caller.
    if (const ShotOption* flag = OptionNamed(option); flag != nullptr && !flag->TakesValue) {
        return flag->Apply(request, {});
    }
    std::string value;
    // As the editor takes them: --look=LOOK or --look LOOK, and so too
    // --library.
    if (option.rfind("--look=", 0) == 0 || option.rfind("--library=", 0) == 0) {
        // The value must be cut out before option is shortened, since both come from the same
        // string. --look=written becomes --look and written. Other options have no such form:
        // --scale=2 ends up as an unknown option.
        value = option.substr(option.find('=') + 1);
        option = option.substr(0, option.find('='));
    } else if (!words.Take(value)) {
        return option + " needs a value";
    }
    const ShotOption* rule = OptionNamed(option);
    if (rule == nullptr) return "unknown option " + option;
    return rule->Apply(request, value);
}

}  // namespace

// The declaration in the header gives this constant external linkage; without it a const at
// namespace scope would be private to this source.
const char* const ShotUsage =
    "usage: qen-shot [OPTION ...] OUT.png [STEP ...]\n"
    "Runs the editor in the current directory on the given steps and writes the\n"
    "screen as it is when the steps run out (the text screen if the editor ended).\n"
    "Options:\n"
    "  --scale N        each screen pixel an N x N block (1 to 16)\n"
    "  --aspect         each screen pixel a 5 x 6 block: the 4:3 shape of a monitor\n"
    "  --file NAME      the command line\n"
    "  --quiet          the editor's quiet start (-q)\n"
    "  --env NAME=VALUE an environment variable (HLV, HLV_LIBRARY, ...)\n"
    "  --library=DIR    a folder for included files, as the editor's -L (again for more)\n"
    "  --clipboard TEXT what the desktop's clipboard holds\n"
    "  --look=LOOK      rendered or written, as the editor's --look\n"
    "  --levels FILE    also the graphics screen's colours as a PPM: 6-bit levels\n"
    "                   (maxval 63) while every pixel shows an entry set from\n"
    "                   levels, else 8-bit values (maxval 255); none once the\n"
    "                   editor has ended\n"
    "  --text FILE      also the text screen as plain lines (after the editor ended)\n"
    "Steps:\n"
    "  key K        one key: a character or Enter Esc Tab Backspace Space Up Down\n"
    "               Left Right Home End PgUp PgDn Ins Del F1 .. F10 Ctrl+C Ctrl+V\n"
    "               Ctrl+F Ctrl+G Ctrl+Y Ctrl+Z Ctrl+Shift+Z\n"
    "  type TEXT    each character a key; \\r (or TEXT Enter) is Enter\n"
    "  click X Y    left click at screen pixel X, Y\n"
    "  driver H V   left click at mouse driver position H (0-639), V (0-199)\n"
    "  right        right button click\n"
    "  hold X Y N   left button held at pixel X, Y for N mouse reads\n"
    "  caps on|off  Caps Lock\n"
    "  wheel up|down  one notch of the mouse wheel, away from or towards the user\n"
    "  drop FILE    FILE dropped on the window\n"
    "  close        the window's close button\n";

std::string KeyTextOfWord(const std::string& word) {
    // A single character keeps its case, so a and A are different keys, while ESC and esc name the
    // same one.
    if (word.size() == 1) return word;
    const std::string name = Lower(word);
    for (const NamedKey& key : NamedKeys) {
        if (key.Name != name) continue;
        return std::string(key.Key);
    }
    return "";
}

std::string ParseShotArguments(const std::vector<std::string>& arguments, ShotRequest& request) {
    Words words{arguments};
    // The first word that does not begin with two dashes ends the options and is the output name;
    // a later --quiet would be read as a step and refused.
    while (!words.Done() && words.List[words.At].rfind("--", 0) == 0) {
        const std::string error = ParseOption(words, request);
        if (!error.empty()) return error;
    }
    // Checked after all options so that their order does not matter. --aspect with --scale 1
    // passes, because 1 is also the default.
    if (request.Aspect && request.Scale != 1) return "--aspect and --scale exclude each other";
    if (!words.Take(request.OutputPath)) return "no output file named";
    // No steps at all is valid and leaves the script as it was. After an error the request stays
    // partly filled, so callers should use it only when the message is empty.
    while (!words.Done()) {
        const std::string error = ParseStep(words, request.Setup.Script);
        if (!error.empty()) return error;
    }
    return "";
}
