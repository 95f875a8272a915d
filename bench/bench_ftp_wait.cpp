#include "online/FtpClient.h"
#include "support/FtpTestServer.h"
#include "support/TestFolder.h"

#include <QEventLoop>
#include <QFile>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

constexpr int ThrottleBytesPerSecond = 256 * 1024;
constexpr qsizetype FileSize = 512 * 1024;

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Runs the request the client was just asked for to its end, the event loop turning meanwhile as
// the program's own does.
bool finishes(FtpClient& client, bool started)
{
    if (!started)
        return false;
    QEventLoop loop;
    bool succeeded = false;
    QObject::connect(&client, &FtpClient::finished, &loop, [&](bool ok) {
        succeeded = ok;
        loop.quit();
    });
    loop.exec();
    return succeeded;
}

// A download from a slow server: the main thread's event loop goes on meanwhile, and should
// sleep through it rather than poll. Reports the main thread's CPU seconds per wall second.
void BM_FtpDownloadWait(benchmark::State& state)
{
    test::FtpTestServer::Options options;
    options.throttleBytesPerSecond = ThrottleBytesPerSecond;
    const test::FtpTestServer server(options);
    if (!server.failure().isEmpty()) {
        state.SkipWithError(server.failure().toStdString().c_str());
        return;
    }
    server.put(u"scv2/bookmarks/directory.zip"_s, QByteArray(FileSize, 'x'));
    const test::TestFolder local;
    FtpClient client;
    FtpEndpoint endpoint;
    endpoint.host = u"127.0.0.1"_s;
    endpoint.port = server.port();
    endpoint.user = test::FtpTestServer::user();
    endpoint.password = server.password();
    client.setEndpoint(endpoint);
    client.setRemoteFolder(u"scv2/bookmarks/"_s);
    if (!finishes(client, client.connectToServer())) {
        state.SkipWithError(client.lastError().toStdString().c_str());
        return;
    }
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        QFile::remove(local.file(u"directory.zip"_s));
        const double cpuBefore = threadCpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        const bool downloaded = finishes(
            client, client.download(u"directory.zip"_s, local.file(u"directory.zip"_s), FileSize));
        wall +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        cpu += threadCpuSeconds() - cpuBefore;
        if (!downloaded) {
            state.SkipWithError(client.lastError().toStdString().c_str());
            return;
        }
    }
    state.counters["main_cpu_per_wall_s"] = wall > 0 ? cpu / wall : 0;
    state.counters["bytes"] = static_cast<double>(FileSize);
}
BENCHMARK(BM_FtpDownloadWait)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace scentry
