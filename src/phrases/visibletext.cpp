// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "visibletext.h"

#include <QList>

namespace Orvane
{

namespace
{

// The marks, embeddings, overrides and isolates of the bidirectional algorithm.
bool isBidiFormatting(char32_t c)
{
    return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

// Characters that show nothing: the zero-width space, the word joiner and the
// invisible operators, the byte order mark, and the tag characters, which can
// spell a hidden text of their own.
bool isInvisibleFormatting(char32_t c)
{
    return c == 0x200b || (c >= 0x2060 && c <= 0x2064) || c == 0xfeff || (c >= 0xe0000 && c <= 0xe007f);
}

} // namespace

QString visibleText(QStringView text)
{
    const QString line = text.toString().simplified();
    QString shown;
    shown.reserve(line.size());
    for (const char32_t code : line.toUcs4()) {
        const bool control = QChar::category(code) == QChar::Other_Control;
        if (control)
            shown += QStringLiteral("\\x") + QString::number(code, 16).toUpper().rightJustified(2, u'0');
        else if ((isBidiFormatting(code) || isInvisibleFormatting(code)) && code <= 0xffff)
            shown += QStringLiteral("\\u") + QString::number(code, 16).toUpper().rightJustified(4, u'0');
        else if (isInvisibleFormatting(code))
            shown += QStringLiteral("\\U") + QString::number(code, 16).toUpper().rightJustified(8, u'0');
        else
            shown += QString::fromUcs4(&code, 1);
    }
    return shown;
}

} // namespace Orvane
