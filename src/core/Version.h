#pragma once

#include <QString>

namespace scentry {

// A program version: major, minor and revision.
struct ProgramVersion
{
    int major = 0;
    int minor = 0;
    int revision = 0;

    // The three numbers joined by full stops: "2.0.13".
    QString text() const;

    // clang-tidy reads the 0 a defaulted comparison compares with as a null pointer.
    auto operator<=>(const ProgramVersion&) const = default; // NOLINT(modernize-use-nullptr)
};

// The version of the running program.
ProgramVersion programVersion();

} // namespace scentry
