/*
 * Looks up libcurl's functions by name at run time, then runs its global set-up, and gives the
 * library up when either step fails.
 */
#include "online/CurlLibrary.h"

#include <dlfcn.h>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Once per process, as libcurl asks; the library stays loaded from then on.
bool initialiseOnce(decltype(&::curl_global_init) globalInit)
{
    // The first call's result stands for the whole process: later calls ignore their argument, and
    // a failed set-up is not tried again.
    static const CURLcode initialised = globalInit(CURL_GLOBAL_DEFAULT);
    return initialised == CURLE_OK;
}

} // namespace

CurlLibrary::CurlLibrary(const char* fileName)
    : LibraryFunctions(fileName)
{
    decltype(&::curl_global_init) globalInit = nullptr;
    // The order matters: globalInit is still null until the last lookup succeeds, so the set-up
    // may be called only after this test.
    if (!resolveAll() || !m_library.resolve(globalInit, "curl_global_init"))
        giveUp();
    else if (!initialiseOnce(globalInit))
        giveUp(u"%1 could not be initialised"_s.arg(QLatin1StringView(fileName)));
}

bool CurlLibrary::resolveAll()
{
    SharedLibrary& l = m_library;
    // Stops at the first name not found, so a libcurl lacking only curl_multi_wakeup fails as a
    // whole.
    return l.resolve(easyInit, "curl_easy_init") && l.resolve(easyCleanup, "curl_easy_cleanup") &&
           l.resolve(easySetopt, "curl_easy_setopt") &&
           l.resolve(easyGetinfo, "curl_easy_getinfo") &&
           l.resolve(easyEscape, "curl_easy_escape") &&
           l.resolve(easyStrerror, "curl_easy_strerror") && l.resolve(free, "curl_free") &&
           l.resolve(multiInit, "curl_multi_init") &&
           l.resolve(multiCleanup, "curl_multi_cleanup") &&
           l.resolve(multiAddHandle, "curl_multi_add_handle") &&
           l.resolve(multiRemoveHandle, "curl_multi_remove_handle") &&
           l.resolve(multiPerform, "curl_multi_perform") &&
           l.resolve(multiPoll, "curl_multi_poll") &&
           l.resolve(multiInfoRead, "curl_multi_info_read") &&
           l.resolve(multiWakeup, "curl_multi_wakeup");
}

} // namespace scentry
