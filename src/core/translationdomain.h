#ifndef ORVANE_TRANSLATIONDOMAIN_H
#define ORVANE_TRANSLATIONDOMAIN_H

#include <QByteArray>
#include <QString>

namespace Orvane
{

// Looks messages up in a domain's gettext catalogues. Catalogues are
// locale/<language>/LC_MESSAGES/<domain>.mo under the generic data locations,
// then under the library's own locale directory; the language follows
// gettext's rules and is checked again at every lookup.

// The translation of msgid (with "context\004" before it when there is a
// context), or a null QString when the catalogue has none.
QString translate(const QByteArray &domain, const QByteArray &context, const QByteArray &text);
QString translatePlural(const QByteArray &domain, const QByteArray &context,
                        const QByteArray &singular, const QByteArray &plural, qint64 count);

} // namespace Orvane

#endif
