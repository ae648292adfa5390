/*
 * Appends a colour to the output file and only then to the table, so a failed write adds no row.
 */
#include "app/save_color.h"

#include <optional>

#include "colors/blanks.h"
#include "colors/include_files.h"
#include "platform/sounds.h"

namespace {

AppendOutcome WriteColor(EditorState& state, const std::string& name, const EditColor& color,
                         const std::string& comment) {
    const std::string& fileName = state.OutputFileName;
    // The output file's own style decides the semicolon and the line end; getting no style is
    // reported as lack of memory.
    const std::optional<OutputStyle> style = StyleOfOutput(fileName, state.Styles, FolderOpener(fileName, state.LibraryFolders));
    if (!style) return AppendOutcome::OutOfMemory;
    if (const std::optional<AppendOutcome> refused = Refusal(*style, name)) return *refused;
    const std::string line = DeclarationLine(name, color, comment, style->Semicolon, style->LineEnd);
    return AppendLine(fileName, line, *style, state.Styles);
}

}  // namespace

AppendOutcome AppendColor(EditorState& state, std::string& name, const EditColor& color,
                          const std::string& comment) {
    RemoveLeadingBlanks(name);
    // A name of blanks alone is empty by now and ends here, before either sound.
    if (name.empty()) return AppendOutcome::EmptyName;
    const AppendOutcome outcome = WriteColor(state, name, color, comment);
    if (outcome != AppendOutcome::Appended) {
        BuzzSound();
        return outcome;
    }
    ChirpSound();
    // With 12 colours in the table, the new one becomes row 13.
    const int row = ColorCount(state) + 1;
    StoreRow(state.Table, row, SavedRow(name, color));
    state.CurrentIndex = row;
    return outcome;
}
