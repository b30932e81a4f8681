// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TOOL_STANDARDOUTPUT_H
#define ORVANE_TOOL_STANDARDOUTPUT_H

#include <QTextStream>

// A script must not take a cut answer for a whole one: an output that
// cannot be written (a full disk, a closed descriptor) is a failure.

// Called first: a standard output the tool was started without is taken by
// /dev/null, so that no file the tool opens becomes its output, and every
// write to it counts as failed.
void holdClosedStandardOutput();

// Whether everything written to @p out so far reached the standard output,
// without flushing: a failed write shows at the stream's next flush.
bool outputFailed(const QTextStream &out);

// Flushes @p out. When a write to it failed, reports it in one line on
// stderr and returns false.
bool outputWritten(QTextStream &out);

#endif
