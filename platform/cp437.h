// Code page 437, the character set of the screen and the key texts.
#pragma once

// The standard Unicode form of a code page 437 character (1 to 31 the graphic
// symbols, 127 the house).
char32_t Cp437ToUnicode(unsigned char code);
// The code page 437 character for a Unicode character; -1 when there is none.
int UnicodeToCp437(char32_t unicode);
