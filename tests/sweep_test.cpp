// All routines, with random arguments and random faults. The sanitizers watch the memory and the
// host watches the buffers. Another seed: GTEST_RANDOM_SEED=7 scripts/test -R Sweep
#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "platform/stand_in/host.h"
#include "shell_link/routines.h"
#include "tests/wire.h"
#include "text_utilities/routines.h"

namespace tests {
namespace {

using namespace stand_in;

class Sweep : public testing::Test {
protected:
    Sweep() {
        // Printed first, because a sanitizer's report ends the process.
        std::cout << "seed " << seed_ << std::endl;
        shell.install();
    }

    // Gives 0 to limit - 1, so the limit must not be 0.
    uint32_t below(size_t limit) { return static_cast<uint32_t>(random_() % limit); }
    uint16_t any_word() { return static_cast<uint16_t>(random_()); }

    std::string any_text() {
        constexpr size_t EDGES[] = {100, 256, 1024, 6000, 32768, 64504, 65534};
        // One text in 20 has an edge length or one byte more or less: 64504 gives 64503 to 64505,
        // on both sides of the largest work buffer, and 65534 goes no higher than 65535, the most
        // a 16-bit length can hold. The others have 0 to 11 bytes.
        std::string text(below(20) == 0 ? EDGES[below(std::size(EDGES))] + below(3) - 1 : below(12),
                         '\0');
        for (char& byte : text) {
            // Half the bytes come from four that the text routines act on: 08h and 1Bh can be
            // stripped, 88h is a letter in CP_852 and z is one in CP_LATIN.
            byte = below(2) == 0 ? static_cast<char>(random_()) : "\b\x1B\x88z"[below(4)];
        }
        return text;
    }

    // Mostly of the type that the routine wants, which leads furthest into it.
    Value any_value(char wanted) {
        const char type = below(4) != 0 ? wanted : "cnl?"[below(4)];
        if (type == 'c') {
            return any_text();
        }
        if (type == 'n') {
            // Gives -1 to 7: the code pages 1 to 6 and numbers on both sides of them.
            return static_cast<int>(below(9)) - 1;
        }
        if (type == 'l') {
            return below(2) == 0;
        }
        const Value others[] = {NIL, DATE, ARRAY, CODE_BLOCK, any_word() * -1.5, 1e300};
        return others[below(std::size(others))];
    }

    void bring_any_faults() {
        host.out_of_memory = below(5) == 0;
        if (below(5) == 0) {
            wire.answer = [this](Registers& registers) {
                // FFh in AL passes the presence test, so the routine goes on and has to cope with
                // random replies.
                registers = {0xF1FF, any_word(), any_word(), any_word()};
            };
        } else {
            const bool for_good = below(2) == 0;
            // If the routine makes fewer presence tests than this, it keeps its shell, so some
            // runs stay undisturbed.
            wire.lose_shell_at(1 + static_cast<int>(below(10)), for_good);
        }
    }

    Host host{shell_link::SYMBOLS, text_utilities::SYMBOLS};
    Shell shell;
    Wire wire;

private:
    // Must stay declared before random_, which is seeded from it.
    const uint32_t seed_ = static_cast<uint32_t>(GTEST_FLAG_GET(random_seed));
    std::mt19937 random_{seed_};
};

TEST_F(Sweep, NoArgumentOrFaultDoesHarm) {
    // Each routine with the types that it wants: character, numeric, logical.
    const std::pair<std::string, std::string> routines[] = {
        {"IS_SHELL", ""},     {"NEWPROGRAM", ""},    {"SETKEYB", "n"},
        {"SETALT", "n"},      {"SETDISPLAY", "n"},   {"SETCONT", "l"},
        {"SETCLOCK", "lnnl"}, {"SETSAVER", "ln"},    {"SETPROGRAM", "ccllcclll"},
        {"SETDATA", "nc"},    {"_CPXCHANGE", "cnn"}, {"SETSHADOW", "cnn"},
        {"CPX_STRIP", "cll"},
    };
    for (int round = 0; round < 1000; ++round) {
        for (const auto& [name, types] : routines) {
            const Host::Routine routine = name == "CPX_STRIP" ? CPX_STRIP : host.find(name);
            // Up to 10 arguments, one more than the longest list of types. The vector is not
            // resized later, because references into it are handed out below.
            std::vector<Value> variables(below(11));
            std::vector<Value> sharers;
            std::vector<Value> originals;
            Arguments arguments;
            for (Value& variable : variables) {
                variable =
                    any_value(arguments.size() < types.size() ? types[arguments.size()] : '?');
                // A sharer holds the variable's own bytes and the private copy does not. A routine
                // that writes into a string passed by value therefore changes the sharer, and the
                // comparison below fails.
                sharers.push_back(variable);
                originals.push_back(variable.private_copy());
                arguments.push_back(below(4) == 0 ? by_reference(variable) : variable);
            }
            bring_any_faults();
            ASSERT_NO_THROW(host.run(routine, arguments)) << name << " in round " << round;
            ASSERT_EQ(sharers, originals) << name << " in round " << round;
            // Empties the record, which would otherwise grow through all the rounds.
            wire.take();
        }
    }
}

}  // namespace
}  // namespace tests
