// Placeholder until this part is built.
#include "colors/color_table.h"
#include <cstdlib>
ColorRecord& TableRow(ColorTable& t, int row) { return t.Rows.at(std::size_t(row - 1)); }
const ColorRecord& TableRow(const ColorTable& t, int row) { return t.Rows.at(std::size_t(row - 1)); }
int FindColorName(const ColorTable&, int, const std::string&) { return 0; }
double NumberFromText(const std::string& t) { return std::atof(t.c_str()); }
std::string NumberText(float v) { return std::to_string(v); }
std::string NumberTextDouble(double v) { return std::to_string(v); }
float ToSingle(double v) { return float(v); }
