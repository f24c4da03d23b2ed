/*
 * Follows SETPROGRAM through the calls it makes. It tests for the shell, sends the first string in
 * any case, then the other arguments that have the right type; a string brings a presence test of
 * its own, a switch is one bare call. Most checks compare the whole list of calls, so an extra or
 * reordered one fails too.
 */
#include "tests/bytes.h"
#include "tests/shell_fixture.h"

namespace tests {
namespace {

using namespace std::string_literals;
using ProgramRecord = ShellFixture;

TEST_F(ProgramRecord, AFullRecordCallByCall) {
    // A call is listed as AX, BX, CX, DX: BH holds the flag, BL the byte, CX the index and DX the
    // item. The first string has 3 bytes, its zero included, so it closes with 3 in CX; the empty
    // second one is a closing call alone. A true switch is 0101h, flag and value together.
    EXPECT_EQ(host.call("SETPROGRAM", "A\0\xA5"s, "", true, false, "c", "d", false, true, false,
                        "a tenth argument"),
              Value(true));
    // clang-format off
    EXPECT_EQ(wire.take(), (Calls{
        {0xF100, 0, 0, 0},
        {0xF100, 0, 0, 0}, {0xF101, 0x0041, 0, 0x02}, {0xF101, 0x0000, 1, 0x02},
                           {0xF101, 0x00A5, 2, 0x02}, {0xF101, 0x0100, 3, 0x02},
        {0xF100, 0, 0, 0}, {0xF101, 0x0100, 0, 0x03},
                           {0xF101, 0x0101, 0, 0x04},
                           {0xF101, 0x0100, 0, 0x05},
        {0xF100, 0, 0, 0}, {0xF101, 0x0063, 0, 0x06}, {0xF101, 0x0100, 1, 0x06},
        {0xF100, 0, 0, 0}, {0xF101, 0x0064, 0, 0x07}, {0xF101, 0x0100, 1, 0x07},
                           {0xF101, 0x0100, 0, 0x08},
                           {0xF101, 0x0101, 0, 0x0A},
                           {0xF101, 0x0100, 0, 0x09}}));
    // clang-format on
}

TEST_F(ProgramRecord, EachSwitchComesFromItsOwnArgument) {
    const std::pair<size_t, uint16_t> cases[] = {{3, 4}, {4, 5}, {7, 8}, {8, 10}, {9, 9}};
    for (const auto& [position, item] : cases) {
        // NIL fills the places before the switch, yet item 2 still goes out, empty.
        Arguments arguments(position - 1, NIL);
        arguments.emplace_back(true);
        host.run(host.find("SETPROGRAM"), arguments);
        EXPECT_EQ(wire.take(), join({PRESENCE, sent(0xF101, 2, ""), {{0xF101, 0x0101, 0, item}}}));
    }
}

TEST_F(ProgramRecord, WrongArgumentsAreSkippedButTheFirstGoesOutEmpty) {
    Value text = "x";
    Value flag = true;
    const Argument text_reference = by_reference(text);
    const Argument flag_reference = by_reference(flag);
    // The second row gives each place a wrong type; the third gives places 2, 3, 5 and 8 the right
    // type, but by reference.
    const Arguments cases[] = {
        {},
        {5, true, "x", 1, 7, DATE, 0, ARRAY, CODE_BLOCK},
        {ARRAY, text_reference, flag_reference, NIL, text_reference, NIL, NIL, flag_reference},
    };
    for (const Arguments& arguments : cases) {
        EXPECT_EQ(host.run(host.find("SETPROGRAM"), arguments), Value(true));
        EXPECT_EQ(wire.take(), join({PRESENCE, sent(0xF101, 2, "")}));
    }
}

TEST_F(ProgramRecord, TheFirstStringGoesOutWholeEvenByReferenceAndAtFullLength) {
    // 65,535 is the largest length that 16 bits hold; it must reach the closing call unwrapped.
    Value longest = counting_bytes(65535);
    EXPECT_EQ(host.call("SETPROGRAM", by_reference(longest)), Value(true));
    EXPECT_EQ(wire.take(), join({PRESENCE, sent(0xF101, 2, longest.text())}));
    // No _parinfo(1) appears: the first argument's type is not asked, which is why a reference
    // passes.
    EXPECT_EQ(host.operations(),
              "_parclen(1) _parc(1) _parinfo(2) _parinfo(3) _parinfo(4) "
              "_parinfo(5) _parinfo(6) _parinfo(7) _parinfo(8) _parinfo(9) _retl");
}

TEST_F(ProgramRecord, WithoutAShellNothingIsReadOrSent) {
    shell.remove();
    EXPECT_EQ(host.call("SETPROGRAM", "a", "b", true), Value(false));
    EXPECT_EQ(wire.take(), PRESENCE);
    EXPECT_EQ(host.operations(), "_retl");
}

TEST_F(ProgramRecord, ADroppedStringFailsTheCallButTheRestGoesOut) {
    for (const bool for_good : {false, true}) {
        for (int lost = 2; lost <= 6; ++lost) {  // there is no sixth presence test
            SCOPED_TRACE(testing::Message() << "lost at " << lost << ", for good " << for_good);
            // `nth` numbers the string's presence test. Test 1 is SETPROGRAM's own, so a, b, c and
            // d have 2 to 5. A lost string leaves only its test on the wire.
            const auto string = [&](int nth, uint16_t item, const char* text) {
                return nth == lost || (for_good && nth > lost) ? PRESENCE
                                                               : sent(0xF101, item, text);
            };
            wire.lose_shell_at(lost, for_good);
            EXPECT_EQ(host.call("SETPROGRAM", "a", "b", NIL, NIL, "c", "d", true),
                      Value(lost == 6));
            // The switch has no test of its own and goes out even when the shell is gone for good.
            EXPECT_EQ(wire.take(), join({PRESENCE,
                                         string(2, 2, "a"),
                                         string(3, 3, "b"),
                                         string(4, 6, "c"),
                                         string(5, 7, "d"),
                                         {{0xF101, 0x0101, 0, 8}}}));
        }
    }
}

TEST_F(ProgramRecord, TheShellHoldsOnlyTheLatestRecord) {
    host.call("SETPROGRAM", "first", "its argument", true);
    host.call("SETPROGRAM", "next", NIL, NIL, false, "");
    // Items 3 and 4 of the first record are gone, while false and the empty string count as sent.
    EXPECT_EQ(shell.program, (std::map<uint8_t, Value>{{2, "next"}, {5, false}, {6, ""}}));
}

}  // namespace
}  // namespace tests
