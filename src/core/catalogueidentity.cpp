// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogueidentity.h"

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

// FNV-1a over 64-bit words in four interleaved lanes, whose multiplications
// overlap, then the tail bytes: cheap enough to run at every start under a
// shipped catalogue. The chunks are read in multiples of 32 bytes, so the
// lanes see the same words however the file is read.
class Hash
{
public:
    void addWords(const unsigned char *bytes, size_t size)
    {
        for (size_t i = 0; i + 32 <= size; i += 32) {
            for (int lane = 0; lane < 4; ++lane) {
                quint64 word;
                std::memcpy(&word, bytes + i + 8 * lane, 8);
                m_lanes[lane] = (m_lanes[lane] ^ word) * prime;
            }
        }
    }
    void addTail(const unsigned char *bytes, size_t size)
    {
        for (size_t i = 0; i < size; ++i)
            m_lanes[0] = (m_lanes[0] ^ bytes[i]) * prime;
    }
    quint64 value() const
    {
        quint64 hash = m_lanes[0];
        for (int lane = 1; lane < 4; ++lane)
            hash = (hash ^ m_lanes[lane]) * prime;
        return hash;
    }

private:
    static constexpr quint64 prime = 0x100000001b3ULL;
    quint64 m_lanes[4] = {0xcbf29ce484222325ULL, 0x84222325cbf29ce4ULL, 0x9ce484222325cbf2ULL, 0x2325cbf29ce48422ULL};
};

// The hash of the rest of the file fd, which has size bytes, or nothing
// when it holds another number of bytes by now.
std::optional<quint64> hashOf(int fd, qint64 size)
{
    // Read, not mapped (a file cut short meanwhile must not fault the
    // process), through a small buffer that costs no page faults.
    alignas(8) unsigned char buffer[16 * 1024];
    size_t held = 0;
    qint64 total = 0;
    Hash hash;
    for (;;) {
        const ssize_t n = ::read(fd, buffer + held, sizeof buffer - held);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        held += size_t(n);
        total += n;
        if (total > size) // grown meanwhile: not the file that was measured
            return std::nullopt;
        const size_t whole = held - held % 32;
        hash.addWords(buffer, whole);
        std::memmove(buffer, buffer + whole, held - whole);
        held -= whole;
    }
    hash.addTail(buffer, held);
    if (total != size)
        return std::nullopt;
    return hash.value();
}

// The open regular file at path and its status, or -1.
int openRegular(const QString &path, struct stat *status)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, status) == 0 && S_ISREG(status->st_mode) && status->st_size > 0
        && status->st_size <= largestCatalogue)
        return fd;
    ::close(fd);
    return -1;
}

} // namespace

std::optional<CatalogueIdentity> catalogueIdentity(const QString &path)
{
    struct stat status;
    const int fd = openRegular(path, &status);
    if (fd < 0)
        return std::nullopt;
    const std::optional<quint64> hash = hashOf(fd, status.st_size);
    ::close(fd);
    if (!hash)
        return std::nullopt;
    return CatalogueIdentity{qint64(status.st_size), qint64(status.st_mtim.tv_sec), *hash};
}

qsizetype matchingCatalogue(const QString &path, const QList<CatalogueIdentity> &identities)
{
    struct stat status;
    const int fd = openRegular(path, &status);
    if (fd < 0)
        return -1;
    qsizetype match = -1;
    bool sameSize = false;
    for (qsizetype i = 0; i < identities.size() && match < 0; ++i) {
        if (identities.at(i).size != status.st_size)
            continue;
        sameSize = true;
        if (identities.at(i).modified == status.st_mtim.tv_sec)
            match = i;
    }
    if (match < 0 && sameSize) {
        if (const std::optional<quint64> hash = hashOf(fd, status.st_size)) {
            for (qsizetype i = 0; i < identities.size() && match < 0; ++i) {
                if (identities.at(i).size == status.st_size && identities.at(i).hash == *hash)
                    match = i;
            }
        }
    }
    ::close(fd);
    return match;
}

} // namespace Orvane
