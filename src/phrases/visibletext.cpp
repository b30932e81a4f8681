// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "visibletext.h"

namespace Orvane
{

namespace
{

// The marks, embeddings, overrides and isolates of the bidirectional algorithm.
bool isBidiFormatting(char16_t c)
{
    return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString visibleText(QStringView text)
{
    const QString line = text.toString().simplified();
    QString shown;
    shown.reserve(line.size());
    for (const QChar c : line) {
        const char16_t code = c.unicode();
        const bool control = c.category() == QChar::Other_Control;
        if (control || isBidiFormatting(code))
            shown += (control ? QStringLiteral("\\x") : QStringLiteral("\\u"))
                + QString::number(code, 16).toUpper().rightJustified(control ? 2 : 4, u'0');
        else
            shown += c;
    }
    return shown;
}

} // namespace Orvane
