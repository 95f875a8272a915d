#include "personal/bookmarkfile/CharsetDecoder.h"

#include <QSysInfo>

#include <cerrno>

namespace scentry {

namespace {

const char* utf16InMemoryOrder()
{
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
}

} // namespace

CharsetDecoder::CharsetDecoder(const QString& charset)
    : m_converter(iconv_open(utf16InMemoryOrder(), charset.toLatin1().constData()))
{}

bool CharsetDecoder::isValid() const
{
    // iconv_open's failure value.
    return m_converter != reinterpret_cast<iconv_t>(-1); // NOLINT(performance-no-int-to-ptr)
}

CharsetDecoder::~CharsetDecoder()
{
    if (isValid())
        iconv_close(m_converter);
}

QString CharsetDecoder::decode(QByteArrayView bytes)
{
    iconv(m_converter, nullptr, nullptr, nullptr, nullptr);
    // A byte gives at most one UTF-16 unit in the character sets browsers write; the loop makes
    // room for any that give more.
    QString text(bytes.size() + 16, Qt::Uninitialized);
    // iconv takes its input through a pointer to non-const, but does not write to it.
    char* in = const_cast<char*>(bytes.data());
    auto inLeft = static_cast<std::size_t>(bytes.size());
    qsizetype written = 0;
    while (true) {
        char* out = reinterpret_cast<char*>(text.data() + written);
        std::size_t outLeft = static_cast<std::size_t>(text.size() - written) * 2;
        const std::size_t result = iconv(m_converter, &in, &inLeft, &out, &outLeft);
        written = text.size() - static_cast<qsizetype>(outLeft / 2);
        if (result != static_cast<std::size_t>(-1)) {
            // Ends a shift sequence the text left open.
            out = reinterpret_cast<char*>(text.data() + written);
            iconv(m_converter, nullptr, nullptr, &out, &outLeft);
            written = text.size() - static_cast<qsizetype>(outLeft / 2);
            break;
        }
        if (errno == E2BIG) {
            text.resize(text.size() * 2);
            continue;
        }
        // EILSEQ or EINVAL: a byte that starts no character here, or a character cut off by the
        // end of the text.
        if (written == text.size())
            text.resize(text.size() * 2);
        text[written++] = QChar(char16_t(0xDC00 + static_cast<unsigned char>(*in)));
        ++in;
        --inLeft;
        iconv(m_converter, nullptr, nullptr, nullptr, nullptr);
    }
    text.truncate(written);
    return text;
}

} // namespace scentry
