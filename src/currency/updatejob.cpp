#include <orvane/updatejob.h>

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
    connect(source, SIGNAL(finished()), this, SIGNAL(finished()));
    connect(source, SIGNAL(finished()), this, SLOT(deleteLater()));
    // A reply deleted unfinished, as the manager does at exit, ends nothing
    // that could be signalled; the job goes with it rather than wait forever.
    connect(source, &QObject::destroyed, this, [this] { delete this; });
}

UpdateJob::~UpdateJob() = default;

} // namespace Orvane
