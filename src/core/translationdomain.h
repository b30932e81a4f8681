// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TRANSLATIONDOMAIN_H
#define ORVANE_TRANSLATIONDOMAIN_H

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace Orvane
{

// Looks messages up in a domain's gettext catalogues. Catalogues are
// locale/<language>/LC_MESSAGES/<domain>.mo under the generic data locations,
// then under the library's own locale directory; the language follows
// gettext's rules and is checked again at every lookup.

// The translation of msgid (with "context\004" before it when there is a
// context), or a null QString when the catalogue has none.
QString translate(const QByteArray &domain, const QByteArray &context, const QByteArray &text);
// The same as gettext returns it, in UTF-8, or null: for a caller that keeps
// a text of its own where the translation reads the same.
const char *translation(const QByteArray &domain, const QByteArray &context, const QByteArray &text);
QString translatePlural(const QByteArray &domain, const QByteArray &context,
                        const QByteArray &singular, const QByteArray &plural, qint64 count);

// Whether the domain has a catalogue for the user's languages; without one
// every lookup gives its own text.
bool hasTranslations(const QByteArray &domain);
// The catalogue file gettext reads first for the domain in the user's
// languages, or an empty text without one. A complete catalogue (every
// message translated) is the only one gettext reads.
QString catalogueFile(const QByteArray &domain);
// Changes whenever a lookup finds that what decides a domain's catalogue
// (language, locale, data locations) has changed and binds it afresh: what
// was rendered for the domain holds while it stays the same.
quint64 bindingGeneration();

// While one exists on a thread, lookups there check each domain's binding at
// their first only: the registry build renders some 1500 texts at one moment,
// in one language.
class BindingCheckedOnce
{
public:
    BindingCheckedOnce();
    ~BindingCheckedOnce();
    BindingCheckedOnce(const BindingCheckedOnce &) = delete;
    BindingCheckedOnce &operator=(const BindingCheckedOnce &) = delete;

    // The innermost one of the calling thread, or null.
    static BindingCheckedOnce *current();
    // Whether @p domain has a catalogue for the user's languages, once checked.
    std::optional<bool> hasCatalogue(const QByteArray &domain) const;
    void setHasCatalogue(const QByteArray &domain, bool hasCatalogue);
    // Tells this one from the thread's others, also from an earlier one at
    // the same address: what was found under it holds while it lasts.
    quint64 serial() const { return m_serial; }

private:
    struct Checked {
        QByteArray domain;
        bool hasCatalogue;
    };
    BindingCheckedOnce *const m_outer;
    const quint64 m_serial;
    QList<Checked> m_checked;
};

} // namespace Orvane

#endif
