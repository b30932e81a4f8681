// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TESTS_RATEDOCUMENT_H
#define ORVANE_TESTS_RATEDOCUMENT_H

#include <QByteArray>

#include <algorithm>

// A rate document of about size bytes whose one rate, USD, comes after
// filler elements that name no currency: cut short anywhere, it holds no
// rate at all.
inline QByteArray rateDocument(const QByteArray &usdRate, qsizetype size = 0)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Envelope><Cube><Cube time=\"2026-12-18\">\n";
    const QByteArray tail = "<Cube currency='USD' rate='" + usdRate + "'/>\n</Cube></Cube></Envelope>\n";
    const QByteArray filler = "<Cube currency='XYZ' rate='1'/>\n";
    const qsizetype fillers = std::max<qsizetype>(0, (size - head.size() - tail.size()) / filler.size());
    return head + filler.repeated(fillers) + tail;
}

#endif
