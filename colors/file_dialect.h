// The two kinds of colour file the editor reads.
#pragma once

enum class FileDialect {
    Declarations,  // the ray tracer's declaration lines
    PaletteMap,    // lines of three levels 0 to 255, read only
};
