// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TYPEDNAME_H
#define ORVANE_TYPEDNAME_H

#include <QStringView>

#include <cstddef>

namespace Orvane
{

// A typed unit name with its hash computed once: a lookup hashes the
// caller's text once for every index table it asks, and the tables keep each
// name's hash, so that slots of other names are mostly passed over on the
// hash alone. The tables are filled once from the catalogue and lookups never
// insert, so a fixed hash, without a seed, cannot be used to slow them down.
class TypedName
{
public:
    explicit TypedName(QStringView text)
        : m_text(text)
        , m_hash(hashOf(text))
    {
    }

    QStringView text() const { return m_text; }
    size_t hash() const { return m_hash; }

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
