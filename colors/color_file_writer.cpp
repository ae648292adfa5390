#include "colors/color_file_writer.h"

#include "app/color_commands.h"
#include "colors/color_table.h"
#include "platform/number_field.h"
#include "platform/text_files.h"

namespace {

void RemoveLeadingBlanks(std::string& text)
{
    std::size_t first = text.find_first_not_of(' ');
    text.erase(0, first == std::string::npos ? text.size() : first);
}

// The table keeps a saved component with seven digits, without the sign blank.
std::string StoredComponent(float value)
{
    std::string text = NumberText(value);
    return text[0] == ' ' ? text.substr(1) : text;
}

AppendResult WriteDeclaration(const std::string& fileName, const std::string& line)
{
    if (!OpenAppend(fileName)) {
        return AppendResult::Failed;
    }
    WriteText(line);
    return CloseAppend();
}

}  // namespace

std::string DeclarationLine(const std::string& name, float red, float green,
                            float blue, const std::string& comment)
{
    std::string shownName = name;
    RemoveLeadingBlanks(shownName);
    return "#declare " + shownName + " = color" + FormatField(" RED #.##", red)
           + FormatField(" GREEN #.##", green) + FormatField(" BLUE #.##", blue) + comment
           + " QEN designed color\r\n";
}

AppendOutcome AppendColor(EditorState& state, std::string& name, float red,
                          float green, float blue, const std::string& comment)
{
    RemoveLeadingBlanks(name);
    if (name.empty()) {
        return AppendOutcome::EmptyName;
    }
    const AppendResult written = WriteDeclaration(state.OutputFileName, DeclarationLine(name, red, green, blue, comment));
    if (written != AppendResult::Written) {
        BuzzSound();
        return written == AppendResult::BehindEndMark ? AppendOutcome::BehindEndMark : AppendOutcome::WriteFailed;
    }
    ChirpSound();
    int count = state.ColorCount < 0 ? 0 : state.ColorCount;
    if (count >= ColorTableRows) {
        return AppendOutcome::TableFull;
    }
    ++count;
    ColorRecord& row = TableRow(state.Table, count);
    row.Name = name;
    row.RedText = StoredComponent(red);
    row.GreenText = StoredComponent(green);
    row.BlueText = StoredComponent(blue);
    state.ColorCount = std::int16_t(count);
    state.CurrentIndex = count;
    return AppendOutcome::Appended;
}
