#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace scentry {

struct HotDogExportResult
{
    int exported = 0;
    int folders = 0;
    QString error; // empty when the file was written

    bool succeeded() const { return error.isEmpty(); }
    // "Exported 12 bookmarks from 3 Hot Dogs folders."
    QString summary() const;
};

// Writes every Hot Dog into one bookmark file that browsers import (the Netscape bookmark file
// format, UTF-8): one folder per store folder in alphabetical order, empty ones too, each
// bookmark with its stored name, its address and its comments as description. The file is
// replaced whole through a temporary file and a rename. The store is only read.
class HotDogExport
{
public:
    static constexpr QStringView Heading = u"Hot Dogs";

    // Told how many bookmarks are done, of how many. Called on the thread the export runs on.
    using Progress = std::function<void(int done, int total)>;

    explicit HotDogExport(QString storeRoot);

    HotDogExportResult run(const QString& exportPath, const Progress& progress = {}) const;

private:
    QString m_root;
};

} // namespace scentry
