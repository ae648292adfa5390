// Placeholder until this part is built.
#include "display/preview_picture.h"
#include <cstdlib>
void FillPictureBuffer(PictureBuffer&) {}
void BuildShadeRamp(float, float, float) {}
void PreparePreview(float, float, float) {}
void DrawPreviewPicture(const PictureBuffer&) {}
