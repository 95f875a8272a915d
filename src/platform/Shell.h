#pragma once

#include <QString>

namespace scentry {

// The "open" verb of the desktop shell: hands an address or a file to the program the user
// chose for it. The result follows the shell's convention: below 32 means it failed.
class Shell
{
public:
    static constexpr int FirstSuccess = 32;

    virtual ~Shell() = default;
    virtual int open(const QString& address) = 0;

    static bool succeeded(int result) { return result >= FirstSuccess; }
};

} // namespace scentry
