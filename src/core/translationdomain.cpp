#include "translationdomain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>
#include <QStringList>
#include <QVarLengthArray>

#include <dlfcn.h>
#include <langinfo.h>
#include <libintl.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace Orvane
{

namespace
{

thread_local BindingCheckedOnce *innermostCheckedOnce = nullptr;

// Languages in gettext's order of preference: LANGUAGE unless the locale is
// the plain C locale (gettext ignores it there), else the messages locale.
QList<QByteArray> preferredLanguages(const QByteArray &locale, const QByteArray &languageVariable)
{
    if (locale == "C" || locale == "POSIX")
        return {};
    const QByteArray list = languageVariable.isEmpty() ? locale : languageVariable;
    QList<QByteArray> languages;
    for (const QByteArray &language : list.split(':')) {
        if (language.isEmpty())
            continue;
        // de_DE.UTF-8@euro -> de_DE.UTF-8@euro, de_DE@euro, de_DE, de
        languages.append(language);
        QByteArray name = language;
        const int modifier = name.indexOf('@');
        const QByteArray modifierPart = modifier >= 0 ? name.mid(modifier) : QByteArray();
        if (modifier >= 0)
            name.truncate(modifier);
        const int codeset = name.indexOf('.');
        if (codeset >= 0) {
            name.truncate(codeset);
            if (!modifierPart.isEmpty())
                languages.append(name + modifierPart);
            languages.append(name);
        }
        const int territory = name.indexOf('_');
        if (territory >= 0)
            languages.append(name.left(territory));
    }
    return languages;
}

// The locale directory that installed with the library, found relative to the
// loaded library so that an installed tree can be moved.
QString libraryLocaleDirectory()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&libraryLocaleDirectory), &info) == 0 || !info.dli_fname)
        return QString();
    const QString libraryDir = QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
    return QDir::cleanPath(libraryDir + QLatin1Char('/') + QStringLiteral(ORVANE_LOCALEDIR_FROM_LIBDIR));
}

QStringList localeDirectories()
{
    QStringList directories;
    const QStringList dataDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &dataDir : dataDirs)
        directories.append(dataDir + QStringLiteral("/locale"));
    const QString libraryDirectory = libraryLocaleDirectory();
    if (!libraryDirectory.isEmpty())
        directories.append(libraryDirectory);
    return directories;
}

QString catalogueDirectory(const QByteArray &domain, const QList<QByteArray> &languages)
{
    const QStringList directories = localeDirectories();
    const QString fileName = QStringLiteral("/LC_MESSAGES/") + QString::fromUtf8(domain) + QStringLiteral(".mo");
    for (const QByteArray &language : languages) {
        for (const QString &directory : directories) {
            if (QFile::exists(directory + QLatin1Char('/') + QString::fromUtf8(language) + fileName))
                return directory;
        }
    }
    return directories.isEmpty() ? QString() : directories.constLast();
}

// gettext binds one directory per domain; rebind whenever what decides the
// directory (language, locale, data locations) has changed since the last
// lookup. The messages locale is the calling thread's, as gettext itself sees
// it: set by the application through setlocale or uselocale, never by the
// library. The check runs before every lookup, so it compares the current
// values in place and allocates nothing unless they changed.
void bindDomain(const QByteArray &domain)
{
    if (BindingCheckedOnce *once = BindingCheckedOnce::current(); once && !once->isFirstLookup(domain))
        return;

    static QBasicMutex mutex;
    static QHash<QByteArray, QByteArrayList> boundFor;

    const char *const current[] = {nl_langinfo(_NL_LOCALE_NAME(LC_MESSAGES)), std::getenv("LANGUAGE"),
                                   std::getenv("XDG_DATA_HOME"), std::getenv("XDG_DATA_DIRS"),
                                   std::getenv("HOME")};

    QMutexLocker locker(&mutex);
    const auto it = boundFor.constFind(domain);
    if (it != boundFor.constEnd() && std::equal(it->cbegin(), it->cend(), std::cbegin(current)))
        return;
    QByteArrayList values;
    for (const char *value : current)
        values.append(QByteArray(value));
    const QString directory = catalogueDirectory(domain, preferredLanguages(values.at(0), values.at(1)));
    if (!directory.isEmpty())
        bindtextdomain(domain.constData(), QFile::encodeName(directory).constData());
    bind_textdomain_codeset(domain.constData(), "UTF-8");
    boundFor.insert(domain, values);
}

// "context\004text", gettext's key for a message with a context. Built on the
// stack, since every lookup needs one.
QVarLengthArray<char, 256> messageId(const QByteArray &context, const QByteArray &text)
{
    QVarLengthArray<char, 256> id;
    if (!context.isEmpty()) {
        id.append(context.constData(), context.size());
        id.append('\004');
    }
    id.append(text.constData(), text.size());
    id.append('\0');
    return id;
}

} // namespace

BindingCheckedOnce::BindingCheckedOnce()
    : m_outer(innermostCheckedOnce)
{
    innermostCheckedOnce = this;
}

BindingCheckedOnce::~BindingCheckedOnce()
{
    innermostCheckedOnce = m_outer;
}

BindingCheckedOnce *BindingCheckedOnce::current()
{
    return innermostCheckedOnce;
}

bool BindingCheckedOnce::isFirstLookup(const QByteArray &domain)
{
    if (m_checked.contains(domain))
        return false;
    m_checked.append(domain);
    return true;
}

QString translate(const QByteArray &domain, const QByteArray &context, const QByteArray &text)
{
    bindDomain(domain);
    const auto id = messageId(context, text);
    const char *translated = dcgettext(domain.constData(), id.constData(), LC_MESSAGES);
    if (translated == id.constData())
        return QString();
    return QString::fromUtf8(translated);
}

QString translatePlural(const QByteArray &domain, const QByteArray &context,
                        const QByteArray &singular, const QByteArray &plural, qint64 count)
{
    bindDomain(domain);
    const auto id = messageId(context, singular);
    // Plural rules are defined on non-negative counts; -1 takes the form of 1.
    const unsigned long n = static_cast<unsigned long>(count < 0 ? -count : count);
    const char *translated = dcngettext(domain.constData(), id.constData(), plural.constData(), n, LC_MESSAGES);
    if (translated == id.constData() || translated == plural.constData())
        return QString();
    return QString::fromUtf8(translated);
}

} // namespace Orvane
