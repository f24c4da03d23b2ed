// What the tests of the text routines share.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "platform/stand_in/host.h"
#include "text_utilities/routines.h"

namespace tests {

using namespace stand_in;

class TextFixture : public testing::Test {
protected:
    // A routine's result and the count that it stored.
    using Outcome = std::pair<Value, Value>;

    Outcome convert(const Value& text, const Value& source, const Value& target) {
        return counted(host.find("_CPXCHANGE"), text, source, target);
    }

    Outcome strip(const Value& text, bool backspaces, bool escapes) {
        return counted(CPX_STRIP, text, backspaces, escapes);
    }

    Host host{text_utilities::SYMBOLS};

private:
    Outcome counted(Host::Routine routine, const Value& text, const Value& second,
                    const Value& third) {
        Value count;
        const Value result = host.run(routine, {text, second, third, by_reference(count)});
        return {result, count};
    }
};

}  // namespace tests
