/*
 * Checks SETDATA down to single interrupts: the old text is read, then the new one written, and
 * the done flag stored last. SETDATA tests for the shell itself, and the read and the write each
 * test again, so a shell lost in between affects result and flag separately. The last two tests
 * call SH_GETSTR directly, for an absent shell and for sizes at the limits.
 */
#include "shell_link/string_transfer.h"
#include "tests/bytes.h"
#include "tests/shell_fixture.h"

namespace tests {
namespace {

using namespace std::string_literals;

class DataItems : public ShellFixture {
protected:
    // Calls SETDATA and gives its result and its done flag.
    using Outcome = std::pair<Value, Value>;
    // `done` starts as NIL, so a flag that was not stored cannot pass for false.
    Outcome set_data(const Argument& item, const Argument& text = NIL) {
        Value done;
        const Value result = host.call("SETDATA", item, text, by_reference(done));
        return {result, done};
    }
};

// A string read: its presence test and its queries.
Calls queried(uint16_t item, uint16_t queries) {
    // The answer with the end mark costs a query too, so n bytes that fit take n + 1.
    Calls calls = PRESENCE;
    for (uint16_t cx = 0; cx < queries; ++cx) {
        calls.push_back({0xF105, 0, cx, item});
    }
    return calls;
}

TEST_F(DataItems, ReadsTheOldTextThenWritesTheNew) {
    shell.data[3] = "\0\xE4"s;
    EXPECT_EQ(set_data(3, "A\0B"s), Outcome("\0\xE4"s, true));
    EXPECT_EQ(wire.take(), join({PRESENCE, queried(3, 3), sent(0xF104, 3, "A\0B"s)}));
    EXPECT_EQ(host.operations(),
              "_parni(1) _xalloc(256) _retclen _xfree _parinfo(2) _parclen(2) _parc(2) _storl(3)");
    // An empty string by value is written like any other and clears the item.
    EXPECT_EQ(set_data(3, ""), Outcome("A\0B"s, true));
    EXPECT_EQ(set_data(3), Outcome("", false));
}

TEST_F(DataItems, AnItemTakesItsSizeAndGivesBackOneByteLess) {
    Value two = 2;
    const struct {
        Argument number;
        uint8_t item;
        uint16_t size;
    } cases[] = {
        {0, 0, 6000},    {1, 1, 6000},   {2, 2, 1024},    {3, 3, 256},
        {12, 12, 256},   {13, 13, 100},  {127, 127, 100}, {128, 128, 6000},
        {-1, 255, 6000}, {258, 2, 1024}, {"2", 0, 6000},  {by_reference(two), 2, 1024},
    };
    for (const auto& [number, item, size] : cases) {
        SCOPED_TRACE(number.current());
        // Exactly size bytes are still sent; with "!" added they are refused. The second call then
        // reads the first one's text: item 3 takes 256 queries and gives 255 bytes.
        const std::string full = counting_bytes(size);
        shell.data[item] = "";
        EXPECT_EQ(set_data(number, full), Outcome("", true));
        EXPECT_EQ(wire.take(), join({PRESENCE, queried(item, 1), sent(0xF104, item, full)}));

        EXPECT_EQ(set_data(number, full + "!"), Outcome(full.substr(0, size - 1U), false));
        EXPECT_EQ(wire.take(), join({PRESENCE, queried(item, size)}));
    }
}

TEST_F(DataItems, OnlyAStringByValueThatFitsIsWritten) {
    Value text = "new";
    // 40,000 is -25,536 as a signed 16-bit number, which would pass for shorter than 256, so the
    // length must be compared unsigned.
    for (const Argument& skipped :
         Arguments{NIL, 5, true, by_reference(text), counting_bytes(40000)}) {
        EXPECT_EQ(set_data(3, skipped), Outcome("", false));
        EXPECT_EQ(wire.take(), join({PRESENCE, queried(3, 1)}));
    }
}

TEST_F(DataItems, AnyEndMarkEndsTheReadAndItsByteIsDropped) {
    // BH is 01h, 80h or FFh here: whatever is not 0 ends the read. BL brings an X in the same
    // answer, which must not reach the result.
    for (const uint16_t end : std::vector<uint16_t>{0x0158, 0x8058, 0xFF58}) {
        wire.answer = [end](Registers& registers) {
            registers = {0x12FF, registers.cx == 2 ? end : uint16_t{'a'}, 0x3456, 0x789A};
        };
        EXPECT_EQ(set_data(13, "xy"), Outcome("aa", true));
        EXPECT_EQ(wire.take(), join({PRESENCE, queried(13, 3), sent(0xF104, 13, "xy")}));
    }
}

TEST_F(DataItems, AShellThatNeverAnswersAQueryFillsTheBufferWithZeros) {
    // AL = FFh satisfies the presence test. BX returns as the 0 that was sent, a zero byte without
    // an end mark, so only the size of 100 stops the read.
    wire.answer = [](Registers& registers) { registers.ax = 0xF1FF; };
    EXPECT_EQ(set_data(13), Outcome(std::string(99, '\0'), false));
    EXPECT_EQ(wire.take(), join({PRESENCE, queried(13, 100)}));
}

TEST_F(DataItems, WithoutABufferTheResultIsNilButTheWriteGoesOut) {
    host.out_of_memory = true;
    EXPECT_EQ(set_data(3, "new"), Outcome(NIL, true));
    // Without a buffer the read is not begun, so its presence test is missing too.
    EXPECT_EQ(wire.take(), join({PRESENCE, sent(0xF104, 3, "new")}));
}

TEST_F(DataItems, WithoutAShellNothingIsReadOrAllocated) {
    shell.remove();
    EXPECT_EQ(set_data(3, "new"), Outcome("", false));
    EXPECT_EQ(wire.take(), PRESENCE);
    EXPECT_EQ(host.operations(), "_retc _storl(3)");
}

TEST_F(DataItems, DoneIsTrueOnlyWhenTheTextWentOut) {
    const struct {
        int lost_at;
        bool for_good;
        Outcome outcome;
        Calls calls;
    } cases[] = {
        {2, false, {"", true}, join({PRESENCE, PRESENCE, sent(0xF104, 3, "new")})},
        {2, true, {"", false}, join({PRESENCE, PRESENCE, PRESENCE})},
        {3, true, {"old", false}, join({PRESENCE, queried(3, 4), PRESENCE})},
    };
    // Test 1 is SETDATA's own, 2 the read's and 3 the write's. A shell lost at 2 but back at 3
    // thus gives "" with true; lost from 3 on, it gives the old text with false.
    for (const auto& [lost_at, for_good, outcome, calls] : cases) {
        shell.data[3] = "old";
        wire.lose_shell_at(lost_at, for_good);
        EXPECT_EQ(set_data(3, "new"), outcome);
        EXPECT_EQ(wire.take(), calls);
    }
}

TEST_F(DataItems, AReadWithoutAShellLeavesTheBufferAlone) {
    shell.remove();
    std::string buffer = "kept";
    EXPECT_EQ(shell_link::SH_GETSTR(0x05, 0, buffer.data(), 4), 0);
    EXPECT_EQ(buffer, "kept");
}

// No registered routine reads with these sizes.
TEST_F(DataItems, AReadStaysWithinTheSmallestAndTheLargestBuffer) {
    shell.data[0] = std::string(65535, 'x');
    for (const uint16_t size : std::vector<uint16_t>{0, 1, 65535}) {
        // The byte past the end must stay a dot. Size 1 fetches one byte but counts 0, and size 0
        // sends only the presence test.
        std::string buffer(size + 1U, '.');
        EXPECT_EQ(shell_link::SH_GETSTR(0x05, 0, buffer.data(), size), std::max(size - 1, 0));
        EXPECT_EQ(buffer, std::string(size, 'x') + '.');
        EXPECT_EQ(wire.take(), queried(0, size));
    }
}

}  // namespace
}  // namespace tests
