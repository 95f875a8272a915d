#include "FetchCommand.h"
#include "ToolStatus.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace {

// Where the maintainers' commands live: beside this program in a build, in libexec once
// installed.
std::filesystem::path commandsProgram()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = error ? std::filesystem::path(".") : self.parent_path();
    std::filesystem::path beside = folder / "scentry-tool-commands";
    if (std::filesystem::exists(beside, error))
        return beside;
    return folder / "../libexec/scentry/scentry-tool-commands";
}

int fetchHere(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = scentry::fetch(arguments, out, err);
    out.flush();
    err.flush();
    return status;
}

} // namespace

// Fetch is answered here by the search code alone, so a search starts without loading the
// archive, signing and network libraries; every other command is the commands program's.
int main(int argc, char* argv[])
{
    if (argc > 1 && std::string_view(argv[1]) == "fetch")
        return fetchHere(argc, argv);
    const std::filesystem::path commands = commandsProgram();
    execv(commands.c_str(), argv);
    std::fprintf(stderr, "scentry-tool: cannot start %s: %s\n", commands.c_str(),
                 std::strerror(errno));
    return scentry::ToolStatus::Failed;
}
