#include "online/TransferTexts.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The C locale leaves the groups out; a program that shows its counts in English groups them.
QLocale groupingLocale()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return {QLocale::English, QLocale::UnitedStates};
    return system;
}

} // namespace

QString transferredText(qint64 bytes)
{
    if (bytes == 0)
        return u"Transfered: "_s;
    QLocale locale = groupingLocale();
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return u"Transfered: "_s + locale.toString(bytes);
}

QString announcedSizeText(qint64 size)
{
    return u"Downloading Data file: ("_s + QString::number(size) + u')';
}

} // namespace scentry
