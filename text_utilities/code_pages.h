// The code pages, and the bytes that each gives the 18 Polish letters.
#pragma once

#include <cstdint>

namespace text_utilities {

constexpr int16_t CP_NONE = 0;  // as a target: no conversion
constexpr int16_t CP_MAZOVIA = 1;
constexpr int16_t CP_852 = 2;
constexpr int16_t CP_BACKSPACE = 3;  // printer overstrike: plain letter, backspace, mark
constexpr int16_t CP_LATIN = 4;      // plain letters
constexpr int16_t CP_ISO = 5;        // ISO 8859-2
constexpr int16_t CP_WIN = 6;        // Windows-1250

constexpr uint8_t BACKSPACE = 0x08;

constexpr uint8_t LETTER_COUNT = 18;
using Row = uint8_t[LETTER_COUNT];

// clang-format off
inline constexpr Row CPX_TABLE[] = {
    // ą     ć     ę     ł     ń     ó     ś     ź     ż
    // Ą     Ć     Ę     Ł     Ń     Ó     Ś     Ź     Ż
    {0x86, 0x8D, 0x91, 0x92, 0xA4, 0xA2, 0x9E, 0xA6, 0xA7,   // CP_MAZOVIA
     0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA0, 0xA1},
    {0xA5, 0x86, 0xA9, 0x88, 0xE4, 0xA2, 0x98, 0xAB, 0xBE,   // CP_852
     0xA4, 0x8F, 0xA8, 0x9D, 0xE3, 0xE0, 0x97, 0x8D, 0xBD},
    { ',', '\'',  ',',  '/', '\'', '\'', '\'', '\'', '\'',   // CP_BACKSPACE: the marks
      ',', '\'',  ',',  '/', '\'', '\'', '\'', '\'', '\''},
    { 'a',  'c',  'e',  'l',  'n',  'o',  's',  'z',  'z',   // CP_LATIN
      'A',  'C',  'E',  'L',  'N',  'O',  'S',  'Z',  'Z'},
    {0xB1, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0xB6, 0xBC, 0xBF,   // CP_ISO
     0xA1, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0xA6, 0xAC, 0xAF},
    {0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF,   // CP_WIN
     0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF},
};
// clang-format on

constexpr bool has_row(int16_t page) { return page >= CP_MAZOVIA && page <= CP_WIN; }

// Only for a page that has one.
constexpr const Row& row(int16_t page) { return CPX_TABLE[page - CP_MAZOVIA]; }

}  // namespace text_utilities
