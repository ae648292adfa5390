// Reading one command from keyboard or mouse, and running it.
#pragma once

#include <span>
#include <string>

#include "app/editor_state.h"
#include "display/panel_layout.h"

// What a turn of the command loop is given.
enum class CommandWait {
    Key,          // in CommandKey, for DispatchCommand
    DroppedFile,  // waiting to be taken (TakeDroppedFile)
};
// Sets CommandKey; the right button alone goes to the exit box.
CommandWait WaitForCommand(EditorState& state);
// Answer to a three-choice question, upper-cased. CommandKey keeps the key
// when it answers (a click on no button in the next turn repeats it), and is
// empty after any other.
std::string ChoicePrompt(EditorState& state, std::span<const ClickArea> areas);
// The key with the letters a to z changed to A to Z; nothing else changes.
std::string UpperCaseKey(std::string key);

// Polls the keyboard alone until a key arrives, passing over the wheel's
// notches; the Caps Lock indicator is left as it is.
std::string WaitForKeyboard();
