// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TEXTTABLES_H
#define ORVANE_TEXTTABLES_H

#include "core/unitsource.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

namespace Orvane
{

// The tables that stored rows refer to their texts in: UTF-8 texts, each
// once and ended by a null, and UTF-16 source texts, each once.
class TextTables
{
public:
    TextRef text(const char *text);
    StoredMessage message(const MessageText &m) { return {text(m.context), text(m.text), text(m.plural)}; }
    // Empty for a null view.
    StoredText sourceText(QStringView text);

    // Valid until the next text is added.
    const char *texts() const { return m_texts.constData(); }
    const char16_t *sourceTexts() const { return reinterpret_cast<const char16_t *>(m_sourceTexts.utf16()); }
    QByteArrayView textBytes() const { return m_texts; }
    QStringView sourceTextUnits() const { return m_sourceTexts; }

private:
    QByteArray m_texts;
    QString m_sourceTexts;
    QHash<QByteArray, TextRef> m_refs;
    QHash<QString, StoredText> m_sourceRefs;
};

} // namespace Orvane

#endif
