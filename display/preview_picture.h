// The shaded sphere on its floor, and the shade ramp that colours it through
// palette entries 18 to 255.
#pragma once

#include "app/editor_state.h"

// The picture as stored: the block image (159 x 59) in its words.
void FillPictureBuffer(PictureBuffer& buffer);
// Writes palette entries 18 to 255 and nothing else.
void BuildShadeRamp(float red, float green, float blue);
// DrawPreviewFrame, then BuildShadeRamp.
void PreparePreview(float red, float green, float blue);
// The one drawing of the picture, at (81, 102), by exclusive-or.
void DrawPreviewPicture(const PictureBuffer& buffer);
