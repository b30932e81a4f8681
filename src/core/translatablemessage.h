// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TRANSLATABLEMESSAGE_H
#define ORVANE_TRANSLATABLEMESSAGE_H

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

namespace Orvane
{

// A message in a translation domain, rendered in the user's language only when
// needed. Substituting returns a new message, so stored messages can be reused.
class TranslatableMessage
{
public:
    TranslatableMessage() = default;

    TranslatableMessage substitute(int number, int fieldWidth = 0, int base = 10,
                                   QChar fillChar = QLatin1Char(' ')) const;
    TranslatableMessage substitute(double number, int fieldWidth = 0, char format = 'g',
                                   int precision = -1, QChar fillChar = QLatin1Char(' ')) const;
    TranslatableMessage substitute(const QString &text, int fieldWidth = 0,
                                   QChar fillChar = QLatin1Char(' ')) const;

    // The text in the current language with every substituted argument in its
    // placeholder; the source text where the domain has no translation.
    QString render() const;

    bool isEmpty() const { return m_text.isEmpty(); }

private:
    friend TranslatableMessage message(const QByteArray &, const QByteArray &);
    friend TranslatableMessage messageWithContext(const QByteArray &, const QByteArray &, const QByteArray &);
    friend TranslatableMessage writtenMessage(const QByteArray &, const QByteArray &);
    friend TranslatableMessage pluralMessage(const QByteArray &, const QByteArray &, const QByteArray &,
                                             const QByteArray &);

    static TranslatableMessage created(const QByteArray &domain, const QByteArray &context, const QByteArray &text,
                                       const QByteArray &plural, bool isPlural);
    TranslatableMessage appended(const QString &argument) const;

    // Domain and texts are kept as UTF-8 because that is what the catalogue lookup takes.
    QByteArray m_domain;
    QByteArray m_context;
    QByteArray m_text;
    QByteArray m_plural;
    bool m_isPlural = false;
    bool m_hasCount = false;
    qint64 m_count = 0; // the first integer substituted; selects the plural form
    QList<QString> m_arguments;
};

// Notes every message of one domain created while it exists, so that the
// translation template is generated from what the catalogue builders create.
// One at a time, on the thread that creates the messages; without one,
// creating a message costs a single atomic load more.
class MessageRecorder
{
public:
    struct Entry {
        QByteArray context;
        QByteArray text;
        QByteArray plural; // empty unless the message is plural-aware
    };

    explicit MessageRecorder(const QByteArray &domain);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    // In the order of creation, repeated messages as often as they were created.
    QList<Entry> entries() const { return m_entries; }

private:
    friend class TranslatableMessage;

    QByteArray m_domain;
    QList<Entry> m_entries;
};

TranslatableMessage message(const QByteArray &domain, const QByteArray &text);
// A text of no domain, shown as written: the singular for a count of 1 or -1,
// else the plural.
TranslatableMessage writtenMessage(const QByteArray &singular, const QByteArray &plural);
TranslatableMessage messageWithContext(const QByteArray &domain, const QByteArray &context, const QByteArray &text);
TranslatableMessage pluralMessage(const QByteArray &domain, const QByteArray &context, const QByteArray &singular,
                                  const QByteArray &plural);

} // namespace Orvane

#endif
