// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "translationdomain.h"

#include <QByteArrayList>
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
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>

extern "C" int _nl_msg_cat_cntr; // gettext's generation of loaded catalogues

namespace Orvane
{

namespace
{

// Initial-exec: every lookup asks for it.
__thread BindingCheckedOnce *innermostCheckedOnce __attribute__((tls_model("initial-exec"))) = nullptr;
__thread quint64 checkedOnceCount __attribute__((tls_model("initial-exec"))) = 0;

std::atomic<quint64> generation = 0;

// gettext's normalized codeset: lower-case letters and digits only, "iso"
// before one made of digits alone ("UTF-8" -> "utf8", "8859-1" -> "iso88591").
QByteArray normalizedCodeset(const QByteArray &codeset)
{
    QByteArray normalized;
    bool onlyDigits = true;
    for (const char c : codeset) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            normalized.append(char(c | 0x20));
            onlyDigits = false;
        } else if (c >= '0' && c <= '9') {
            normalized.append(c);
        }
    }
    return onlyDigits ? "iso" + normalized : normalized;
}

// The directory names gettext tries for one language, in its order: every
// combination of territory, codeset (as written or normalized) and modifier,
// the most specific first.
// de_DE.UTF-8@euro -> de_DE.UTF-8@euro, de_DE.utf8@euro, de_DE@euro, de.UTF-8@euro, ..., de.utf8, de
void appendVariants(QList<QByteArray> &languages, const QByteArray &name)
{
    QByteArray language = name;
    QByteArray modifier;
    QByteArray codeset;
    QByteArray territory;
    if (const qsizetype at = language.indexOf('@'); at >= 0) {
        modifier = language.mid(at);
        language.truncate(at);
    }
    if (const qsizetype dot = language.indexOf('.'); dot >= 0) {
        codeset = language.mid(dot + 1);
        language.truncate(dot);
    }
    if (const qsizetype underscore = language.indexOf('_'); underscore >= 0) {
        territory = language.mid(underscore);
        language.truncate(underscore);
    }
    QByteArrayList codesets;
    if (!codeset.isEmpty()) {
        codesets.append('.' + codeset);
        if (const QByteArray normalized = normalizedCodeset(codeset); normalized != codeset)
            codesets.append('.' + normalized);
    }
    codesets.append(QByteArray());
    for (const QByteArray &withModifier : {modifier, QByteArray()}) {
        for (const QByteArray &withTerritory : {territory, QByteArray()}) {
            for (const QByteArray &withCodeset : std::as_const(codesets)) {
                const QByteArray variant = language + withTerritory + withCodeset + withModifier;
                if (!languages.contains(variant))
                    languages.append(variant);
            }
        }
    }
}

// Languages in gettext's order of preference: LANGUAGE unless the locale is
// the plain C locale (gettext ignores it there), else the messages locale;
// each followed by the less specific names gettext falls back to.
QList<QByteArray> preferredLanguages(const QByteArray &locale, const QByteArray &languageVariable)
{
    if (locale == "C" || locale == "POSIX")
        return {};
    const QByteArray list = languageVariable.isEmpty() ? locale : languageVariable;
    QList<QByteArray> languages;
    for (const QByteArray &language : list.split(':')) {
        if (!language.isEmpty())
            appendVariants(languages, language);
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

struct CatalogueDirectory {
    QString path;
    bool hasCatalogue; // for one of the languages; gettext finds nothing otherwise
    QString file;      // the catalogue gettext reads first, with hasCatalogue
};

CatalogueDirectory catalogueDirectory(const QByteArray &domain, const QList<QByteArray> &languages)
{
    const QStringList directories = localeDirectories();
    const QString fileName = QStringLiteral("/LC_MESSAGES/") + QString::fromUtf8(domain) + QStringLiteral(".mo");
    for (const QByteArray &language : languages) {
        for (const QString &directory : directories) {
            const QString file = directory + QLatin1Char('/') + QString::fromUtf8(language) + fileName;
            if (QFile::exists(file))
                return {directory, true, file};
        }
    }
    return {directories.isEmpty() ? QString() : directories.constLast(), false, QString()};
}

// The variables that decide the binding, as getenv finds them, in one walk
// over the environment instead of one for each: the check runs for every
// query.
struct BindingVariables {
    const char *language = nullptr;
    const char *dataHome = nullptr;
    const char *dataDirs = nullptr;
    const char *home = nullptr;
};

BindingVariables bindingVariables()
{
    BindingVariables found;
    const auto take = [](const char *entry, const char *prefix, const char **value) {
        const size_t length = std::strlen(prefix);
        if (!*value && std::strncmp(entry, prefix, length) == 0)
            *value = entry + length;
    };
    for (char **entry = environ; entry && *entry; ++entry) {
        switch (**entry) {
        case 'L':
            take(*entry, "LANGUAGE=", &found.language);
            break;
        case 'X':
            take(*entry, "XDG_DATA_HOME=", &found.dataHome);
            take(*entry, "XDG_DATA_DIRS=", &found.dataDirs);
            break;
        case 'H':
            take(*entry, "HOME=", &found.home);
            break;
        default:
            break;
        }
    }
    return found;
}

// gettext binds one directory per domain; rebind whenever what decides the
// directory (language, locale, data locations) has changed since the last
// lookup. False when no catalogue exists for the user's languages: a lookup
// would only return its own text, so it is skipped. The messages locale is the calling thread's, as gettext itself sees
// it: set by the application through setlocale or uselocale, never by the
// library. The check runs before every lookup, so it compares the current
// values in place and allocates nothing unless they changed.
bool bindDomain(const QByteArray &domain, QString *catalogueFile = nullptr)
{
    BindingCheckedOnce *const once = catalogueFile ? nullptr : BindingCheckedOnce::current();
    if (once) {
        if (const std::optional<bool> known = once->hasCatalogue(domain))
            return *known;
    }

    struct Binding {
        QByteArrayList boundFor;
        bool hasCatalogue;
        QString catalogueFile;
    };
    static QBasicMutex mutex;
    // Never destroyed: values are rendered in destructors of statics too.
    static QHash<QByteArray, Binding> &bindings = *new QHash<QByteArray, Binding>;

    const BindingVariables variables = bindingVariables();
    const char *const current[] = {nl_langinfo(_NL_LOCALE_NAME(LC_MESSAGES)), variables.language, variables.dataHome,
                                   variables.dataDirs, variables.home};

    QMutexLocker locker(&mutex);
    bool hasCatalogue;
    const auto it = bindings.constFind(domain);
    if (it != bindings.constEnd()
        && std::equal(it->boundFor.cbegin(), it->boundFor.cend(), std::cbegin(current))) {
        hasCatalogue = it->hasCatalogue;
        if (catalogueFile)
            *catalogueFile = it->catalogueFile;
    } else {
        QByteArrayList values;
        for (const char *value : current)
            values.append(QByteArray(value));
        const CatalogueDirectory directory =
            catalogueDirectory(domain, preferredLanguages(values.at(0), values.at(1)));
        if (!directory.path.isEmpty())
            bindtextdomain(domain.constData(), QFile::encodeName(directory.path).constData());
        bind_textdomain_codeset(domain.constData(), "UTF-8");
        // gettext keeps the translations it found under the locale name only,
        // so a new LANGUAGE would still get them: this is how its manual says
        // to make a change of language known.
        ++_nl_msg_cat_cntr;
        hasCatalogue = directory.hasCatalogue;
        if (catalogueFile)
            *catalogueFile = directory.file;
        bindings.insert(domain, {values, hasCatalogue, directory.file});
        generation.fetch_add(1, std::memory_order_release);
    }
    if (once)
        once->setHasCatalogue(domain, hasCatalogue);
    return hasCatalogue;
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
    , m_serial(++checkedOnceCount)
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

std::optional<bool> BindingCheckedOnce::hasCatalogue(const QByteArray &domain) const
{
    for (const Checked &checked : m_checked) {
        if (checked.domain == domain)
            return checked.hasCatalogue;
    }
    return std::nullopt;
}

void BindingCheckedOnce::setHasCatalogue(const QByteArray &domain, bool hasCatalogue)
{
    m_checked.append({domain, hasCatalogue});
}

bool hasTranslations(const QByteArray &domain)
{
    return bindDomain(domain);
}

QString catalogueFile(const QByteArray &domain)
{
    QString file;
    bindDomain(domain, &file);
    return file;
}

quint64 bindingGeneration()
{
    return generation.load(std::memory_order_acquire);
}

const char *translation(const QByteArray &domain, const QByteArray &context, const QByteArray &text)
{
    if (!bindDomain(domain))
        return nullptr;
    const auto id = messageId(context, text);
    const char *translated = dcgettext(domain.constData(), id.constData(), LC_MESSAGES);
    return translated == id.constData() ? nullptr : translated;
}

QString translate(const QByteArray &domain, const QByteArray &context, const QByteArray &text)
{
    const char *translated = translation(domain, context, text);
    return translated ? QString::fromUtf8(translated) : QString();
}

QString translatePlural(const QByteArray &domain, const QByteArray &context,
                        const QByteArray &singular, const QByteArray &plural, qint64 count)
{
    if (!bindDomain(domain))
        return QString();
    const auto id = messageId(context, singular);
    // Plural rules are defined on non-negative counts; -1 takes the form of 1.
    const unsigned long n = static_cast<unsigned long>(count < 0 ? -count : count);
    const char *translated = dcngettext(domain.constData(), id.constData(), plural.constData(), n, LC_MESSAGES);
    if (translated == id.constData() || translated == plural.constData())
        return QString();
    return QString::fromUtf8(translated);
}

} // namespace Orvane
