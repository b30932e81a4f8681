#include <orvane/updatejob.h>

#include <QNetworkReply>

namespace Orvane
{

UpdateJob::UpdateJob(QNetworkReply *reply)
    : QObject(nullptr)
    , m_reply(reply)
{
    connect(reply, &QNetworkReply::finished, this, &UpdateJob::finished);
    connect(reply, &QNetworkReply::finished, this, &QObject::deleteLater);
    // A reply deleted unfinished, as the manager does at exit, ends nothing
    // that could be signalled; the job goes with it rather than wait forever.
    connect(reply, &QObject::destroyed, this, [this] { delete this; });
}

UpdateJob::~UpdateJob() = default;

} // namespace Orvane
