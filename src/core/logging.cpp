// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "logging.h"

namespace Orvane
{

Q_LOGGING_CATEGORY(orvaneLog, "tessel.orvane", QtInfoMsg)

const QLoggingCategory &logCategory()
{
    return orvaneLog();
}

} // namespace Orvane
