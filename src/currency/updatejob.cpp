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
    // A reply deleted unfinished, as the module does at exit, ends nothing
    // that could be signalled; the job goes with it rather than wait forever.
    connect(source, &QObject::destroyed, this, [this] { delete this; });
}

UpdateJob::~UpdateJob() = default;

QString UpdateJob::errorString() const
{
    return m_errorString;
}

CurrencyRates::Error UpdateJob::error() const
{
    return m_error;
}

int UpdateJob::networkError() const
{
    return m_networkError;
}

void UpdateJob::downloadFinished()
{
    // The download code's handler of the reply ran first and left the outcome.
    const UpdateOutcome outcome = keptOutcome(reinterpret_cast<QObject *>(m_reply));
    m_errorString = outcome.text;
    m_error = CurrencyRates::Error(outcome.error);
    m_networkError = outcome.networkError;
    Q_EMIT finished();
    deleteLater();
}

} // namespace Orvane
