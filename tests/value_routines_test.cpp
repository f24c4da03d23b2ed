/*
 * Checks the routines that read a value from the shell and may write a new one. Each test runs a
 * routine through the host, then compares its result, the calls that the wire recorded and
 * sometimes the host operations it used. With a shell present the order is a presence test, a
 * query with DX = 1, then the writes, so the result is the value from before the call. Without
 * one, the presence test is the only call. Taking the wire's record also clears it for the next
 * case.
 */
#include <tuple>

#include "tests/shell_fixture.h"

namespace tests {
namespace {

using ValueRoutines = ShellFixture;

TEST_F(ValueRoutines, OnlyFFhInALMeansPresent) {
    // 0x00FF must pass although AH is 0, while 0xF1FE, one bit short in AL, must fail.
    for (const uint16_t ax :
         std::vector<uint16_t>{0xF1FF, 0x00FF, 0xFF00, 0xF101, 0xF180, 0xF1FE}) {
        wire.answer = [ax](Registers& registers) { registers = {ax, 0xFFFF, 0xFFFF, 0xFFFF}; };
        EXPECT_EQ(host.call("IS_SHELL", 1, "ignored"), Value(ax % 256 == 0xFF)) << ax;
        EXPECT_EQ(wire.take(), PRESENCE);
    }
}

TEST_F(ValueRoutines, WithoutAShellEachGivesItsDefaultAndReadsNoArgument) {
    const std::tuple<const char*, Value, const char*> cases[] = {
        {"IS_SHELL", false, "_retl"}, {"NEWPROGRAM", true, "_retl"}, {"SETKEYB", 0, "_retni"},
        {"SETALT", 0, "_retni"},      {"SETDISPLAY", 0, "_retni"},   {"SETCONT", false, "_retl"},
        {"SETCLOCK", false, "_retl"}, {"SETSAVER", false, "_retl"},
    };
    shell.remove();
    for (const auto& [name, result, operations] : cases) {
        SCOPED_TRACE(name);
        // The arguments have types that some of these routines accept, so a read would show up in
        // the operations below.
        EXPECT_EQ(host.call(name, true, 5, 6, true), result);
        EXPECT_EQ(wire.take(), PRESENCE);
        EXPECT_EQ(host.operations(), operations);
    }
}

// SETKEYB and SETALT want a number passed by value, so a reference writes nothing. SETDISPLAY asks
// only that an argument be there: NIL and true are written as 0. Only the low byte goes out: 300
// is 0x12C and is sent as 0x2C. SETCLOCK writes its first argument last.
TEST_F(ValueRoutines, QueryThenWriteTheArgumentsThatQualify) {
    Value number = 9;
    Value logical = true;
    const struct {
        const char* name;
        Arguments arguments;
        uint16_t query;
        Calls writes;
    } cases[] = {
        {"NEWPROGRAM", {true, 1}, 0xF102, {}},

        {"SETKEYB", {}, 0xF106, {}},
        {"SETKEYB", {2}, 0xF106, {{0xF106, 0x02, 0, 0}}},
        {"SETKEYB", {0}, 0xF106, {{0xF106, 0x00, 0, 0}}},  // though the shell holds 0 already
        {"SETKEYB", {300}, 0xF106, {{0xF106, 0x2C, 0, 0}}},
        {"SETKEYB", {true}, 0xF106, {}},
        {"SETKEYB", {NIL, 2}, 0xF106, {}},
        {"SETKEYB", {by_reference(number)}, 0xF106, {}},
        {"SETALT", {-1}, 0xF107, {{0xF107, 0xFF, 0, 0}}},
        {"SETALT", {"2"}, 0xF107, {}},

        {"SETDISPLAY", {}, 0xF108, {}},
        {"SETDISPLAY", {263}, 0xF108, {{0xF108, 0x07, 0, 0}}},
        {"SETDISPLAY", {by_reference(number)}, 0xF108, {{0xF108, 0x09, 0, 0}}},
        {"SETDISPLAY", {NIL}, 0xF108, {{0xF108, 0x00, 0, 0}}},
        {"SETDISPLAY", {true, 7}, 0xF108, {{0xF108, 0x00, 0, 0}}},

        {"SETCONT", {true}, 0xF103, {{0xF103, 0x01, 0, 0}}},
        {"SETCONT", {false}, 0xF103, {{0xF103, 0x00, 0, 0}}},
        {"SETCONT", {1}, 0xF103, {}},
        {"SETCONT", {by_reference(logical)}, 0xF103, {}},

        {"SETCLOCK",
         {true, 10, 20, false},
         0xF109,
         {{0xF109, 0x0A, 0, 0x0C},
          {0xF109, 0x14, 0, 0x0B},
          {0xF109, 0, 0, 0x0D},
          {0xF109, 1, 0, 0}}},
        {"SETCLOCK", {NIL, 300}, 0xF109, {{0xF109, 0x2C, 0, 0x0C}}},
        {"SETCLOCK", {"a", "b", 5, 1}, 0xF109, {{0xF109, 0x05, 0, 0x0B}}},
        {"SETCLOCK", {by_reference(logical), true, DATE, true}, 0xF109, {{0xF109, 0x01, 0, 0x0D}}},

        {"SETSAVER", {true, 3}, 0xF108, {{0xF108, 0x01, 0, 0}, {0xF109, 0x03, 0, 0x0E}}},
        {"SETSAVER", {NIL, 7}, 0xF108, {{0xF109, 0x07, 0, 0x0E}}},
        {"SETSAVER", {1, true}, 0xF108, {}},
    };
    for (const auto& row : cases) {
        // The subtraction gives the row's index, counted from 0. It works only while `row` is a
        // reference into the array.
        SCOPED_TRACE(testing::Message() << row.name << ", row " << &row - cases);
        // Drops what earlier rows wrote, so that no row depends on their order.
        shell.values.clear();
        host.run(host.find(row.name), row.arguments);
        EXPECT_EQ(wire.take(), join({PRESENCE, {{row.query, 0, 0, 0x01}}, row.writes}));
    }
}

// BL is read as a signed byte: 0x0080 gives -128, and 0xAB00 gives 0 whatever BH holds. The
// logical routines give true for any BL but 0.
TEST_F(ValueRoutines, TheResultIsTheQuerysBLWhateverElseComesBack) {
    const std::pair<uint16_t, int> cases[] = {
        {0xAB00, 0}, {0x0001, 1}, {0xFF7F, 127}, {0x0080, -128}, {0x01FF, -1}};
    for (const auto& [bx, number] : cases) {
        wire.answer = [reply = bx](Registers& registers) {
            const bool is_query = registers.dx == 0x01;
            // AL = FFh keeps the shell present throughout. Calls other than the query get 0x3456,
            // so a result taken from the wrong one would be 0x56, which matches no case.
            registers = {0x12FF, is_query ? reply : uint16_t{0x3456}, 0x789A, 0xBCDE};
        };
        for (const char* name : {"SETKEYB", "SETALT", "SETDISPLAY"}) {
            EXPECT_EQ(host.call(name, 3), Value(number)) << name;
        }
        for (const char* name : {"NEWPROGRAM", "SETCONT", "SETCLOCK", "SETSAVER"}) {
            EXPECT_EQ(host.call(name, true, 3), Value(number != 0)) << name;
        }
    }
}

// _parl has no defined value for another type, so it must wait for the type test.
TEST_F(ValueRoutines, AnArgumentIsReadOnlyAfterItsTypeTestHasPassed) {
    // "6" and the final 1 have the wrong types, so only _parinfo may touch them.
    host.call("SETCLOCK", true, 5, "6", 1);
    EXPECT_EQ(host.operations(),
              "_parinfo(2) _parni(2) _parinfo(3) _parinfo(4) _parinfo(1) _parl(1) _retl");
}

TEST_F(ValueRoutines, SaverAndDisplayShareOneByte) {
    EXPECT_EQ(host.call("SETSAVER", true, 7), Value(false));
    // The 1 is what SETSAVER wrote for true. Writing 0 here switches the saver off again but
    // leaves its 7 in the clock items.
    EXPECT_EQ(host.call("SETDISPLAY", 0), Value(1));
    EXPECT_EQ(host.call("SETSAVER"), Value(false));
    EXPECT_EQ(shell.clock_items[0x0E], 7);
}

}  // namespace
}  // namespace tests
