// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "translatablemessage.h"

#include "numbertext.h"
#include "translationdomain.h"

#include <atomic>

namespace Orvane
{

namespace
{

// The recorder that created() reports to, or null when none is listening. There is one slot, so
// recorders do not nest. The release stores pair with the acquire load in created(), so a thread
// that sees the pointer also sees the recorder's domain.
std::atomic<MessageRecorder *> activeRecorder = nullptr;

// Pads as QString::arg does: a positive width aligns right, a negative one left.
QString padded(const QString &text, int fieldWidth, QChar fillChar)
{
    const qsizetype width = qAbs(qsizetype(fieldWidth)); // -INT_MIN does not fit an int
    if (text.size() >= width)
        return text;
    // Only text shorter than the width gets here, so fieldWidth is never 0 below: "42" becomes "
    // 42" at width 5 and "42   " at width -5.
    const QString fill(width - text.size(), fillChar);
    return fieldWidth > 0 ? fill + text : text + fill;
}

// Fills %1, %2, ... in one pass, so that an argument holding a "%" sequence
// is never substituted again. Placeholders without an argument stay as they are.
QString fillPlaceholders(const QString &text, const QList<QString> &arguments)
{
    if (arguments.isEmpty())
        return text;
    QString result;
    result.reserve(text.size() + 16);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('%') || i + 1 >= size || !text.at(i + 1).isDigit()) {
            result.append(c);
            continue;
        }
        int number = text.at(i + 1).digitValue();
        qsizetype length = 1;
        // A second digit belongs to the number only if that many arguments exist: with three
        // arguments "%12" is the first argument followed by "2", with twelve it is the twelfth
        // argument.
        if (i + 2 < size && text.at(i + 2).isDigit()) {
            const int twoDigits = number * 10 + text.at(i + 2).digitValue();
            if (twoDigits <= arguments.size()) {
                number = twoDigits;
                length = 2;
            }
        }
        // For %0 or a number past the last argument only the "%" is written here; the digits
        // follow as ordinary characters in the next rounds.
        if (number < 1 || number > arguments.size()) {
            result.append(c);
            continue;
        }
        result.append(arguments.at(number - 1));
        // Moves to the placeholder's last digit; the loop's own increment then steps past it.
        i += length;
    }
    return result;
}

} // namespace

MessageRecorder::MessageRecorder(const QByteArray &domain)
    : m_domain(domain)
{
    activeRecorder.store(this, std::memory_order_release);
}

MessageRecorder::~MessageRecorder()
{
    activeRecorder.store(nullptr, std::memory_order_release);
}

// The factory functions below all build their messages here, so this is the one place where
// recording has to happen. Nothing is translated yet: render() looks the text up each time it is
// called, in the language current by then.
TranslatableMessage TranslatableMessage::created(const QByteArray &domain, const QByteArray &context,
                                                 const QByteArray &text, const QByteArray &plural, bool isPlural)
{
    TranslatableMessage m;
    m.m_domain = domain;
    m.m_context = context;
    m.m_text = text;
    m.m_plural = plural;
    m.m_isPlural = isPlural;
    if (MessageRecorder *recorder = activeRecorder.load(std::memory_order_acquire);
        recorder && recorder->m_domain == m.m_domain)
        // Copied: the texts may belong to rows that are gone before the entries are read.
        recorder->m_entries.append({QByteArray(m.m_context.constData(), m.m_context.size()),
                                    QByteArray(m.m_text.constData(), m.m_text.size()),
                                    QByteArray(m.m_plural.constData(), m.m_plural.size())});
    return m;
}

// The empty domain tells render() to choose between the two texts itself, without asking a
// catalogue.
TranslatableMessage writtenMessage(const QByteArray &singular, const QByteArray &plural)
{
    return TranslatableMessage::created(QByteArray(), QByteArray(), singular, plural, true);
}

TranslatableMessage message(const QByteArray &domain, const QByteArray &text)
{
    return TranslatableMessage::created(domain, QByteArray(), text, QByteArray(), false);
}

TranslatableMessage messageWithContext(const QByteArray &domain, const QByteArray &context, const QByteArray &text)
{
    return TranslatableMessage::created(domain, context, text, QByteArray(), false);
}

TranslatableMessage pluralMessage(const QByteArray &domain, const QByteArray &context, const QByteArray &singular,
                                  const QByteArray &plural)
{
    return TranslatableMessage::created(domain, context, singular, plural, true);
}

// Works on a copy, so a message can be kept and filled repeatedly with different arguments. The
// order of calls numbers the arguments: the first one appended fills %1, the second %2.
TranslatableMessage TranslatableMessage::appended(const QString &argument) const
{
    TranslatableMessage m = *this;
    m.m_arguments.append(argument);
    return m;
}

TranslatableMessage TranslatableMessage::substitute(int number, int fieldWidth, int base, QChar fillChar) const
{
    // Only base 10 gets the locale's digit groups; other bases are written as plain digits.
    const QString text = base == 10 ? numberText(qint64(number)) : QString::number(number, base);
    TranslatableMessage m = appended(padded(text, fieldWidth, fillChar));
    // The first integer substituted decides the plural form, and later ones leave it alone:
    // substituting 3 and then 1 keeps the count at 3. The number itself is stored, since the
    // padded and grouped text could not be counted with.
    if (!m.m_hasCount) {
        m.m_hasCount = true;
        m.m_count = number;
    }
    return m;
}

TranslatableMessage TranslatableMessage::substitute(double number, int fieldWidth, char format, int precision,
                                                    QChar fillChar) const
{
    // A fractional number fills a placeholder but never becomes the plural count; only the integer
    // overload sets that.
    return appended(padded(numberText(number, format, precision), fieldWidth, fillChar));
}

TranslatableMessage TranslatableMessage::substitute(const QString &text, int fieldWidth, QChar fillChar) const
{
    return appended(padded(text, fieldWidth, fillChar));
}

QString TranslatableMessage::render() const
{
    if (m_text.isEmpty()) // an empty msgid would look up the catalogue header
        return fillPlaceholders(QString(), m_arguments);
    QString text;
    if (m_domain.isEmpty()) { // shown as written; the English rule of plurals
        text = QString::fromUtf8(m_isPlural && m_count != 1 && m_count != -1 ? m_plural : m_text);
    } else if (m_isPlural) {
        // A null result means that no translation was found, and the source texts stand in. Here
        // only a count of exactly 1 takes the singular, so -1 gives the plural, unlike in the
        // branch above.
        text = translatePlural(m_domain, m_context, m_text, m_plural, m_count);
        if (text.isNull())
            text = QString::fromUtf8(m_count == 1 ? m_text : m_plural);
    } else {
        text = translate(m_domain, m_context, m_text);
        if (text.isNull())
            text = QString::fromUtf8(m_text);
    }
    // Arguments go in after the lookup, because the catalogue is keyed by the text with its
    // placeholders. A translation may therefore put %2 before %1.
    return fillPlaceholders(text, m_arguments);
}

} // namespace Orvane
