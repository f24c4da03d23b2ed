// The tests' multiplex interrupt: it records every call, and lets a test play the shell's part.
#pragma once

#include <functional>
#include <iosfwd>
#include <vector>

#include "platform/stand_in/shell.h"
#include "shell_link/multiplex.h"

bool operator==(const Registers& left, const Registers& right);
std::ostream& operator<<(std::ostream& out, const Registers& registers);

namespace tests {

using Calls = std::vector<Registers>;

// Takes the interrupt for as long as it lives.
class Wire {
public:
    Wire();
    ~Wire();
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    // The calls since the last take(), with the registers as they went out.
    Calls take();

    // Leaves the nth presence test from now unanswered, counting from 1. With `for_good`, every
    // call after it as well.
    void lose_shell_at(int nth, bool for_good);

    void interrupt(Registers& registers);

    std::function<void(Registers&)> answer = stand_in::Shell::dispatch;

private:
    Calls calls_;
};

}  // namespace tests
