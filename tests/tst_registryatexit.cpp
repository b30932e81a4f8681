// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstring>

using namespace Orvane;

namespace
{

// Constructed before the registry is built, so destroyed after every static
// made later: its destructor uses the library while the process exits.
struct ConvertsAtExit {
    bool armed = false;
    ~ConvertsAtExit()
    {
        if (!armed)
            return;
        const Value miles = Value(5, QStringLiteral("km")).convertTo(Converter().unit(Mile));
        std::printf("%s\n", qPrintable(miles.toString(0, 'g', 6)));
    }
};

} // namespace

// Handles and new conversions work in the destructors of statics, after
// main() has returned: the registry is never taken apart.
class TestRegistryAtExit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conversionAfterMain();
};

void TestRegistryAtExit::conversionAfterMain()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--convert-at-exit")});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput(), QByteArray("3.10686 miles\n"));
}

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--convert-at-exit") == 0) {
        static ConvertsAtExit atExit;
        atExit.armed = Converter().unit(QStringLiteral("km")).isValid();
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestRegistryAtExit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_registryatexit.moc"
