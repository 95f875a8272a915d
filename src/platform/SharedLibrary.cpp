/*
 * Opens a library with dlopen and looks its functions up by name. One missing function closes the
 * library, after which further lookups return null and the first error text stays.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

using namespace Qt::StringLiterals;

namespace scentry {

// RTLD_NOW makes unresolved symbols fail here, not at a later call.
SharedLibrary::SharedLibrary(const char* fileName)
    : m_fileName(fileName)
    , m_handle(dlopen(fileName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE))
{
    if (!m_handle)
        m_loadError = QString::fromLocal8Bit(dlerror());
}

SharedLibrary::~SharedLibrary()
{
    if (m_handle)
        dlclose(m_handle);
}

void* SharedLibrary::symbol(const char* name)
{
    if (!m_handle)
        return nullptr;
    void* found = dlsym(m_handle, name);
    if (!found)
        refuse(u"%1 has no %2"_s.arg(QLatin1StringView(m_fileName), QLatin1StringView(name)));
    return found;
}

void SharedLibrary::refuse(const QString& reason)
{
    if (m_handle)
        dlclose(m_handle);
    m_handle = nullptr;
    if (m_loadError.isEmpty())
        m_loadError = reason;
}

} // namespace scentry
