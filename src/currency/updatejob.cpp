// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/updatejob.h>

#include "downloadmodule.h"

#include <QVariant>

namespace Orvane
{

UpdateJob::UpdateJob(QNetworkReply *reply)
    : QObject(nullptr)
    , m_reply(reply)
{
    // The library does not link the network module that defines the reply's
    // class: it is known here as the QObject it derives from, which is at its
    // start, and its signal by signature.
    QObject *const source = reinterpret_cast<QObject *>(reply);
    connect(source, SIGNAL(finished()), this, SLOT(downloadFinished()));
    // A reply deleted unfinished, as the manager does at exit, ends nothing
    // that could be signalled; the job goes with it rather than wait forever.
    connect(source, &QObject::destroyed, this, [this] { delete this; });
}

UpdateJob::~UpdateJob() = default;

QString UpdateJob::errorString() const
{
    return m_errorString;
}

void UpdateJob::downloadFinished()
{
    // The download code's handler of the reply ran first and left the outcome.
    m_errorString = reinterpret_cast<QObject *>(m_reply)->property(downloadFailureProperty).toString();
    Q_EMIT finished();
    deleteLater();
}

} // namespace Orvane
