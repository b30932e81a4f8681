// Runs the Qt Quick Test cases of tests/qml against the QML module of the
// build tree (the import path is given on the command line).
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include "categorycount.h"

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    // The figures the cases check the module against, known to the tests only.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("categoryCount"), categoryCount);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(orvane, Setup)

#include "tst_qml.moc"
