#include "directory/StoredAddress.h"
#include "platform/Cp1252.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

struct AddressCase
{
    QString address;
    QString stored;
};

void PrintTo(const AddressCase& c, std::ostream* os)
{
    *os << '"' << c.address.toStdString() << "\" stored as \"" << c.stored.toStdString() << '"';
}

class StoredAddressTest : public testing::TestWithParam<AddressCase>
{};

TEST_P(StoredAddressTest, middleCharacterIsLoweredByOne_andRaisedBackOnReading)
{
    const AddressCase& c = GetParam();
    EXPECT_EQ(StoredAddress::encode(c.address), c.stored);
    EXPECT_EQ(StoredAddress::decode(c.stored), c.address.trimmed());
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, StoredAddressTest,
    testing::Values(
        // length 15, middle position 7 ('/') becomes '.'
        AddressCase{u"http://dice.com"_s, u"http:/.dice.com"_s},
        // length 4, position 2
        AddressCase{u"news"_s, u"ndws"_s},
        // length 2, position 1
        AddressCase{u"ab"_s, u"`b"_s},
        // one character: no middle position, stored unchanged
        AddressCase{u"x"_s, u"x"_s}, AddressCase{QString(), QString()},
        // outer blanks are trimmed first
        AddressCase{u"  mailto:jobs@example.org  "_s, u"mailto:jobr@example.org"_s},
        // the shift wraps within the 8-bit code
        AddressCase{u"a"_s + QChar(0) + u"cd"_s, u"a\u00FFcd"_s},
        // Windows-1252 characters shift by their code in that code page
        AddressCase{u"a\u20ACcd"_s, u"a\u007Fcd"_s}),
    [](const testing::TestParamInfo<AddressCase>& info) { return std::to_string(info.index); });

TEST(StoredAddress, everyByteSurvivesTheRoundTrip)
{
    for (int code = 0; code < 256; ++code) {
        QString address = u"http://x?.org"_s;
        const char byte = static_cast<char>(code);
        address[5] = fromCp1252(QByteArrayView(&byte, 1))[0]; // the middle of 13 characters
        EXPECT_EQ(StoredAddress::decode(StoredAddress::encode(address)), address) << code;
    }
}

} // namespace
} // namespace scentry
