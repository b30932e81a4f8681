// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// The library's handles are known to the meta-type system by name as soon as
// the library is loaded, before the program names them.
#include <orvane/query.h>
#include <orvane/unit.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Orvane;

class TestMetaTypes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs first: nothing in this process has named the types yet.
    void knownAtLoad_data();
    void knownAtLoad();
    void settingsReadInAFreshProcess();
};

void TestMetaTypes::knownAtLoad_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("Value") << QByteArray("Orvane::Value");
    QTest::newRow("Unit") << QByteArray("Orvane::Unit");
    QTest::newRow("UnitCategory") << QByteArray("Orvane::UnitCategory");
    QTest::newRow("Query") << QByteArray("Orvane::Query");
}

void TestMetaTypes::knownAtLoad()
{
    QFETCH(QByteArray, name);
    QVERIFY(QMetaType::fromName(name).isValid());
}

// What QSettings reads is a QVariant loaded by its type's name.
void TestMetaTypes::settingsReadInAFreshProcess()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString file = directory.filePath(QStringLiteral("settings.ini"));
    // 5 km, as a process that had registered the type wrote it.
    {
        QFile settings(file);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(R"([General]
distance=@Variant(\0\0\0\x7f\0\0\0\xeOrvane::Value\0\0\0\a\xd7@\x14\0\0\0\0\0\0)
)");
    }
    QSettings settings(file, QSettings::IniFormat);
    const QVariant distance = settings.value(QStringLiteral("distance"));
    QCOMPARE(distance.metaType(), QMetaType::fromType<Value>());
    QCOMPARE(distance.value<Value>(), Value(5, Kilometer));
}

QTEST_GUILESS_MAIN(TestMetaTypes)
#include "tst_metatypes.moc"
