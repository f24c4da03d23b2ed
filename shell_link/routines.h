// The routines through which the application talks to the resident shell, each described as the
// application calls it.
//
// Every call tests for the shell anew; without one it reads no argument and sends nothing more.
// Every argument is optional. Unless said otherwise, one of the wrong type or passed by reference
// is skipped silently. A number travels as its low 8 bits. No routine raises an error.
// A SET routine makes its arguments the shell's new settings; without any, all but SETPROGRAM only
// read.
#pragma once

#include "host_interface/symbol.h"

extern "C" {

// IS_SHELL() -> whether the shell answers.
void IS_SHELL();

// NEWPROGRAM() -> whether the shell's own byte is not 0. It is .T. without a shell.
void NEWPROGRAM();

// SETKEYB(nKeyboard) -> the keyboard standard before the call, -128 to 127; 0 without a shell.
void SETKEYB();

// SETALT(nAlt) -> which ALT key gave Polish letters before the call; otherwise as SETKEYB.
void SETALT();

// SETDISPLAY(nDisplay) -> the screen support before the call; otherwise as SETKEYB, except that
// any argument at all makes it write: a number also by reference, and 0 for any non-number.
void SETDISPLAY();

// SETCONT(lOn) -> the switch before the call; .F. without a shell.
void SETCONT();

// SETCLOCK(lOn, nItem12, nItem11, lItem13) -> the switch before the call; .F. without a shell.
// The switch is sent last.
void SETCLOCK();

// SETSAVER(lOn, nItem14) -> the switch before the call; .F. without a shell.
// The switch is the very byte that SETDISPLAY reads and writes.
void SETSAVER();

// SETPROGRAM(c1, c2, l3, l4, c5, c6, l7, l8, l9) -> whether the record was sent.
// Hands the shell the next program to start. c1 always goes out: also by reference, and empty
// when it is not a string. l8 is item 0Ah and goes before l9, item 09h.
// .F. without a shell, and when the shell was gone for one of the strings; the later arguments
// are sent all the same.
void SETPROGRAM();

// SETDATA(nItem, cNew, @lDone) -> the item's text before the call.
// nItem may come by reference; a non-number is item 0. The item's size is 1024 for item 2, 256 for
// 3 to 12, 100 for 13 to 127, and 6000 for 0, 1 and 128 to 255.
// cNew is sent whole if it has at most size bytes, else not at all; yet at most size - 1 bytes are
// read back. lDone receives whether cNew was sent.
// Gives "" without a shell. Gives NIL without a work buffer to read with, but still sends cNew.
void SETDATA();
}

namespace shell_link {

inline constexpr host_interface::Symbol SYMBOLS[] = {
    {"IS_SHELL", IS_SHELL}, {"NEWPROGRAM", NEWPROGRAM}, {"SETKEYB", SETKEYB},
    {"SETALT", SETALT},     {"SETDISPLAY", SETDISPLAY}, {"SETCONT", SETCONT},
    {"SETCLOCK", SETCLOCK}, {"SETSAVER", SETSAVER},     {"SETPROGRAM", SETPROGRAM},
    {"SETDATA", SETDATA},
};

}  // namespace shell_link
