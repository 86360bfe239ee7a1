// Feeds arbitrary bytes to the update file's reader, as if they had come
// with a good signature. A file that reads must name a version above 0, a
// positive size within the limit, a 32-byte digest, an installer path that
// stays on the service host and a plain installer file name.

#include "net/http/MServiceEndpoints.h"
#include "net/update/MUpdateFile.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_update_file: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 8192)
        return 0;
    MUpdateFile file;
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    if (!file.read(bytes))
        return 0;
    if (file.version.isZero())
        fail("a version of 0");
    if (file.size <= 0 || file.size > MUpdateFile::kMaxInstallerSize)
        fail("a size out of range");
    if (file.sha256.size() != 32)
        fail("a digest that is not 32 bytes");
    const QString name = file.installerFileName();
    if (name.isEmpty() || name.contains('/') || name.contains('\\') || name.startsWith('.'))
        fail("an unsafe installer name");
    MServiceEndpoint host{QStringLiteral("download.worksheets.example.org"), -1};
    const QUrl url = file.installerUrl(host);
    if (url.isEmpty() || url.host() != host.host || !url.userInfo().isEmpty() ||
        url.scheme() != QLatin1String("https") || url.path().contains(QLatin1String("..")))
        fail("an installer address off the service host");
    return 0;
}
