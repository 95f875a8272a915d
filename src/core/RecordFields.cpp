#include "core/RecordFields.h"

#include <cstring>

namespace scentry {

namespace {

bool isPadding(char c)
{
    return c == ' ' || c == '\0';
}

} // namespace

QByteArray fixedTextField(QStringView text, int width)
{
    QByteArray bytes = toCp1252(text).left(width);
    bytes.append(width - bytes.size(), ' ');
    return bytes;
}

QByteArrayView fixedFieldBytes(QByteArrayView field)
{
    qsizetype begin = 0;
    qsizetype end = field.size();
    while (begin < end && isPadding(field[begin]))
        ++begin;
    while (end > begin && isPadding(field[end - 1]))
        --end;
    return field.sliced(begin, end - begin);
}

QString fixedFieldText(QByteArrayView field)
{
    return fromCp1252(fixedFieldBytes(field));
}

QByteArray StreamRecordReader::take(qint64 count)
{
    QByteArray taken(count, '\0');
    if (m_offset < m_bytes.size())
        std::memcpy(taken.data(), m_bytes.data() + m_offset,
                    static_cast<std::size_t>(std::min(count, m_bytes.size() - m_offset)));
    m_offset += count;
    return taken;
}

StreamRecordReader& StreamRecordReader::int32(qint32& value)
{
    if (m_valid)
        value = qFromLittleEndian<qint32>(take(4).constData());
    return *this;
}

StreamRecordReader& StreamRecordReader::int16(qint16& value)
{
    if (m_valid)
        value = qFromLittleEndian<qint16>(take(2).constData());
    return *this;
}

StreamRecordReader& StreamRecordReader::prefixedText(QString& value)
{
    qint16 length = 0;
    int16(length);
    if (length < 0)
        m_valid = false;
    if (m_valid)
        value = fromCp1252(take(length));
    return *this;
}

} // namespace scentry
