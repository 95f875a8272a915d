#pragma once

#include <QObject>
#include <QString>

namespace scentry {

// The "open" verb of the desktop shell: hands an address or a file to the program the user
// chose for it. The result follows the shell's convention: below 32 means it failed at once.
// Whether the chosen program could open it is known only later: a failure then is announced.
class Shell : public QObject
{
    Q_OBJECT

public:
    static constexpr int FirstSuccess = 32;

    using QObject::QObject;

    virtual int open(const QString& address) = 0;

    static bool succeeded(int result) { return result >= FirstSuccess; }

Q_SIGNALS:
    // No program could open the address (announced after open() returned).
    void openFailed(const QString& address);
};

} // namespace scentry
