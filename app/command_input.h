// Reading one command from keyboard or mouse, and running it.
#pragma once

#include <array>
#include <span>
#include <string>

#include "app/editor_state.h"

// A rectangle with strict bounds and the key a left click inside it gives.
struct HotSpot {
    double Left, Top, Right, Bottom;
    std::string Key;
};

bool InsideHotSpot(const HotSpot& spot, double x, double y);

// Sets CommandKey; the right button alone goes to the exit box.
void WaitForCommand(EditorState& state);
void DispatchCommand(EditorState& state);
// Answer to a three-choice question, upper-cased; CommandKey keeps the key.
std::string ChoicePrompt(EditorState& state, std::span<const HotSpot> spots);
// The key with the letters a to z changed to A to Z; nothing else changes.
std::string UpperCaseKey(std::string key);

// The buttons and the preview picture, in the order they are tested.
constexpr int CommandLoopSpotCount = 17;
extern const std::array<HotSpot, CommandLoopSpotCount> CommandLoopSpots;
// Polls the keyboard alone until a key arrives; the Caps Lock indicator is
// left as it is.
std::string WaitForKeyboard();

extern const std::array<HotSpot, 3> ClearQuestionSpots;
extern const std::array<HotSpot, 3> FilesQuestionSpots;
