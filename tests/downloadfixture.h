// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TESTS_DOWNLOADFIXTURE_H
#define ORVANE_TESTS_DOWNLOADFIXTURE_H

#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include "currency/download.h"
#include "currency/ratecache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QString>

#include "testserver.h"

// The machine may have only loopback; the tests that download pretend it
// also has an ethernet interface that is up.
inline QList<QNetworkInterface::InterfaceFlags> ethernetUp()
{
    return {QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::IsLoopBack,
            QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanBroadcast
                | QNetworkInterface::CanMulticast};
}

// The downloads in flight in this process.
inline int pendingReplies()
{
    return int(Orvane::downloadOwner()->findChildren<QNetworkReply *>().size());
}

// A file at path written ageSeconds ago (in the future when negative).
inline bool writeCacheAt(const QString &path, const QByteArray &content, qint64 ageSeconds)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(content) == content.size() && file.flush()
        && file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
}

// The cache file of this process written ageSeconds ago.
inline bool writeCache(const QByteArray &content, qint64 ageSeconds)
{
    return writeCacheAt(Orvane::cacheFilePath(), content, ageSeconds);
}

// 10 euros in dollars at the rates of currency.
inline double usdFor10Eur(const Orvane::UnitCategory &currency)
{
    return currency.convert(Orvane::Value(10, currency.unit(Orvane::Eur)), Orvane::Usd).number();
}

// The locations and the certificate of the tests that download: the data
// and cache locations below a temporary directory that outlives the
// application object, and a certificate for 127.0.0.1 that this process
// trusts.
struct DownloadFixture {
    // For initTestCase; false when the directory or the certificate could
    // not be made.
    bool make(const QString &certificateName)
    {
        if (!lastingTemporaryDir().isValid())
            return false;
        root = lastingTemporaryDir().path();
        dataHome = root + QStringLiteral("/data");
        // Others may enter, so that an unprivileged file access meets only
        // the permissions of the cache and its directory.
        if (!QFile::setPermissions(root, QFile::permissions(root) | QFile::ReadOther | QFile::ExeOther))
            return false;
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
        certificate = TestCertificate::make(root, certificateName);
        if (certificate.isNull())
            return false;
        trustInThisProcess(certificate.certificate);
        return true;
    }

    // For init: no cache file, downloads allowed and a network up, and a
    // feed address that reaches nothing, whatever a test forgets to set.
    bool reset() const
    {
        qunsetenv("ORVANE_NO_DOWNLOAD");
        qputenv("ORVANE_RATES_URL", "https://127.0.0.1:1/stats/eurofxref/eurofxref-daily.xml");
        Orvane::setInterfaceFlagsSource(ethernetUp);
        return QDir(dataHome).removeRecursively();
    }

    QString root;
    QString dataHome;
    TestCertificate certificate;
};

#endif
