// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Writes the translation template of the library's domain: every message the
// catalogue builders create, then those of quantity phrases and of failed
// rate updates, each once, in the order of their first creation, and the
// texts of the orvane tool.
//   orvane-pot FILE
#include "catalogue/catalogue.h"
#include "catalogue/cataloguerow.h"
#include "core/translatablemessage.h"
#include "currency/historymessages.h"
#include "currency/ratesmessages.h"
#include "phrases/queryday.h"
#include "phrases/querymessages.h"
#include "toolmessages.h"
#include "userunits/userunitsmessages.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSaveFile>

#include <cstdio>

using namespace Orvane;

namespace
{

// A PO string: quotes, backslashes and line breaks escaped.
QByteArray quoted(const QByteArray &text)
{
    QByteArray result = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            result += "\\\"";
            break;
        case '\\':
            result += "\\\\";
            break;
        case '\n':
            result += "\\n";
            break;
        default:
            result += c;
        }
    }
    return result + '"';
}

// Marks texts with %1-style placeholders, so that msgfmt --check and
// translation tools verify that translations keep them.
bool hasPlaceholder(const QByteArray &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == '%' && text.at(i + 1) >= '1' && text.at(i + 1) <= '9')
            return true;
    }
    return false;
}

// The plural rule is that of the source texts, English; msginit puts the
// translation's own in its place.
QByteArray header()
{
    const QByteArray now = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm+0000")).toUtf8();
    return QByteArrayLiteral("# Translation template of the ") + translationDomain
        + " domain, written by orvane-pot from the unit catalogue.\n"
          "#\n"
          "#, fuzzy\n"
          "msgid \"\"\n"
          "msgstr \"\"\n"
          "\"Project-Id-Version: Orvane " ORVANE_VERSION "\\n\"\n"
          "\"Report-Msgid-Bugs-To: \\n\"\n"
          "\"POT-Creation-Date: "
        + now
        + "\\n\"\n"
          "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
          "\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\"\n"
          "\"Language-Team: LANGUAGE <LL@li.org>\\n\"\n"
          "\"Language: \\n\"\n"
          "\"MIME-Version: 1.0\\n\"\n"
          "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
          "\"Content-Transfer-Encoding: 8bit\\n\"\n"
          "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n";
}

// A message as the template holds it. gettext keys a message by context and
// text only, so a text created with two plural forms gets one translation.
struct TemplateEntry {
    MessageRecorder::Entry message;
    QList<QByteArray> otherPlurals;
};

QByteArray entry(const TemplateEntry &templateEntry)
{
    const MessageRecorder::Entry &message = templateEntry.message;
    QByteArray result = "\n";
    for (const QByteArray &plural : templateEntry.otherPlurals)
        result += "#. Also created with the plural form " + quoted(plural) + "; one translation serves both.\n";
    if (hasPlaceholder(message.text) || hasPlaceholder(message.plural))
        result += "#, qt-format\n";
    if (!message.context.isEmpty())
        result += "msgctxt " + quoted(message.context) + '\n';
    result += "msgid " + quoted(message.text) + '\n';
    if (message.plural.isEmpty())
        return result + "msgstr \"\"\n";
    return result + "msgid_plural " + quoted(message.plural) + "\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n";
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: orvane-pot FILE\n", stderr);
        return 2;
    }

    MessageRecorder recorder(translationDomain);
    for (const CategoryBuilder build : categoryBuilders())
        build();
    queryMessages();
    dayMessages();
    ratesMessages();
    historyMessages();
    userUnitsMessages();
    QList<MessageRecorder::Entry> messages = recorder.entries();
    for (const ToolMessageText &text : toolMessageTexts())
        messages.append({text.context, text.text, text.plural ? QByteArray(text.plural) : QByteArray()});

    QList<TemplateEntry> entries;
    QHash<QByteArray, qsizetype> indexByKey;
    for (const MessageRecorder::Entry &message : std::as_const(messages)) {
        const QByteArray key = message.context + '\004' + message.text;
        const auto found = indexByKey.constFind(key);
        if (found == indexByKey.constEnd()) {
            indexByKey.insert(key, entries.size());
            entries.append({message, {}});
            continue;
        }
        TemplateEntry &first = entries[*found];
        if (message.plural != first.message.plural && !first.otherPlurals.contains(message.plural))
            first.otherPlurals.append(message.plural);
    }

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "orvane-pot: cannot write %s\n", argv[1]);
        return 1;
    }
    file.write(header());
    for (const TemplateEntry &templateEntry : std::as_const(entries))
        file.write(entry(templateEntry));
    if (!file.commit()) {
        std::fprintf(stderr, "orvane-pot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
