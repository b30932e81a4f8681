// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_FUZZINPUT_H
#define ORVANE_FUZZINPUT_H

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

// Shared by the fuzz targets.

// Call from LLVMFuzzerInitialize. Points the application's data location at a
// directory of its own, so that no target reads a rate table cached outside
// the run, and drops the library's log messages, which malformed input is
// expected to cause; fatal messages, the targets' own checks, still print.
void prepareFuzzing();

// The input split at line feeds into exactly count fields: missing ones are
// empty, and the last one takes the rest, line feeds included. Text fields keep
// the seeds readable while every byte stays reachable.
QList<QByteArray> inputFields(const uint8_t *data, size_t size, int count);

// The bytes as UTF-16 code units in machine order: unpaired surrogates, NULs
// and noncharacters, which no UTF-8 decoding produces.
QString rawUtf16(const QByteArray &bytes);

#endif
