// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// The example examples/quick-converter as a user drives it: amounts typed
// into its window, units chosen in its menus, the result it shows. The
// module comes from QML_IMPORT_PATH: the build tree's under ctest, the
// installed and moved tree's under package.sh.

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

class TestQuickConverter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void typedAmount_data();
    void typedAmount();
    void newCategoryResetsTheUnits();
    void updateRatesForCurrencies();

private:
    QObject *item(const char *name) const;
    void choose(const char *menu, int value) const;
    void type(const QString &text) const;
    QString shownResult() const { return item("result")->property("text").toString(); }

    QTemporaryDir m_dataHome; // where the rate cache is not, whatever the user's holds
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
};

QObject *TestQuickConverter::item(const char *name) const
{
    return m_window->findChild<QObject *>(QLatin1String(name));
}

// Chooses the row of a menu whose identifier is value, as a click on it would.
void TestQuickConverter::choose(const char *menu, int value) const
{
    QObject *box = item(menu);
    int row = -1;
    QVERIFY(QMetaObject::invokeMethod(box, "indexOfValue", Q_RETURN_ARG(int, row), Q_ARG(QVariant, value)));
    QVERIFY2(row >= 0, menu);
    QVERIFY(box->setProperty("currentIndex", row));
}

// Replaces the amount by typing, through the window's key events.
void TestQuickConverter::type(const QString &text) const
{
    auto *amount = qobject_cast<QQuickItem *>(item("amount"));
    amount->forceActiveFocus();
    QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_window, Qt::Key_Backspace);
    for (const QChar c : text)
        QTest::keyClick(m_window, c.toLatin1());
    QCOMPARE(amount->property("text").toString(), text);
}

void TestQuickConverter::initTestCase()
{
    QVERIFY(m_dataHome.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    m_engine.load(QUrl::fromLocalFile(QStringLiteral(QUICK_CONVERTER_QML)));
    QVERIFY(!m_engine.rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().constFirst());
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    for (const char *name : {"category", "amount", "fromUnit", "toUnit", "result"})
        QVERIFY2(item(name), name);
}

void TestQuickConverter::typedAmount_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Identifiers of the library (Orvane::UnitId), stable public numbers.
    const int length = 0;
    const int mass = 5;
    const int kilometer = 2007;
    const int mile = 2024;
    const int kilogram = 4007;
    const int pound = 4023;
    QTest::newRow("fraction") << length << kilometer << mile << QStringLiteral("12.5")
                              << QStringLiteral("7.76714 miles");
    QTest::newRow("whole number") << mass << pound << kilogram << QStringLiteral("0") << QStringLiteral("0 kilograms");
    QTest::newRow("one") << length << mile << mile << QStringLiteral("1") << QStringLiteral("1 mile");
    QTest::newRow("negative") << mass << kilogram << pound << QStringLiteral("-2") << QStringLiteral("-4.40925 pounds");
    QTest::newRow("no number") << length << kilometer << mile << QStringLiteral("five") << QStringLiteral("—");
}

void TestQuickConverter::typedAmount()
{
    QFETCH(int, category);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    choose("category", category);
    choose("fromUnit", from);
    choose("toUnit", to);
    type(typed);
    QTRY_COMPARE(shownResult(), shown);
}

void TestQuickConverter::newCategoryResetsTheUnits()
{
    choose("category", 0);
    choose("toUnit", 2024);
    choose("category", 3); // temperature: from kelvins to degrees Celsius, its first two
    type(QStringLiteral("300"));
    QTRY_COMPARE(shownResult(), QStringLiteral("26.85 degrees Celsius"));
}

// Downloads are forbidden here (ORVANE_NO_DOWNLOAD): the action must say
// that none could start.
void TestQuickConverter::updateRatesForCurrencies()
{
    auto *button = qobject_cast<QQuickItem *>(item("updateRates"));
    QVERIFY(button);
    choose("category", 0);
    QVERIFY(!button->isVisible());
    choose("category", 8); // currency
    QTRY_VERIFY(button->isVisible());
    QCOMPARE(item("rates")->property("text").toString(), QStringLiteral("No rates downloaded yet."));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier,
                      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    QTRY_COMPARE(item("rates")->property("text").toString(), QStringLiteral("No download possible now."));
}

QTEST_MAIN(TestQuickConverter)

#include "tst_quickconverter.moc"
