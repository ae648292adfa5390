// The editor's one screen: set-up, the preview frame and the panel redraw.
#pragma once

#include <string_view>

#include "colors/edit_color.h"
#include "display/panel_layout.h"
#include "platform/screen_services.h"

// What the panel shows.
struct PanelView {
    EditColor Color;
    float StepSize = 0.0f;
    std::string_view Message;
    ColorLook Look = ColorLook::Written;
};

// Graphics mode, mouse reset, PanelGray background, frame and fixed panels.
// Leaves the text colour at 7.
void SetUpScreen();
void DrawPreviewFrame();
// The Files button's label, which no redraw prints. Leaves the text colour
// at 7.
void PrintFilesLabel();
// Title, every button (the pressed ones sunken, Speed sunken at the slow
// step and raised at the fast one), the MessageLine, the look's mark and the
// read-out in the look. Leaves the text colour at 8.
void RedrawPanel(const PanelView& view, PressedButtons pressed = {});
