/*
 * Defines the logging category and hands it out by reference.
 */
#include "logging.h"

namespace Orvane
{

Q_LOGGING_CATEGORY(orvaneLog, "tessel.orvane", QtInfoMsg)

const QLoggingCategory &logCategory()
{
    return orvaneLog();
}

} // namespace Orvane
