#include "directory/Records.h"

namespace scentry {

QString EntryKey::make(QChar letter, qint32 entryId)
{
    return letter + QString::number(entryId);
}

qint32 EntryKey::idOf(QStringView key)
{
    if (key.size() < 2)
        return 0;
    bool ok = false;
    const qint32 id = key.mid(1).toInt(&ok);
    return ok && id > 0 ? id : 0;
}

} // namespace scentry
