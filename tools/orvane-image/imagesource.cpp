// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "imagesource.h"

#include <algorithm>

namespace ImageSource
{

QByteArray number(quint64 n)
{
    return QByteArray::number(n);
}

// Octal escapes take exactly three digits, so a following character never joins them.
QByteArray cString(QByteArrayView text)
{
    QByteArray result = "\"";
    for (const char byte : text) {
        // Without the unsigned copy, a byte such as 0xC3 would be negative where char is signed,
        // and its escape would be wrong. As 195 it gives \303.
        const unsigned char c = byte;
        // The question mark is escaped too, as \077, since two of them in a row could start a
        // trigraph.
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?')
            result += char(c);
        else
            result += QByteArray::number(c, 8).rightJustified(3, '0').prepend('\\');
    }
    return result + '"';
}

QByteArray utf16String(const QString &text)
{
    QByteArray result = "u\"";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Octal reaches only \777, which is 0x1ff, so U+00E9 becomes \351. A hexadecimal escape
        // has no fixed length and would swallow a following digit, so larger units get a literal
        // of their own: U+20AC closes the string, writes u"\x20ac" and opens the next one.
        if (u >= 0x20 && u < 0x7f && u != '"' && u != '\\' && u != '?')
            result += char(u);
        else if (u < 0x200)
            result += QByteArray::number(u, 8).rightJustified(3, '0').prepend('\\');
        else
            result += R"(" u"\x)" + QByteArray::number(u, 16) + R"(" u")";
    }
    return result + '"';
}

QByteArray utf16Array(const QByteArray &name, QStringView text)
{
    QByteArray result = "const char16_t " + name + "[] =";
    // A cut after 64 units may split a surrogate pair. The array stays the same, because
    // utf16String() escapes each half by itself and the compiler joins adjacent literals.
    for (qsizetype i = 0; i < text.size(); i += 64)
        result += "\n    " + utf16String(text.sliced(i, std::min<qsizetype>(64, text.size() - i)).toString());
    // The loop writes nothing for an empty text, and the declaration would lack its initializer.
    if (text.isEmpty())
        result += " u\"\"";
    return result + ";\n\n";
}

QByteArray nameTable(const QByteArray &name, const Orvane::NameIndex::TableData &table)
{
    QByteArray result = "const NameIndex::Entry " + name + "Entries[] = {\n";
    for (size_t i = 0; i < table.entryCount; ++i) {
        const Orvane::NameIndex::Entry &entry = table.entries[i];
        result += "    {0x" + QByteArray::number(quint64(entry.hash), 16) + "u, " + number(entry.unit) + ", "
            + number(entry.offset) + ", " + number(entry.size) + "},\n";
    }
    result += "};\n\nconst quint32 " + name + "Slots[] = {";
    for (size_t i = 0; i < table.slotCount; ++i)
        result += (i % 16 == 0 ? "\n    " : " ") + number(table.slotPositions[i]) + ',';
    return result + "\n};\n\n";
}

QByteArray tableData(const QByteArray &name, const Orvane::NameIndex::TableData &table)
{
    // The braces initialize by position, so this order has to follow the members of TableData.
    return '{' + name + "Entries, " + number(table.entryCount) + ", " + name + "Slots, " + number(table.slotCount)
        + '}';
}

} // namespace ImageSource
