// What the tests of the shell link share. Expected calls are literal {AX, BX, CX, DX}, so that a
// wrong constant in the library cannot agree with itself.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/stand_in/host.h"
#include "platform/stand_in/shell.h"
#include "shell_link/routines.h"
#include "tests/wire.h"

namespace tests {

using namespace stand_in;

class ShellFixture : public testing::Test {
protected:
    ShellFixture() { shell.install(); }

    Host host{shell_link::SYMBOLS};
    Shell shell;
    Wire wire;
};

inline const Calls PRESENCE = {{0xF100, 0, 0, 0}};

inline Calls join(std::initializer_list<Calls> pieces) {
    Calls calls;
    for (const Calls& piece : pieces) {
        calls.insert(calls.end(), piece.begin(), piece.end());
    }
    return calls;
}

// A string send: its presence test, its bytes and its closing call.
inline Calls sent(uint16_t ax, uint16_t dx, const std::string& text) {
    Calls calls = PRESENCE;
    uint16_t cx = 0;
    for (const char byte : text) {
        calls.push_back({ax, static_cast<uint8_t>(byte), cx++, dx});
    }
    calls.push_back({ax, 0x0100, cx, dx});
    return calls;
}

}  // namespace tests
