/*
 * Checks `convert`, which maps the 18 Polish letters between six numbered pages and reports how
 * many bytes the text grew. The first test builds its expectation from tables in one shared letter
 * order, so a letter's index links two pages. Page 3 overstrikes, turning a letter into three
 * bytes, which is why later tests watch the buffer size, the 16-bit count and the cases that
 * return the text unchanged.
 */
#include <iconv.h>

#include <map>

#include "tests/bytes.h"
#include "tests/text_fixture.h"

namespace tests {
namespace {

using Conversion = TextFixture;

std::string letters_in(const char* encoding) {
    std::string utf8 = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
    // The letters take two bytes each in UTF-8 but one in the target encoding.
    std::string letters(18, '\0');
    char* in = utf8.data();
    char* out = letters.data();
    size_t in_left = utf8.size();
    size_t out_left = letters.size();
    iconv_t descriptor = iconv_open(encoding, "UTF-8");
    // A result of 0 also says that no letter was replaced by a substitute.
    EXPECT_EQ(iconv(descriptor, &in, &in_left, &out, &out_left), 0U) << encoding;
    iconv_close(descriptor);
    return letters;
}

TEST_F(Conversion, EveryByteBetweenEveryPairOfPages) {
    const std::map<int, std::string> pages = {
        {1, "\x86\x8D\x91\x92\xA4\xA2\x9E\xA6\xA7\x8F\x95\x90\x9C\xA5\xA3\x98\xA0\xA1"},
        {2, letters_in("CP852")},
        {3, ",',/''''',',/'''''"},
        {4, "acelnoszzACELNOSZZ"},
        {5, letters_in("ISO-8859-2")},
        {6, letters_in("CP1250")},
    };
    const std::string text = counting_bytes(256);
    for (const auto& [source, source_letters] : pages) {
        for (const auto& [target, target_letters] : pages) {
            std::string expected;
            for (const char byte : text) {
                // `find` gives the first match where a page repeats a byte: z on page 4 is index
                // 7, so it becomes ź, not ż.
                const size_t letter = source_letters.find(byte);
                if (letter == std::string::npos) {
                    expected += byte;
                } else if (target == 3) {
                    // Letter, backspace, mark: ą becomes a, 08h and a comma, two bytes more than
                    // before.
                    expected += {pages.at(4)[letter], '\b', target_letters[letter]};
                } else {
                    expected += target_letters[letter];
                }
            }
            EXPECT_EQ(convert(text, source, target),
                      Outcome(expected, static_cast<int>(expected.size()) - 256))
                << source << " to " << target;
        }
    }
}

TEST_F(Conversion, TakesOneExactBufferAndFreesItLast) {
    // Three letters among six bytes add two each, hence 12 to allocate and 6 as the count. The d
    // is written \x64 because a plain d would be read as part of the escape before it.
    EXPECT_EQ(convert("\x8Dr\xA2\x64\x88o", 2, 3), Outcome("Z\b'ro\b'dl\b/o", 6));
    EXPECT_EQ(host.operations(),
              "_parc(1) _parclen(1) _parni(2) _parni(3) _xalloc(12) _retclen _storni(4) _xfree");
}

TEST_F(Conversion, WithoutTwoPagesTheTextComesBackAndNoBufferIsTaken) {
    // 258 and 259 have the low bytes 2 and 3, which are pages, so the whole number must be judged.
    const std::pair<Value, Value> cases[] = {{2, 0}, {0, 3},  {7, 3},   {-1, 3},  {258, 1},
                                             {2, 7}, {2, -1}, {2, 259}, {NIL, 1}, {2, "1"}};
    const std::string text = counting_bytes(256);
    for (const auto& [source, target] : cases) {
        SCOPED_TRACE(testing::Message() << source << " to " << target);
        EXPECT_EQ(convert(text, source, target), Outcome(text, 0));
        EXPECT_EQ(host.operations(),
                  "_parc(1) _parclen(1) _parni(2) _parni(3) _retclen _storni(4)");
    }
}

TEST_F(Conversion, WithoutABufferTheTextComesBack) {
    host.out_of_memory = true;
    // The buffer asked for has 3 bytes, the size after widening; when it is refused, the count is
    // 0 as well.
    EXPECT_EQ(convert("\x88", 2, 3), Outcome("\x88", 0));
    EXPECT_EQ(host.operations(),
              "_parc(1) _parclen(1) _parni(2) _parni(3) _xalloc(3) _retclen _storni(4)");
}

TEST_F(Conversion, ANonStringIsTheEmptyText) {
    for (const Value& text : {Value(""), NIL, Value(5), ARRAY}) {
        EXPECT_EQ(convert(text, 2, 3), Outcome("", 0));
        EXPECT_EQ(convert(text, 2, 6), Outcome("", 0));
    }
}

// On page 3 a converted text adds twice its letters, cut to 16 bits: 16,384 letters add 32,768,
// which arrives as -32,768.
TEST_F(Conversion, LongTextsUpToTheLargestBuffer) {
    const struct {
        size_t others;
        size_t letters;
        int target;
        int count;
        const char* each_letter;
    } cases[] = {
        {64503, 1, 4, 0, "l"},          // fills the largest buffer
        {64504, 1, 4, 0, "\x88"},       // one byte too many
        {65534, 1, 4, 0, "\x88"},       // the longest string
        {64501, 1, 3, 2, "l\b/"},       // fills it once widened; the letter's index passes 32,767
        {64502, 1, 3, 0, "\x88"},       // one byte too many once widened
        {65535, 0, 3, 0, ""},           // the longest search, which must end without a letter
        {0, 16384, 3, -32768, "l\b/"},  // the first count that arrives negative
        {1, 21845, 3, 0, "\x88"},       // 65,536 bytes, which 16 bits would take for 0
        {0, 21846, 3, 0, "\x88"},       // 65,538 bytes, which 16 bits would take for 2
        {0, 32768, 3, 0, "\x88"},       // 65,536 added, which they would take for none
        {0, 65535, 3, 0, "\x88"},
    };
    for (const auto& [others, letters, target, count, each_letter] : cases) {
        SCOPED_TRACE(testing::Message() << others << " + " << letters << " to " << target);
        // A hyphen is no letter on page 2, so the filler passes unchanged and pushes the letters
        // to the end.
        std::string text(others, '-');
        std::string expected = text;
        for (size_t letter = 0; letter < letters; ++letter) {
            text += '\x88';
            expected += each_letter;
        }
        EXPECT_EQ(convert(text, 2, target), Outcome(expected, count));
    }
}

}  // namespace
}  // namespace tests
