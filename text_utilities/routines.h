// The text and screen routines, each described as the application calls it.
//
// A missing or wrongly typed string reads as "" and such a number as 0. Zero bytes are data.
// What cannot be done, for want of a work buffer or of a code page, gives the input back whole with
// a count of 0. No routine raises an error. A work buffer holds at most 64,504 bytes.
// A count of 32,768 or more is stored as its low 16 bits: add 65,536 to a negative one.
#pragma once

#include "host_interface/symbol.h"

extern "C" {

// _CPXCHANGE(cText, nFrom, nTo, @nAdded) -> cText with its Polish letters in code page nTo.
// The pages are 1 to 6 (code_pages.h); target 0 converts nothing. nAdded receives the bytes added:
// 2 per letter for overstrike, else 0.
// Sources 3 and 4 turn every comma, apostrophe and slash, or every plain letter that could bear a
// mark, into the first Polish letter that it stands for. Overstrike is never decoded.
void _CPXCHANGE();

// SETSHADOW(cImage, nForeground, nBackground) -> the saved screen with every attribute byte set to
// (nForeground + 16 * nBackground) modulo 256.
// An image passed by reference is recoloured in its variable too, and needs no work buffer.
void SETSHADOW();

// CPX_STRIP(cText, lBackspace, lEscape, @nRemoved) -> cText without its 08h bytes, its 1Bh bytes or
// both, each removed together with the byte after it. nRemoved receives the bytes removed.
// A missing switch is off; the switches' types are not tested.
// It is registered under no name, so the application does not reach it.
void CPX_STRIP();
}

namespace text_utilities {

inline constexpr host_interface::Symbol SYMBOLS[] = {
    {"_CPXCHANGE", _CPXCHANGE},
    {"SETSHADOW", SETSHADOW},
};

}  // namespace text_utilities
