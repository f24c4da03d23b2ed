/*
 * Checks how `strip` removes backspaces and escapes, each together with the byte after it, and
 * what count it reports. Two flags choose which of them are active; an inactive one is ordinary
 * text. Stripping is also tied to conversion: it must remove exactly what overstriking added.
 */
#include <stdexcept>

#include "tests/bytes.h"
#include "tests/text_fixture.h"

namespace tests {
namespace {

using namespace std::string_literals;
using ControlBytes = TextFixture;

// The scan goes left to right, so a byte already taken cannot take another: "\b\bx" loses two
// bytes and keeps x, and a final backspace goes alone. The count has 16 bits: 64,504 removed bytes
// arrive as -1032.
TEST_F(ControlBytes, EachTakesTheNextByteAlong) {
    const struct {
        Value text;
        bool backspaces;
        bool escapes;
        Outcome outcome;
    } cases[] = {
        {"ab\bcd", true, false, {"abd", 2}},
        {"abc\b", true, false, {"abc", 1}},
        {"\b\bx", true, false, {"x", 2}},
        {"a\0\b\0b"s, true, false, {"a\0b"s, 2}},
        {"a\x1B[b\bc", false, true, {"ab\bc", 2}},
        {"a\x1B[b\bc", true, false, {"a\x1B[b", 2}},
        {"a\x1B[b\bc", false, false, {"a\x1B[b\bc", 0}},
        {"\x1B\bx\b\x1By", true, true, {"xy", 4}},
        {NIL, true, true, {"", 0}},
        {std::string(64504, '\b'), true, false, {"", 64504 - 65536}},
        {std::string(64505, '\b'), true, false, {std::string(64505, '\b'), 0}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(strip(row.text, row.backspaces, row.escapes), row.outcome)
            << "row " << &row - cases;
    }
}

TEST_F(ControlBytes, TheCountIsStoredLastWithOrWithoutABuffer) {
    const std::string start = "_parc(1) _parclen(1) _parl(2) _parl(3) _xalloc(3) _retclen ";
    EXPECT_EQ(strip("a\bc", true, false), Outcome("a", 2));
    EXPECT_EQ(host.operations(), start + "_xfree _storni(4)");
    host.out_of_memory = true;
    EXPECT_EQ(strip("a\bc", true, false), Outcome("a\bc", 0));
    EXPECT_EQ(host.operations(), start + "_storni(4)");
}

TEST_F(ControlBytes, StrippedOverstrikeIsPlainLetters) {
    // `erase` takes out index 8, the backspace itself, as `strip` would otherwise drop it and its
    // neighbour.
    const std::string text = counting_bytes(256).erase('\b', 1);
    for (int source = 1; source <= 6; ++source) {
        const auto [overstruck, added] = convert(text, source, 3);
        EXPECT_EQ(strip(overstruck, true, false), Outcome(convert(text, source, 4).first, added));
    }
}

TEST_F(ControlBytes, TheRoutineIsNotRegistered) {
    EXPECT_THROW(host.call("CPX_STRIP"), std::invalid_argument);
}

}  // namespace
}  // namespace tests
