// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Every QML snippet of the documentation loads as it stands: the README and
// every page under docs/ are read as they are, so a page added or moved is
// checked too.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QTest>

namespace
{

// Finds the fenced QML blocks of the documentation and creates each in an engine of its own. A
// page is cut into snippets, each snippet becomes a test row named by page and line, and the row
// fails on a load error or on a warning. The row name therefore leads straight to the block at
// fault.
struct Snippet {
    QString place; // file:line of the opening fence
    QByteArray text;
};

QList<Snippet> qmlSnippets(const QString &path, const QString &name)
{
    QFile file(path);
    // A page that can't be read yields no snippets and no failure of its own.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Snippet> snippets;
    // Points into the list, which is sound because append runs only while this is null; an append
    // during an open block could move the element away.
    Snippet *open = nullptr;
    int number = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        ++number;
        const QByteArray fence = line.trimmed();
        // Trimming lets indented fences match, but anything after "qml" on the fence line keeps
        // the block out.
        if (!open && fence == "```qml") {
            snippets.append({name + QLatin1Char(':') + QString::number(number), QByteArray()});
            open = &snippets.last();
        } else if (open && fence == "```") {
            open = nullptr;
        } else if (open) {
            // The untrimmed line keeps its newline, so line numbers in QML errors count from the
            // fence.
            open->text += line;
        }
    }
    return snippets;
}

} // namespace

class TestQmlSnippets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void snippetLoads_data();
    void snippetLoads();
};

void TestQmlSnippets::snippetLoads_data()
{
    QTest::addColumn<QByteArray>("text");

    const QDir source(QStringLiteral(SOURCE_DIR));
    QStringList pages{QStringLiteral("README.md")};
    const QDir docs(source.filePath(QStringLiteral("docs")));
    for (const QString &page : docs.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name))
        pages.append(QStringLiteral("docs/") + page);
    int found = 0;
    for (const QString &page : pages) {
        for (const Snippet &snippet : qmlSnippets(source.filePath(page), page)) {
            QTest::newRow(qPrintable(snippet.place)) << snippet.text;
            ++found;
        }
    }
    QVERIFY2(found > 0, "the documentation shows QML");
}

void TestQmlSnippets::snippetLoads()
{
    QFETCH(QByteArray, text);

    QQmlEngine engine;
    QList<QQmlError> warnings;
    engine.setOutputWarningsToStandardError(false);
    connect(&engine, &QQmlEngine::warnings, this, [&](const QList<QQmlError> &more) { warnings += more; });
    QQmlComponent component(&engine);
    component.setData(text, QUrl(QStringLiteral("snippet.qml")));
    // Declared last, so it is destroyed before its component and engine.
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // Lets queued work run, so that its warnings arrive before they are counted.
    QCoreApplication::processEvents();
    QStringList messages;
    for (const QQmlError &warning : warnings)
        messages.append(warning.toString());
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    TestQmlSnippets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qmlsnippets.moc"
