// Times programs from their start to their window on the X display, and reads their resident
// memory once it is there. Each program runs in turn, so the two share the machine's state:
//
//   bench_startup ROUNDS TITLE PROGRAM ARGS... -- FLOOR_TITLE FLOOR_PROGRAM ARGS...
//
// A program's window counts as shown when a top-level window of its title is mapped.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

// POSIX leaves the declaration of this variable to the program; timeStart passes it on so that the
// measured programs inherit this process's environment, including the display they open on.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The title must equal the window's WM_NAME byte for byte. The first word of the command is the
// path to run, the rest are its arguments.
struct Program
{
    std::string title;
    std::vector<std::string> command;
};

struct Start
{
    double milliseconds = 0;
    double residentMegabytes = 0;
};

// xcb hands out replies and events as malloc memory, so they must go back through free and not
// delete.
struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Owns the X connection. Copying is deleted because two copies would each disconnect the same
// connection.
struct Display
{
    Display()
        : connection(xcb_connect(nullptr, nullptr))
    {}
    ~Display() { xcb_disconnect(connection); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // xcb_connect returns a connection object even when it fails, so the error state has to be
    // asked for and a null test would not do.
    bool usable() const { return xcb_connection_has_error(connection) == 0; }

    xcb_window_t root() const
    {
        return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    }

    void watchTopLevelWindows() const
    {
        // This mask on the root window reports the mapping of its direct children. The flush sends
        // the buffered request at once; main asks for this before the first program starts, so
        // that no early mapping is missed.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root(), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }

    std::string titleOf(xcb_window_t window) const
    {
        // The length is counted in 32-bit units, so 256 allows up to 1024 bytes of title.
        const xcb_get_property_cookie_t cookie = xcb_get_property(
            connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        const ReplyPtr<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection, cookie, nullptr));
        if (!reply)
            return {};
        const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
        // The property's bytes carry no terminating zero, so the string is built from the reported
        // length.
        return {text, static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
    }

    // Waits for a top-level window of the title to be mapped.
    void waitForWindow(const std::string& title) const
    {
        for (;;) {
            // A null event means the connection has failed and no more will come, which ends the
            // wait.
            const ReplyPtr<xcb_generic_event_t> event(xcb_wait_for_event(connection));
            if (!event)
                return;
            // The top bit only marks events sent by another client; masking it off leaves the
            // event type.
            if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY)
                continue;
            const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (titleOf(mapped->window) == title)
                return;
        }
    }

    xcb_connection_t* connection;
};

// The kernel gives VmRSS in kB, so a line with 51200 kB yields 50. The result is 0 when the file
// cannot be read or has no such line.
double residentMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

std::optional<Start> timeStart(const Display& display, const Program& program)
{
    // These pointers borrow the strings in the program's command, which must stay unchanged until
    // the spawn; the list has to end in a null pointer.
    std::vector<char*> argv;
    for (const std::string& word : program.command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    // The clock is read before the spawn, so creating the process counts towards the time.
    const Clock::time_point started = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    display.waitForWindow(program.title);
    Start start;
    start.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    // What the program holds once its start-up work is over, not at the moment of mapping.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    start.residentMegabytes = residentMegabytes(pid);
    // The wait reaps the killed process, so it is gone before the next one is timed.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return start;
}

// Takes a copy to sort and needs at least one value. With an even count it gives the upper of the
// middle two: 10, 20, 30, 40 yields 30.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// TITLE PROGRAM ARGS... -- TITLE PROGRAM ARGS...: the measured program, then its floor.
std::vector<Program> programsIn(int argc, char* argv[])
{
    std::vector<Program> programs(1);
    // Starts after ROUNDS. In "5 A ./a -x -- B ./b", A becomes the first title, ./a and -x its
    // command, and the separator opens the second program.
    for (int i = 2; i < argc; ++i) {
        Program& program = programs.back();
        if (std::strcmp(argv[i], "--") == 0)
            programs.emplace_back();
        else if (program.title.empty())
            program.title = argv[i];
        else
            program.command.emplace_back(argv[i]);
    }
    return programs;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<Program> programs =
        argc > 2 ? programsIn(argc, argv) : std::vector<Program>{};
    if (programs.size() != 2 || programs[0].command.empty() || programs[1].command.empty()) {
        std::fprintf(stderr, "usage: bench_startup ROUNDS TITLE PROGRAM ARGS... -- FLOOR_TITLE "
                             "FLOOR_PROGRAM ARGS...\n");
        return 2;
    }
    // Text that is no number reads as 0 and is raised to 1, which also keeps the medians from
    // running on empty lists.
    const int rounds = std::max(1, std::atoi(argv[1]));
    const Display display;
    if (!display.usable()) {
        std::fprintf(stderr, "bench_startup: no X display\n");
        return 1;
    }
    display.watchTopLevelWindows();
    std::vector<std::vector<double>> times(2);
    std::vector<std::vector<double>> memory(2);
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const std::optional<Start> start = timeStart(display, programs[p]);
            if (!start) {
                std::fprintf(stderr, "bench_startup: cannot start %s\n",
                             programs[p].command.front().c_str());
                return 1;
            }
            times[p].push_back(start->milliseconds);
            memory[p].push_back(start->residentMegabytes);
        }
    }
    for (std::size_t p = 0; p < programs.size(); ++p)
        std::printf("%-40s window in %7.1f ms (median of %d), resident %6.1f MB\n",
                    programs[p].command.front().c_str(), median(times[p]), rounds,
                    median(memory[p]));
    std::printf("start-up: %.2f x its floor (%s)\n", median(times[0]) / median(times[1]),
                programs[1].command.front().c_str());
    return 0;
}
