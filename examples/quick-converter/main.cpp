// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// A converter window: category, amount, from and to units, the result in
// words, and an update of the currency rates.
//   quick-converter                      the window
//   quick-converter --screenshot FILE    renders the window once into FILE (PNG) and exits
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextStream>
#include <QUrl>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv); // sets the locale that translations follow
    QGuiApplication::setApplicationName(QStringLiteral("quick-converter"));

    QCommandLineParser parser;
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("Render the window into FILE and exit."),
                                              QStringLiteral("FILE"));
    parser.addOption(screenshotOption);
    parser.addHelpOption();
    parser.process(app);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(ORVANE_QML_IMPORT_PATH));
    engine.load(QUrl(QStringLiteral("qrc:/Main.qml")));
    QQuickWindow *window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;

    if (parser.isSet(screenshotOption)) {
        const QString file = parser.value(screenshotOption);
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [window, file] {
                const bool saved = window->grabWindow().save(file, "PNG");
                if (!saved)
                    QTextStream(stderr) << "quick-converter: cannot write " << file << '\n';
                QCoreApplication::exit(saved ? 0 : 1);
            },
            Qt::QueuedConnection);
    }
    return app.exec();
}
