// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Runs the Qt Quick Test cases of tests/qml against the QML module of the
// build tree (the import path is given on the command line), with a data
// location of their own, whose rate cache the cases replace as another
// process would, and a backend that hands the library's value types to QML.
#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QDir>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>

#include "categorycount.h"
#include "testfiles.h"

class RatesCache : public QObject
{
    Q_OBJECT

public:
    // Puts the sample document, made a document of day with the dollar at
    // usdRate, in place of the cache: a new file renamed over it.
    Q_INVOKABLE bool replace(const QString &day, const QString &usdRate)
    {
        QByteArray document = sampleFeed();
        document.replace("2026-12-18", day.toUtf8()).replace("rate='1.1718'", "rate='" + usdRate.toUtf8() + "'");
        const QString directory =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/liborvane");
        QSaveFile file(directory + QStringLiteral("/currency.xml"));
        return QDir().mkpath(directory) && file.open(QIODevice::WriteOnly) && file.write(document) == document.size()
            && file.commit();
    }

    // Stores the history of the fixture, in the compact form a download writes.
    Q_INVOKABLE bool storeHistory()
    {
        const QByteArray history = readFile(QStringLiteral(TEST_DATA_DIR "/eurofxref-hist-sample.bin"));
        const QString directory =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/liborvane");
        QSaveFile file(directory + QStringLiteral("/currency-history.bin"));
        return !history.isEmpty() && QDir().mkpath(directory) && file.open(QIODevice::WriteOnly)
            && file.write(history) == history.size() && file.commit();
    }
};

// What a C++ backend gives QML: the library's handles, as they are.
class Backend : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE Orvane::Value distance() const { return Orvane::Value(5, Orvane::Kilometer); }
    Q_INVOKABLE Orvane::Unit unit() const { return Orvane::Converter().unit(Orvane::Mile); }
    Q_INVOKABLE Orvane::UnitCategory category() const { return Orvane::Converter().category(Orvane::CurrencyCategory); }
};

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup() { qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path())); }

public Q_SLOTS:
    // The figures the cases check the module against, known to the tests only.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("categoryCount"), categoryCount);
        engine->rootContext()->setContextProperty(QStringLiteral("ratesCache"), &m_cache);
        engine->rootContext()->setContextProperty(QStringLiteral("backend"), &m_backend);
    }

private:
    QTemporaryDir m_dataHome;
    RatesCache m_cache;
    Backend m_backend;
};

QUICK_TEST_MAIN_WITH_SETUP(orvane, Setup)

#include "tst_qml.moc"
