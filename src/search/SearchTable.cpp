#include "search/SearchTable.h"

#include <algorithm>

namespace scentry {

void SearchTable::resize(qint32 searchLimit, qint64 recordsInFile)
{
    const auto capacity =
        static_cast<std::size_t>(std::max<qint64>(0, std::min<qint64>(searchLimit, recordsInFile)));
    searchNames.assign(capacity, QString());
    searchRecords.assign(capacity, 0);
    searchCount = 0;
}

} // namespace scentry
