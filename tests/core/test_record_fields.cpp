#include "core/RecordFields.h"

#include <gmock/gmock.h>

#include <string>

namespace scentry {
namespace {

// A field of the given width: the text at `at`, blanks or NULs around it.
std::string field(const std::string& text, std::size_t width, std::size_t at = 0,
                  char padding = ' ')
{
    std::string bytes(width, padding);
    bytes.replace(at, text.size(), text);
    return bytes;
}

TEST(RecordFields, fixedFieldBytesDropsOuterBlanksAndNulsWhereverTheTextEnds)
{
    // The text ends on both sides of every sixteen-byte step the padding is looked at in.
    for (const std::size_t width : {1U, 10U, 15U, 16U, 17U, 31U, 32U, 33U, 100U}) {
        for (std::size_t length = 1; length <= width; ++length) {
            for (const char padding : {' ', '\0'}) {
                const std::string text = "x" + std::string(length - 1, 'y');
                const std::string bytes = field(text, width, 0, padding);
                EXPECT_EQ(std::string(fixedFieldBytes(QByteArrayView(bytes)).toByteArray()), text)
                    << "width " << width << ", text of " << length;
            }
        }
    }
}

TEST(RecordFields, fixedFieldBytesKeepsInnerBlanksAndHighBytes)
{
    const struct
    {
        std::string bytes;
        std::string text;
    } cases[] = {
        {field("Sales  Jobs", 100), "Sales  Jobs"},
        {field("Caf\xE9", 100, 40), "Caf\xE9"},
        {field("\xA0tab\t", 20, 3), "\xA0tab\t"},
        {std::string("a b") + std::string(30, '\0') + std::string(30, ' '), "a b"},
        {std::string(20, ' ') + "tail", "tail"},
        {std::string(100, ' '), ""},
        {std::string(100, '\0'), ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(fixedFieldBytes(QByteArrayView(c.bytes)).toByteArray()), c.text)
            << c.text;
}

} // namespace
} // namespace scentry
