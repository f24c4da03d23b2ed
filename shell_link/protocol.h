// The numbers of the shell protocol. The resident shell fixes them all.
#pragma once

#include <cstdint>

namespace shell_link {

// AH, in every call.
constexpr uint8_t SHELL_MUXID = 0xF1;

// AL: the subfunction.
constexpr uint8_t SHF_CHECK = 0x00;
constexpr uint8_t SHF_PROGRAM = 0x01;
constexpr uint8_t SHF_NEWPROG = 0x02;
constexpr uint8_t SHF_CONT = 0x03;
constexpr uint8_t SHF_PUTDATA = 0x04;
constexpr uint8_t SHF_GETDATA = 0x05;
constexpr uint8_t SHF_KEYB = 0x06;
constexpr uint8_t SHF_ALT = 0x07;
constexpr uint8_t SHF_DISPLAY = 0x08;
constexpr uint8_t SHF_CLOCK = 0x09;

// AL in the shell's answer to SHF_CHECK.
constexpr uint8_t SHELL_INSTALLED = 0xFF;

// DL: write or read a subfunction's main value.
constexpr uint8_t SHI_SET = 0x00;
constexpr uint8_t SHI_GET = 0x01;

// DL under SHF_PROGRAM, named for the argument of SETPROGRAM that each item carries.
constexpr uint8_t PRG_P1 = 0x02;
constexpr uint8_t PRG_P2 = 0x03;
constexpr uint8_t PRG_P3 = 0x04;
constexpr uint8_t PRG_P4 = 0x05;
constexpr uint8_t PRG_P5 = 0x06;
constexpr uint8_t PRG_P6 = 0x07;
constexpr uint8_t PRG_P7 = 0x08;
constexpr uint8_t PRG_P8 = 0x0A;
constexpr uint8_t PRG_P9 = 0x09;

// DL under SHF_CLOCK, named likewise for the arguments of SETCLOCK and SETSAVER.
constexpr uint8_t CLK_P2 = 0x0C;
constexpr uint8_t CLK_P3 = 0x0B;
constexpr uint8_t CLK_P4 = 0x0D;
constexpr uint8_t SAV_P2 = 0x0E;

// BH. FLAG_END closes a string and marks each switch of a program record.
constexpr uint8_t FLAG_NONE = 0x00;
constexpr uint8_t FLAG_END = 0x01;

}  // namespace shell_link
