/*
 * Loads libzip and looks up its functions by name, all or nothing: if one is missing, the
 * constructor gives the library up, so callers ask isLoaded() before calling through the pointers.
 */
#include "archive/ZipLibrary.h"

namespace scentry {

ZipLibrary::ZipLibrary(const char* fileName)
    : LibraryFunctions(fileName)
{
    if (!resolveAll())
        giveUp();
}

bool ZipLibrary::resolveAll()
{
    SharedLibrary& l = m_library;
    // The chain stops at the first missing name. A pointer added to ZipFunctions needs an entry
    // here, or it stays null.
    return l.resolve(open, "zip_open") && l.resolve(close, "zip_close") &&
           l.resolve(discard, "zip_discard") && l.resolve(getNumEntries, "zip_get_num_entries") &&
           l.resolve(statInit, "zip_stat_init") && l.resolve(statIndex, "zip_stat_index") &&
           l.resolve(fileGetExternalAttributes, "zip_file_get_external_attributes") &&
           l.resolve(fopenIndex, "zip_fopen_index") && l.resolve(fread, "zip_fread") &&
           l.resolve(fclose, "zip_fclose") && l.resolve(getError, "zip_get_error") &&
           l.resolve(errorCodeZip, "zip_error_code_zip") &&
           l.resolve(sourceBuffer, "zip_source_buffer") &&
           l.resolve(sourceFree, "zip_source_free") && l.resolve(fileAdd, "zip_file_add");
}

} // namespace scentry
