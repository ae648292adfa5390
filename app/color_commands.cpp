/*
 * Changes the working colour by single steps, by shifting all three components, or by setting
 * white, gray or black. The key table picks a component and direction for AdjustComponentCommand,
 * while lighten and darken share ShiftAll with opposite settings. Steps use state.StepSize and are
 * refused with a sound and a message at the limit. Messages go through state.MessageText, and
 * buttons set in state.Pressed show as pressed at the next ShowPanel.
 */
#include "app/color_commands.h"

#include <string_view>

#include "app/command_input.h"
#include "app/show_panel.h"
#include "colors/component_steps.h"
#include "display/message_line.h"
#include "platform/sounds.h"

namespace {

struct ComponentCommand {
    char Key;
    // A pointer to member, so one command body serves red, green and blue alike.
    float EditColor::*Component;
    bool Raising;
    std::string_view ActingMessage;
    std::string_view RefusalMessage;
    ButtonId Button;
};

constexpr ComponentCommand ComponentCommands[] = {
    {'R', &EditColor::Red, true, "Increasing Red", "Max Red!", RedUpButton},
    {'r', &EditColor::Red, false, "Decreasing Red", "Red is zero!", RedDownButton},
    {'G', &EditColor::Green, true, "Increasing Green", "Max Green!", GreenUpButton},
    {'g', &EditColor::Green, false, "Decreasing Green", "Green is zero!", GreenDownButton},
    {'B', &EditColor::Blue, true, "Increasing Blue", "Max Blue!", BlueUpButton},
    {'b', &EditColor::Blue, false, "Decreasing Blue", "Blue is zero!", BlueDownButton},
};

const ComponentCommand* FindComponentCommand(char key) {
    for (const ComponentCommand& command : ComponentCommands) {
        if (command.Key == key) return &command;
    }
    return nullptr;
}

// A raise acts below 1, a lower above 0.
bool CanStep(bool raising, float value) { return raising ? value < 1.0f : value > 0.0f; }

// Shows the pressed button and the message with the new numbers.
void PressAndRedraw(EditorState& state, ButtonId button, std::string_view message) {
    // Set before ShowPanel, which draws the button pressed.
    state.Pressed.set(button);
    state.MessageText = message;
    ShowPanel(state);
}

constexpr float EditColor::*AllComponents[] = {&EditColor::Red, &EditColor::Green, &EditColor::Blue};

// Lighten and darken: every component not yet at the limit moves one step.
struct ShiftCommand {
    bool Raising;
    std::string_view ActingMessage;
    std::string_view RefusalMessage;
    ButtonId Button;
};

constexpr ShiftCommand LightenShift{true, "Lightening Hue", "Can't brighten WHITE!", LightenButton};
constexpr ShiftCommand DarkenShift{false, "Darkening Hue", "Can't darken BLACK!", DarkenButton};

bool AllAt(const EditColor& color, float limit) {
    return color.Red == limit && color.Green == limit && color.Blue == limit;
}

void ShiftAll(EditorState& state, const ShiftCommand& shift) {
    ClearMessage(MessageRow);
    // Refused only when all three are at the limit. Lightening 1.0, 0.5, 0.2 goes ahead: red stays
    // and the other two rise.
    if (AllAt(state.Color, shift.Raising ? 1.0f : 0.0f)) {
        state.MessageText = shift.RefusalMessage;
        BuzzSound();
        return;
    }
    // The redraw still shows the old numbers; the next turn shows the new.
    PressAndRedraw(state, shift.Button, shift.ActingMessage);
    for (float EditColor::*member : AllComponents) {
        float& component = state.Color.*member;
        // Worked out afresh for each component, with the sign giving the direction.
        float amount = shift.Raising ? state.StepSize : -state.StepSize;
        if (CanStep(shift.Raising, component)) StepComponent(amount, component);
    }
}

struct ClearAnswer {
    std::string_view Key;
    float Value;
    std::string_view Label;
};

// Keys are upper case because ChoicePrompt gives its answer upper-cased; a typed "w" arrives as
// "W".
constexpr ClearAnswer ClearAnswers[] = {
    {"W", 1.0f, "White"},
    {"G", 0.5f, "Middle Gray"},
    {"B", 0.0f, "Black"},
};

}  // namespace

void AdjustComponentCommand(EditorState& state, char key) {
    const ComponentCommand* command = FindComponentCommand(key);
    // A key outside the table changes neither the colour nor the message.
    if (command == nullptr) return;
    // A reference into state.Color, so the step below changes the working colour itself.
    float& component = state.Color.*(command->Component);
    ClearMessage(MessageRow);
    if (!CanStep(command->Raising, component)) {
        ChirpSound();
        state.MessageText = command->RefusalMessage;
        return;
    }
    // A separate amount, so StepSize itself never changes sign.
    float amount = command->Raising ? state.StepSize : -state.StepSize;
    // Stepped before the redraw, so the panel shows the new numbers at once, unlike in ShiftAll.
    StepComponent(amount, component);
    PressAndRedraw(state, command->Button, command->ActingMessage);
}

void SwitchStepCommand(EditorState& state) {
    // The exact float comparison holds because StepSize is only ever given one of these two
    // constants, here and in ResetEditorState.
    state.StepSize = state.StepSize == FineStep ? CoarseStep : FineStep;
}

void LightenCommand(EditorState& state) { ShiftAll(state, LightenShift); }

void DarkenCommand(EditorState& state) { ShiftAll(state, DarkenShift); }

void ClearCommand(EditorState& state) {
    ClearMessage(MessageRow);
    // Kept because the question overwrites MessageText; it returns as the label when the answer is
    // none of the three.
    const std::string remembered = state.MessageText;
    state.Pressed.set(ClearButton);
    state.MessageText = "[W]hite, [G]ray, or [B]lack?";
    ShowPanel(state);

    const std::string answer = ChoicePrompt(state, ClearQuestionAreas);
    std::string label = remembered;
    const ClearAnswer* chosen = nullptr;
    for (const ClearAnswer& entry : ClearAnswers) {
        if (entry.Key == answer) chosen = &entry;
    }
    if (chosen != nullptr) {
        // White, gray and black let no light through.
        state.Color = EditColor{};
        // After the reset above, which would otherwise wipe the value just set.
        SetAllComponents(chosen->Value, state.Color);
        label = chosen->Label;
    }

    // Drawn twice: first with an empty message, which takes the question away, then with the
    // label.
    state.MessageText.clear();
    ShowPanel(state);
    state.MessageText = label;
    ShowPanel(state);
}
