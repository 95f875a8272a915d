#pragma once

#include <QString>

namespace scentry {

// A C library opened while the program runs, when it is first needed, rather than linked: a
// linked library, and every library it needs in turn, is loaded and bound at each start of the
// program, before the main window can show. The library stays mapped once opened, so what it
// set up for itself (threads, global state) outlives the object.
class SharedLibrary
{
public:
    explicit SharedLibrary(const char* fileName);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool isLoaded() const { return m_handle != nullptr; }
    // Why the library cannot be used, in the dynamic loader's words or naming what it lacks.
    const QString& loadError() const { return m_loadError; }

    // Points `function` at the library's function of that name. A library without it is not
    // used at all: it is closed, with the reason.
    template <typename Function> bool resolve(Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(symbol(name));
        return function != nullptr;
    }

    // Gives the library up, with the reason, as when it lacks a function.
    void refuse(const QString& reason);

private:
    void* symbol(const char* name);

    const char* m_fileName;
    void* m_handle = nullptr;
    QString m_loadError;
};

// A library's functions, a struct of pointers (Functions) filled from the library opened at
// run time: set only while the library is loaded, all null once it is given up, so no pointer
// into a closed library is left behind.
template <typename Functions> class LibraryFunctions : public Functions
{
public:
    bool isLoaded() const { return m_library.isLoaded(); }
    // Why the library cannot be used, in the dynamic loader's words.
    const QString& loadError() const { return m_library.loadError(); }

protected:
    explicit LibraryFunctions(const char* fileName)
        : m_library(fileName)
    {}

    // Gives the library up (with the reason, when one is given) and forgets its functions.
    void giveUp(const QString& reason = {})
    {
        if (!reason.isEmpty())
            m_library.refuse(reason);
        static_cast<Functions&>(*this) = Functions{};
    }

    SharedLibrary m_library;
};

} // namespace scentry
