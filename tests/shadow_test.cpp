/*
 * Checks SETSHADOW, which gives a screen image one new attribute, the byte after each character.
 * An image by value goes through a buffer and comes back as a new string, or unchanged when no
 * buffer is to be had. One by reference is recoloured where it stands, at lengths beyond the
 * largest buffer.
 */
#include <tuple>

#include "tests/bytes.h"
#include "tests/text_fixture.h"

namespace tests {
namespace {

using Shadow = TextFixture;

std::string with_attribute(std::string image, char attribute) {
    // Attributes sit at odd offsets, so a lone last byte is a character and stays.
    for (size_t offset = 1; offset < image.size(); offset += 2) {
        image[offset] = attribute;
    }
    return image;
}

TEST_F(Shadow, TheAttributeIsASumModulo256) {
    // The sum is foreground + 16 * background: 7 and 17 make 279, less 256 is 23, or 17h. A
    // non-number counts as 0.
    const std::tuple<Value, Value, char> cases[] = {
        {15, 1, '\x1F'}, {20, 1, '\x24'},        {7, 17, '\x17'},    {-1, 0, '\xFF'},
        {0, -1, '\xF0'}, {32767, 32767, '\xEF'}, {NIL, "1", '\x00'},
    };
    for (const auto& [foreground, background, attribute] : cases) {
        EXPECT_EQ(host.call("SETSHADOW", "A\aB\a", foreground, background),
                  Value(std::string{'A', attribute, 'B', attribute}));
    }
}

TEST_F(Shadow, CharactersAndALoneLastByteStay) {
    for (const size_t length : {0U, 1U, 2U, 3U, 64504U}) {
        const std::string image = counting_bytes(length);
        EXPECT_EQ(host.call("SETSHADOW", image, 14, 4), Value(with_attribute(image, '\x4E')));
    }
}

TEST_F(Shadow, ANonStringGivesTheEmptyString) {
    Value number = 5;
    EXPECT_EQ(host.call("SETSHADOW"), Value(""));
    EXPECT_EQ(host.call("SETSHADOW", by_reference(number), 1, 2), Value(""));
}

TEST_F(Shadow, AnImageByValueIsNeverWritten) {
    const Value image = "A\aB\a";
    EXPECT_EQ(host.call("SETSHADOW", image, 8), Value("A\bB\b"));
    EXPECT_EQ(host.operations(),
              "_parc(1) _parclen(1) _parni(3) _parni(2) _parinfo(1) _xalloc(4) _retclen _xfree");
    host.out_of_memory = true;
    EXPECT_EQ(host.call("SETSHADOW", image, 8), Value("A\aB\a"));
    EXPECT_EQ(image, Value("A\aB\a"));
}

TEST_F(Shadow, AnImageByReferenceIsRecolouredInPlaceAtAnyLength) {
    const std::string image = counting_bytes(65535);
    Value variable = image;
    // A second holder of the same string must keep the old bytes when the variable is changed in
    // place.
    const Value sharer = variable;
    const Value recoloured = with_attribute(image, '\x08');
    EXPECT_EQ(host.call("SETSHADOW", by_reference(variable), 8), recoloured);
    EXPECT_EQ(variable, recoloured);
    EXPECT_EQ(sharer, Value(image));
}

}  // namespace
}  // namespace tests
