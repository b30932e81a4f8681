// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "texttables.h"

namespace Orvane
{

// Keeps one copy of each distinct text in two growing buffers, one per encoding; a hash beside
// each buffer maps a text already stored to its first reference, so repeats add nothing.
TextRef TextTables::text(const char *text)
{
    if (!text)
        return 0;
    const QByteArray key(text);
    const auto it = m_refs.constFind(key);
    if (it != m_refs.constEnd())
        return *it;
    // One past the offset, keeping 0 for null: "kelvin" stored first gets 1, the next text 8.
    const TextRef ref = TextRef(m_texts.size() + 1);
    m_texts.append(key).append('\0');
    m_refs.insert(key, ref);
    return ref;
}

StoredText TextTables::sourceText(QStringView text)
{
    if (text.isNull())
        return {};
    const QString key = text.toString();
    const auto it = m_sourceRefs.constFind(key);
    if (it != m_sourceRefs.constEnd())
        return *it;
    const StoredText stored{quint32(m_sourceTexts.size()), quint32(key.size())};
    m_sourceTexts.append(key);
    m_sourceRefs.insert(key, stored);
    return stored;
}

} // namespace Orvane
