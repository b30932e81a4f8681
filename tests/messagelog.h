// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TESTS_MESSAGELOG_H
#define ORVANE_TESTS_MESSAGELOG_H

#include <QLoggingCategory>
#include <QStringList>

#include <cstring>

// Collects what the library logs while it lives, debug messages included, as
// "level: text"; other categories go to the test's own handler.
class MessageLog
{
public:
    MessageLog()
        : m_previous(qInstallMessageHandler(handle))
    {
        s_current = this;
        QLoggingCategory::setFilterRules(QStringLiteral("tessel.orvane.debug=true"));
    }
    ~MessageLog()
    {
        QLoggingCategory::setFilterRules(QString());
        // The old handler returns before the pointer is cleared, because handle() dereferences
        // that pointer on both of its paths.
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    // A copy would restore the handler a second time when destroyed.
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    QStringList messages() const { return m_messages; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (!context.category || std::strcmp(context.category, "tessel.orvane") != 0) {
            s_current->m_previous(type, context, message);
            return;
        }
        // Indexed by QtMsgType, whose values are not in order of severity: QtInfoMsg is 4, hence
        // "info" last.
        static const char *const levels[] = {"debug", "warning", "critical", "fatal", "info"};
        s_current->m_messages.append(QLatin1String(levels[type]) + QLatin1String(": ") + message);
    }

    static inline MessageLog *s_current = nullptr;
    QtMessageHandler m_previous;
    QStringList m_messages;
};

// The messages of a log above debug level.
inline QStringList withoutDebug(const QStringList &messages)
{
    QStringList result;
    for (const QString &message : messages) {
        if (!message.startsWith(QLatin1String("debug: ")))
            result.append(message);
    }
    return result;
}

#endif
