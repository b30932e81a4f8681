#ifndef ORVANE_TYPEDNAME_H
#define ORVANE_TYPEDNAME_H

#include <QStringView>

#include <cstddef>

namespace Orvane
{

// A typed unit name as the lookup indexes hold it: a view of a key of a
// category's matchMap, whose text lives as long as the category, with its hash
// computed once. A lookup hashes the caller's text once for every index it
// asks, and slots of other names are mostly passed over on the hash alone.
class TypedName
{
public:
    explicit TypedName(QStringView text)
        : m_text(text)
        , m_hash(hashOf(text))
    {
    }

    // A name whose hash was computed before, as the registry image holds it.
    constexpr TypedName(QStringView text, size_t hash)
        : m_text(text)
        , m_hash(hash)
    {
    }

    QStringView text() const { return m_text; }
    size_t hash() const { return m_hash; }

    friend bool operator==(const TypedName &a, const TypedName &b)
    {
        return a.m_hash == b.m_hash && a.m_text == b.m_text;
    }
    // The index is filled once from the catalogue and lookups never insert,
    // so a fixed hash, without QHash's seed, cannot be used to slow it down.
    friend size_t qHash(const TypedName &name, size_t) { return name.m_hash; }

private:
    // FNV-1a over the UTF-16 code units, then mixed so that the low bits,
    // which pick the bucket, depend on every unit.
    static size_t hashOf(QStringView text)
    {
        quint64 h = 14695981039346656037ULL;
        for (const QChar c : text) {
            h ^= c.unicode();
            h *= 1099511628211ULL;
        }
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return size_t(h);
    }

    QStringView m_text;
    size_t m_hash;
};

} // namespace Orvane

#endif
