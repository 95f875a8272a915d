#pragma once

#include "platform/SharedLibrary.h"

#include <QString>

#include <curl/curl.h>

namespace scentry {

// libcurl's own functions, each named as curl names it without its "curl_" prefix.
struct CurlFunctions
{
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_escape) easyEscape = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_free) free = nullptr;
    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) multiPerform = nullptr;
    decltype(&::curl_multi_poll) multiPoll = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&::curl_multi_wakeup) multiWakeup = nullptr;
};

// libcurl, opened when a transfer is first set up instead of linked: linked, it and the score of
// libraries it needs in turn were loaded at every start of the program, tens of milliseconds
// before the main window could show, for transfers most sessions never make. Its functions are
// set only while it is loaded.
class CurlLibrary : public LibraryFunctions<CurlFunctions>
{
public:
    // The name its Debian package installs it under, with its interface's version.
    static constexpr const char* FileName = "libcurl.so.4";

    explicit CurlLibrary(const char* fileName = FileName);

private:
    bool resolveAll();
};

} // namespace scentry
