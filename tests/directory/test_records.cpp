/*
 * Pins the byte layout of the fixed-width directory records and of the length-prefixed detail
 * record. Expected bytes come from two independent places: hand-written literals, which go through
 * expectGolden, and fixtures assembled by chained calls on Bytes. Both are compared with what
 * RecordLayout or encodeDetailRecord produces, and the bytes are then decoded and compared with
 * the record they came from. Later tests cover negative integers, overlong text, truncated input
 * and the letter-and-number keys of entries.
 */
#include "directory/DetailFile.h"
#include "directory/RecordCodec.h"
#include "support/TestFolder.h"

#include <QtEndian>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

// Fixture bytes written out field by field, as the files hold them.
class Bytes
{
public:
    // The conversion writes the low byte first whatever the host's byte order, so 257 (0x0101)
    // gives 01 01 00 00. Returning the object itself lets the calls be chained in the order of the
    // fields.
    Bytes& int32(qint32 value)
    {
        char raw[4];
        qToLittleEndian(value, raw);
        m_bytes.append(raw, 4);
        return *this;
    }
    Bytes& int16(qint16 value)
    {
        char raw[2];
        qToLittleEndian(value, raw);
        m_bytes.append(raw, 2);
        return *this;
    }
    // The value is taken by copy because the padding is appended to it before it joins the buffer.
    // The width must be at least the size of the text: a longer value is not cut here, and each
    // field after it would sit at the wrong offset.
    Bytes& text(QByteArray value, int width)
    {
        value.append(width - value.size(), ' ');
        m_bytes.append(value);
        return *this;
    }
    // Adds no padding and no length, which suits length-prefixed texts and records that are
    // deliberately broken off.
    Bytes& raw(const QByteArray& value)
    {
        m_bytes.append(value);
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Golden records: each kind as fixed bytes written out by hand from the file format's offsets
// and widths, never from the encoder or the Bytes helper above, so that a mistake shared by those
// two cannot hide. Integers are little-endian; text fields are blank-padded to their width.
QByteArray blanks(int count)
{
    return QByteArray(count, ' ');
}

// Encoding and decoding are each compared with the same fixed bytes instead of with each other. In
// a plain round trip, an offset that is wrong in both directions would cancel out and go
// unnoticed. The record type needs an equality operator for the last check.
template <typename Record> void expectGolden(const Record& record, const QByteArray& golden)
{
    EXPECT_EQ(golden.size(), RecordLayout<Record>::Length);
    EXPECT_EQ(RecordLayout<Record>::encode(record), golden);
    EXPECT_EQ(RecordLayout<Record>::decode(golden), record);
}

// The explicit length of 8 is needed because the literal contains zero bytes, at which a plain C
// string would end. 257 is 0x0101, hence 01 01 00 00. "Hunt What" has 9 characters and is followed
// by 91 blanks; "Jobs by occupation" has 18 and is followed by 82.
TEST(GoldenRecords, categoryRecord)
{
    // 0 category number, 4 entry id, 8 name (100), 108 description (100): 208 bytes.
    const QByteArray golden = QByteArray("\x03\x00\x00\x00"
                                         "\x01\x01\x00\x00",
                                         8) +
                              "Hunt What" + blanks(91) + "Jobs by occupation" + blanks(82);
    expectGolden(CategoryRecord{3, 257, u"Hunt What"_s, u"Jobs by occupation"_s}, golden);
}

// The name shows that text is stored in Windows-1252, one byte for each character: é is E9 and €
// is 80. It therefore takes 11 bytes and 89 blanks, where UTF-8 would need more bytes and shift
// the padding.
TEST(GoldenRecords, entryRecord)
{
    // 0 entry id, 4 kind (16-bit), 6 key (10), 16 parent key (10), 26 name (100): 126 bytes.
    const QByteArray golden = QByteArray("\x0C\x00\x00\x00"
                                         "\x07\x00",
                                         6) +
                              "S12" + blanks(7) + "F3" + blanks(8) + "Caf\xE9 \x80 Jobs" +
                              blanks(89);
    expectGolden(EntryRecord{12, EntryKind::Url, u"S12"_s, u"F3"_s, u"Café € Jobs"_s}, golden);
}

TEST(GoldenRecords, indexRecord)
{
    // 0 position (1234567 = 0x0012D687), 4 reserved: 8 bytes.
    const QByteArray golden("\x87\xD6\x12\x00"
                            "\x00\x00\x00\x00",
                            8);
    expectGolden(IndexRecord{1234567, 0}, golden);
}

TEST(GoldenRecords, searchRecord)
{
    // 0 search number, 4 position (4410 = 0x113A), 8 name (100): 108 bytes.
    const QByteArray golden = QByteArray("\x09\x00\x00\x00"
                                         "\x3A\x11\x00\x00",
                                         8) +
                              "Monster Board" + blanks(87);
    expectGolden(SearchRecord{9, 4410, u"Monster Board"_s}, golden);
}

TEST(GoldenRecords, employerRecord)
{
    // 0 sequence, 4 entry id (9001 = 0x2329), 8 name (100): 108 bytes.
    const QByteArray golden = QByteArray("\x02\x00\x00\x00"
                                         "\x29\x23\x00\x00",
                                         8) +
                              "Banks" + blanks(95);
    expectGolden(EmployerRecord{2, 9001, u"Banks"_s}, golden);
}

// Unlike the padded fields, these texts keep their outer blanks: "Dice " is stored with a length
// of 5 and comes back with its blank. The address is the same text in the record and in the bytes,
// so the record codec itself does not convert it.
TEST(GoldenRecords, detailRecord)
{
    // 0 entry id, 4 reserved (16-bit), 6 name length, name, description length, description,
    // address length, stored address: 12 + 5 + 3 + 15 = 35 bytes.
    const QByteArray golden("\x0E\x00\x00\x00"
                            "\x00\x00"
                            "\x05\x00"
                            "Dice "
                            "\x03\x00"
                            "N/A"
                            "\x0F\x00"
                            "http://dicf.com",
                            35);
    const DetailRecord record{14, 0, u"Dice "_s, u"N/A"_s, u"http://dicf.com"_s};
    EXPECT_EQ(encodeDetailRecord(record), golden);

    // Read back from a file whose first record it is, at position 1.
    const test::TestFolder folder;
    folder.write(u"jobsite.dat"_s, golden);
    DetailFileReader reader(folder.file(u"jobsite.dat"_s));
    ASSERT_TRUE(reader.isOpen());
    const std::optional<DetailRecord> read = reader.readAt(1);
    // Stops the test when nothing was read, because dereferencing an empty optional in the next
    // check would be undefined behaviour.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, record);
}

// Uses the same values as the golden test of this record. If that one passes and this one fails,
// the fault lies in the Bytes helper and not in the codec.
TEST(Records, categoryRecord_matchesTheFileLayout)
{
    const QByteArray expected =
        Bytes().int32(3).int32(257).text("Hunt What", 100).text("Jobs by occupation", 100).bytes();
    const CategoryRecord record{3, 257, u"Hunt What"_s, u"Jobs by occupation"_s};

    EXPECT_EQ(expected.size(), 208);
    EXPECT_EQ(RecordLayout<CategoryRecord>::encode(record), expected);
    EXPECT_EQ(RecordLayout<CategoryRecord>::decode(expected), record);
}

TEST(Records, entryRecord_matchesTheFileLayout)
{
    const QByteArray expected = Bytes()
                                    .int32(12)
                                    .int16(7)
                                    .text("S12", 10)
                                    .text("F3", 10)
                                    .text("Caf\xE9 \x80 Jobs", 100)
                                    .bytes();
    const EntryRecord record{12, EntryKind::Url, u"S12"_s, u"F3"_s, u"Café € Jobs"_s};

    // Checks the fixture itself before it is used as a measure: 4 + 2 + 10 + 10 + 100 = 126.
    EXPECT_EQ(expected.size(), 126);
    EXPECT_EQ(RecordLayout<EntryRecord>::encode(record), expected);
    EXPECT_EQ(RecordLayout<EntryRecord>::decode(expected), record);
}

TEST(Records, indexSearchAndEmployerRecords_matchTheFileLayout)
{
    const QByteArray index = Bytes().int32(1234567).int32(0).bytes();
    EXPECT_EQ(RecordLayout<IndexRecord>::encode({1234567, 0}), index);
    EXPECT_EQ(RecordLayout<IndexRecord>::decode(index).position, 1234567);

    const QByteArray search = Bytes().int32(9).int32(4410).text("Monster Board", 100).bytes();
    const SearchRecord searchRecord{9, 4410, u"Monster Board"_s};
    EXPECT_EQ(search.size(), 108);
    EXPECT_EQ(RecordLayout<SearchRecord>::encode(searchRecord), search);
    EXPECT_EQ(RecordLayout<SearchRecord>::decode(search), searchRecord);

    const QByteArray employer = Bytes().int32(2).int32(9001).text("Banks", 100).bytes();
    const EmployerRecord employerRecord{2, 9001, u"Banks"_s};
    EXPECT_EQ(RecordLayout<EmployerRecord>::encode(employerRecord), employer);
    EXPECT_EQ(RecordLayout<EmployerRecord>::decode(employer), employerRecord);
}

TEST(Records, integersAreSignedLittleEndian)
{
    // The first six bytes are the entry id and the kind. In two's complement -2 is FE FF FF FF and
    // a 16-bit -1 is FF FF; a decoder that read the kind as unsigned would return 65535.
    const QByteArray bytes = RecordLayout<EntryRecord>::encode({-2, -1, {}, {}, {}});
    EXPECT_EQ(bytes.first(6), QByteArray("\xFE\xFF\xFF\xFF\xFF\xFF", 6));
    EXPECT_EQ(RecordLayout<EntryRecord>::decode(bytes).entryId, -2);
    EXPECT_EQ(RecordLayout<EntryRecord>::decode(bytes).kind, -1);
}

TEST(Records, longTextIsCutToItsField_andBlanksAreTrimmedOnReading)
{
    const QString longName = QString(120, u'x');
    const QByteArray bytes = RecordLayout<EntryRecord>::encode({1, 5, u"F1"_s, u"A1"_s, longName});
    // The record keeps its fixed size although the name is 20 characters too long. A record that
    // grew would move the ones after it away from the offsets computed from their numbers.
    EXPECT_EQ(bytes.size(), 126);
    EXPECT_EQ(RecordLayout<EntryRecord>::decode(bytes).name, QString(100, u'x'));

    // Blanks are removed at both ends on reading, so leading blanks in a name do not survive being
    // stored in a padded field.
    const QByteArray padded =
        Bytes().int32(1).int32(1).text("  Treats  ", 100).text("", 100).bytes();
    EXPECT_EQ(RecordLayout<CategoryRecord>::decode(padded).name, u"Treats"_s);
}

TEST(Records, shortOrEmptyBytesReadAsZeros)
{
    // Decoding has no minimum length. Integers that are absent become 0, which for the kind means
    // EntryKind::End, and absent texts become empty.
    const EntryRecord empty = RecordLayout<EntryRecord>::decode({});
    EXPECT_EQ(empty.entryId, 0);
    EXPECT_EQ(empty.kind, EntryKind::End);
    EXPECT_TRUE(empty.key.isEmpty());
    EXPECT_TRUE(empty.name.isEmpty());

    // Eight bytes: the two integers are complete, but only 2 of the key's 10 bytes are there. The
    // decoder has to take those two and not drop the field or read past the end.
    const QByteArray cut = Bytes().int32(5).int16(9).raw("A5").bytes();
    const EntryRecord partial = RecordLayout<EntryRecord>::decode(cut);
    EXPECT_EQ(partial.entryId, 5);
    EXPECT_EQ(partial.kind, EntryKind::Category);
    EXPECT_EQ(partial.key, u"A5"_s);
}

TEST(Records, detailRecord_isLengthPrefixedTexts)
{
    const QByteArray expected = Bytes()
                                    .int32(14)
                                    .int16(0)
                                    .int16(5)
                                    .raw("Dice ")
                                    .int16(3)
                                    .raw("N/A")
                                    .int16(15)
                                    .raw("http://dicf.com")
                                    .bytes();
    const DetailRecord record{14, 0, u"Dice "_s, u"N/A"_s, u"http://dicf.com"_s};
    EXPECT_EQ(encodeDetailRecord(record), expected);
}

TEST(Records, detailRecord_cutsTextsToWhatASixteenBitLengthCarries)
{
    const DetailRecord record{1, 0, {}, QString(40000, u'd'), {}};
    const QByteArray bytes = encodeDetailRecord(record);
    EXPECT_EQ(bytes.size(), DetailRecord::FixedLength + DetailRecord::MaxTextBytes);
    // Offset 8 holds the description's length: 4 bytes of entry id, 2 reserved and 2 for the
    // length of the empty name come before it. 32767 is the largest signed 16-bit value; an uncut
    // 40000 would read back as -25536.
    EXPECT_EQ(qFromLittleEndian<qint16>(bytes.constData() + 8), 32767);
}

// A key is one letter followed by the decimal id. A missing number, a stray letter or a minus sign
// all give 0, so callers can treat 0 as "no id".
TEST(EntryKeys, makeAndParse)
{
    EXPECT_EQ(EntryKey::make(EntryKey::Site, 12), u"S12"_s);
    EXPECT_EQ(EntryKey::make(EntryKey::Category, 1), u"A1"_s);
    EXPECT_EQ(EntryKey::idOf(u"F13"), 13);
    EXPECT_EQ(EntryKey::idOf(u"F"), 0);
    EXPECT_EQ(EntryKey::idOf(u"Fx1"), 0);
    EXPECT_EQ(EntryKey::idOf(u"S-4"), 0);
}

} // namespace
} // namespace scentry
