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
    friend TranslatableMessage message(const char *, const char *);
    friend TranslatableMessage messageWithContext(const char *, const char *, const char *);
    friend TranslatableMessage pluralMessage(const char *, const char *, const char *, const char *);

    static TranslatableMessage created(const char *domain, const char *context, const char *text,
                                       const char *plural);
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

TranslatableMessage message(const char *domain, const char *text);
TranslatableMessage messageWithContext(const char *domain, const char *context, const char *text);
TranslatableMessage pluralMessage(const char *domain, const char *context, const char *singular,
                                  const char *plural);

} // namespace Orvane

#endif
