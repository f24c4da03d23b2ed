// The other tests are only as good as the stand-in host's promises.
#include <gtest/gtest.h>

#include <stdexcept>

#include "host_interface/operations.h"
#include "platform/stand_in/host.h"

namespace stand_in {
namespace {

class StandInHost : public testing::Test {
protected:
    // Holds no symbols, because the tests hand their lambdas straight to run().
    Host host{};
};

TEST_F(StandInHost, TellsTheTypesApart) {
    const std::pair<Value, int> cases[] = {{"", 1},      {0, 2},   {false, 4},     {DATE, 8},
                                           {ARRAY, 512}, {NIL, 0}, {CODE_BLOCK, 0}};
    const auto type_code = [] { _retni(_parinfo(1)); };
    // Each pair is copied, not bound as const, so that by_reference gets a variable of its own.
    // The 32 is added even to a code of 0: NIL by reference gives 32.
    for (auto [value, code] : cases) {
        EXPECT_EQ(host.run(type_code, {value}), Value(code));
        EXPECT_EQ(host.run(type_code, {by_reference(value)}), Value(code + 32));
    }
}

// The fraction is dropped toward zero, then the low 16 bits are read as signed: 65541 is 65536 + 5
// and gives 5, and 32768 gives -32768. What is not a number reads as 0.
TEST_F(StandInHost, CutsNumbersToSixteenBits) {
    const std::pair<Value, int> cases[] = {{2.9, 2},   {-2.9, -2},   {32768, -32768}, {-65537, -1},
                                           {65541, 5}, {1e12, 4096}, {"7", 0},        {true, 0}};
    for (const auto& [value, integer] : cases) {
        EXPECT_EQ(host.run([] { _retni(_parni(1)); }, {value}), Value(integer));
    }
}

TEST_F(StandInHost, SharesAStringByValueAndCopiesItByReference) {
    const auto overwrite = [] { *_parc(1) = 'X'; };
    Value variable = "ab";
    const Value sharer = variable;
    host.run(overwrite, {by_reference(variable)});
    EXPECT_EQ(variable, Value("Xb"));
    EXPECT_EQ(sharer, Value("ab"));
    // The argument is a copy of `sharer` but holds the same bytes, so the write shows through even
    // though `sharer` is const.
    host.run(overwrite, {sharer});
    EXPECT_EQ(sharer, Value("Xb"));
}

TEST_F(StandInHost, StoresOnlyIntoAReferenceThatIsNoArray) {
    Value text = "kept";
    Value array = ARRAY;
    const auto store_then_read = [] {
        // Fetched before the store replaces the variable, so that returning it afterwards proves
        // the old bytes still readable.
        const char* bytes = _parc(1);
        _storni(-5, 1);
        _storl(1, 2);
        // There is no third argument, so this store must have no effect.
        _storl(1, 3);
        _retc(bytes);
    };
    EXPECT_EQ(host.run(store_then_read, {by_reference(text), by_reference(array)}), Value("kept"));
    EXPECT_EQ(text, Value(-5));
    EXPECT_EQ(array, ARRAY);
}

TEST_F(StandInHost, AllocatesDirtyBuffersUpToItsLimit) {
    const auto allocate = [] {
        // 64504 arrives as -1032, and the cast restores it.
        const auto size = static_cast<uint16_t>(_parni(1));
        if (void* buffer = _xalloc(size)) {
            _retclen(static_cast<char*>(buffer), size);
            _xfree(buffer);
        }
    };
    EXPECT_EQ(host.run(allocate, {0}), Value(""));
    EXPECT_EQ(host.run(allocate, {64504}), Value(std::string(64504, '\xCD')));
    // Without a buffer the lambda returns nothing, which leaves NIL.
    EXPECT_EQ(host.run(allocate, {64505}), NIL);
}

TEST_F(StandInHost, ReportsMisuse) {
    const auto free_twice = [] {
        void* buffer = _xalloc(1);
        _xfree(buffer);
        _xfree(buffer);
    };
    EXPECT_THROW(host.run(free_twice, {}), std::logic_error);
    // The buffer is still held when the routine ends.
    EXPECT_THROW(host.run([] { _xalloc(1); }, {}), std::logic_error);
    EXPECT_THROW(host.call("UNKNOWN"), std::invalid_argument);
}

}  // namespace
}  // namespace stand_in
