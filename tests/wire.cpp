#include "tests/wire.h"

#include <ostream>
#include <utility>

bool operator==(const Registers& left, const Registers& right) {
    return left.ax == right.ax && left.bx == right.bx && left.cx == right.cx && left.dx == right.dx;
}

std::ostream& operator<<(std::ostream& out, const Registers& registers) {
    return out << std::hex << "AX=" << registers.ax << " BX=" << registers.bx
               << " CX=" << registers.cx << " DX=" << registers.dx << std::dec;
}

namespace tests {
namespace {

Wire* connected = nullptr;

}  // namespace

Wire::Wire() { connected = this; }
Wire::~Wire() { connected = nullptr; }

Calls Wire::take() { return std::exchange(calls_, {}); }

void Wire::lose_shell_at(int nth, bool for_good) {
    answer = [nth, for_good, seen = 0](Registers& registers) mutable {
        // Only presence tests are counted. A lost call leaves AX at 0xF100, so AL is not FFh and
        // the shell seems absent.
        const bool is_the_nth = registers.ax == 0xF100 && ++seen == nth;
        const bool lost = for_good ? seen >= nth : is_the_nth;
        if (!lost) {
            stand_in::Shell::dispatch(registers);
        }
    };
}

void Wire::interrupt(Registers& registers) {
    calls_.push_back(registers);
    answer(registers);
}

extern "C" void multiplex_interrupt(Registers* registers) { connected->interrupt(*registers); }

}  // namespace tests
