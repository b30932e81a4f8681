#include "catalogueidentity.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane
{

namespace
{

constexpr qint64 largestCatalogue = 64 * 1024 * 1024;

// FNV-1a over 64-bit words, then the tail bytes: fast enough to run at every
// start under a shipped catalogue (some 40 µs for 250 KB).
quint64 hashBytes(const unsigned char *bytes, size_t size)
{
    constexpr quint64 prime = 0x100000001b3ULL;
    quint64 hash = 0xcbf29ce484222325ULL;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * prime;
    }
    for (; i < size; ++i)
        hash = (hash ^ bytes[i]) * prime;
    return hash;
}

} // namespace

std::optional<CatalogueIdentity> catalogueIdentity(const QString &path, const QList<qint64> &expectedSizes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<CatalogueIdentity> identity;
    struct stat status;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0
        && status.st_size <= largestCatalogue
        && (expectedSizes.isEmpty() || expectedSizes.contains(qint64(status.st_size)))) {
        // Read, not mapped: a file cut short meanwhile must not fault the process.
        const size_t size = size_t(status.st_size);
        QByteArray bytes(qsizetype(size), Qt::Uninitialized);
        size_t got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd, bytes.data() + got, size - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += size_t(n);
        }
        if (got == size)
            identity = CatalogueIdentity{qint64(size), hashBytes(reinterpret_cast<const unsigned char *>(bytes.constData()), size)};
    }
    ::close(fd);
    return identity;
}

} // namespace Orvane
