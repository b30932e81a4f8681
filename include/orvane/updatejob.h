// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_UPDATEJOB_H
#define ORVANE_UPDATEJOB_H

#include <orvane/currencyrates.h>
#include <orvane/orvane_export.h>

#include <QObject>
#include <QString>

class QNetworkReply;

namespace Orvane
{

/**
 * Watches one download of a conversion table (see
 * UnitCategory::syncConversionTable). Emits finished() once when the download
 * ends, successfully or not, and then deletes itself; by then a successful
 * table is already in use, and errorString() tells a failure. Deleting it
 * earlier only drops its connections.
 * A download dropped before it ends, as at process exit, deletes its jobs
 * without a signal. The job belongs to the thread that created it.
 *
 * @code
 * const Orvane::UnitCategory currency = Orvane::Converter().category(Orvane::CurrencyCategory);
 * if (Orvane::UpdateJob *job = currency.syncConversionTable(std::chrono::hours(24)))
 *     QObject::connect(job, &Orvane::UpdateJob::finished, &app, [job] {
 *         qInfo() << (job->errorString().isEmpty() ? QStringLiteral("new rates") : job->errorString());
 *     });
 * @endcode
 */
class ORVANE_EXPORT UpdateJob : public QObject
{
    Q_OBJECT
public:
    /** Watches @p reply, which it does not own. */
    explicit UpdateJob(QNetworkReply *reply);
    /** Drops the job's connections; the download itself goes on. */
    ~UpdateJob() override;

    /**
     * Why the download failed or its document was refused, in one line;
     * empty when its rates are in use, and before finished().
     */
    QString errorString() const;
    /** The code of errorString(): NoError when the rates are in use, and before finished(). */
    CurrencyRates::Error error() const;
    /**
     * With the error NetworkError, Qt's error of the request, a
     * QNetworkReply::NetworkError; 0 otherwise.
     */
    int networkError() const;

Q_SIGNALS:
    /** The download has ended. */
    void finished();

private Q_SLOTS:
    void downloadFinished();

private: // NOLINT(readability-redundant-access-specifiers): moc's slots end above
    QNetworkReply *m_reply;
    QString m_errorString;
    CurrencyRates::Error m_error = CurrencyRates::NoError;
    int m_networkError = 0;
};

} // namespace Orvane

#endif
