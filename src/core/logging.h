// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_LOGGING_H
#define ORVANE_LOGGING_H

#include <QLoggingCategory>

namespace Orvane
{

// "tessel.orvane": info and above by default; debug only when the
// application's logging rules enable it.
const QLoggingCategory &logCategory();

} // namespace Orvane

#endif
