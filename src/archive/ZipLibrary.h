#pragma once

#include "platform/SharedLibrary.h"

#include <QString>

#include <zip.h>

namespace scentry {

// libzip's own functions, each named as libzip names it without its "zip_" prefix.
struct ZipFunctions
{
    decltype(&::zip_open) open = nullptr;
    decltype(&::zip_close) close = nullptr;
    decltype(&::zip_discard) discard = nullptr;
    decltype(&::zip_get_num_entries) getNumEntries = nullptr;
    decltype(&::zip_stat_init) statInit = nullptr;
    decltype(&::zip_stat_index) statIndex = nullptr;
    decltype(&::zip_file_get_external_attributes) fileGetExternalAttributes = nullptr;
    decltype(&::zip_fopen_index) fopenIndex = nullptr;
    decltype(&::zip_fread) fread = nullptr;
    decltype(&::zip_fclose) fclose = nullptr;
    decltype(&::zip_get_error) getError = nullptr;
    decltype(&::zip_error_code_zip) errorCodeZip = nullptr;
    decltype(&::zip_source_buffer) sourceBuffer = nullptr;
    decltype(&::zip_source_free) sourceFree = nullptr;
    decltype(&::zip_file_add) fileAdd = nullptr;
};

// libzip, opened when an archive is first read or written instead of linked: linked, it and the
// cryptography library it needs in turn were loaded and bound at every start of the program,
// milliseconds before the main window could show, for archives only the first run and the
// updates open. Its functions are set only while it is loaded.
class ZipLibrary : public LibraryFunctions<ZipFunctions>
{
public:
    // The name its Debian package installs it under, with its interface's version.
    static constexpr const char* FileName = "libzip.so.4";

    explicit ZipLibrary(const char* fileName = FileName);

private:
    bool resolveAll();
};

} // namespace scentry
