#ifndef ORVANE_DOWNLOAD_H
#define ORVANE_DOWNLOAD_H

#include <QList>
#include <QNetworkInterface>

class QNetworkAccessManager;

namespace Orvane
{

// The one manager of the process, created and configured by the first call
// and deleted at exit.
QNetworkAccessManager *networkAccessManager();

// The flags of the network interfaces that a download decision looks at.
// Tests put a list of their own in place; null restores the system's.
using InterfaceFlagsSource = QList<QNetworkInterface::InterfaceFlags> (*)();
void setInterfaceFlagsSource(InterfaceFlagsSource source);

} // namespace Orvane

#endif
