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
}

UpdateJob::~UpdateJob() = default;

} // namespace Orvane
