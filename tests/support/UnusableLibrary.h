#pragma once

namespace scentry::test {

// A library that must not be used in place of the one asked for, and the words its refusal
// must hold.
struct UnusableLibrary
{
    const char* fileName;
    const char* said;
};

} // namespace scentry::test
