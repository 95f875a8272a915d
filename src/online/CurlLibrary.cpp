/*
 * Opens libcurl at run time and fills the function pointers its callers use. The constructor loads
 * the file, looks up each name and then runs curl's global set-up. A failure at any of these steps
 * leaves a reason in m_loadError and a null m_library, which is what isLoaded() tests, so callers
 * check that before using a pointer.
 */
#include "online/CurlLibrary.h"

#include <dlfcn.h>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Once per process, as libcurl asks; the library stays loaded from then on.
bool initialiseOnce(decltype(&::curl_global_init) globalInit)
{
    // The static keeps the first result for the whole process, so a set-up that failed once is
    // reported as failed to later instances too, without another try.
    static const CURLcode initialised = globalInit(CURL_GLOBAL_DEFAULT);
    return initialised == CURLE_OK;
}

} // namespace

CurlLibrary::CurlLibrary(const char* fileName)
    : m_fileName(fileName)
{
    // Kept mapped when closed: curl's threads and OpenSSL's state outlive any one session.
    m_library = dlopen(m_fileName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!m_library) {
        // dlerror() describes the latest loader failure and is cleared by reading, so it is read
        // once, before any other dl call.
        m_loadError = QString::fromLocal8Bit(dlerror());
        return;
    }
    decltype(&::curl_global_init) globalInit = nullptr;
    if (!resolveAll() || !resolve(globalInit, "curl_global_init"))
        return;
    if (!initialiseOnce(globalInit)) {
        m_loadError = u"%1 could not be initialised"_s.arg(QLatin1StringView(m_fileName));
        unload();
    }
}

CurlLibrary::~CurlLibrary()
{
    unload();
}

template <typename Function> bool CurlLibrary::resolve(Function& function, const char* name)
{
    function = reinterpret_cast<Function>(dlsym(m_library, name));
    if (function)
        return true;
    m_loadError = u"%1 has no %2"_s.arg(QLatin1StringView(m_fileName), QLatin1StringView(name));
    unload();
    return false;
}

bool CurlLibrary::resolveAll()
{
    // The && chain stops at the first missing name. That matters because resolve() has then closed
    // the library, and a further dlsym would run on a null handle.
    return resolve(easyInit, "curl_easy_init") && resolve(easyCleanup, "curl_easy_cleanup") &&
           resolve(easySetopt, "curl_easy_setopt") && resolve(easyGetinfo, "curl_easy_getinfo") &&
           resolve(easyEscape, "curl_easy_escape") && resolve(easyStrerror, "curl_easy_strerror") &&
           resolve(free, "curl_free") && resolve(multiInit, "curl_multi_init") &&
           resolve(multiCleanup, "curl_multi_cleanup") &&
           resolve(multiAddHandle, "curl_multi_add_handle") &&
           resolve(multiRemoveHandle, "curl_multi_remove_handle") &&
           resolve(multiPerform, "curl_multi_perform") && resolve(multiPoll, "curl_multi_poll") &&
           resolve(multiInfoRead, "curl_multi_info_read") &&
           resolve(multiWakeup, "curl_multi_wakeup");
}

void CurlLibrary::unload()
{
    if (m_library)
        dlclose(m_library);
    // Nulling the handle lets the destructor call this again after a failed constructor without
    // closing twice.
    m_library = nullptr;
}

} // namespace scentry
