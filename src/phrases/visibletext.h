// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_VISIBLETEXT_H
#define ORVANE_VISIBLETEXT_H

#include <QString>
#include <QStringView>

namespace Orvane
{

// Typed text as a message quotes it: on one line, whatever spaces and line
// breaks it had, and with every control character, bidirectional formatting
// character and invisible formatting character as a visible escape ("\x1B",
// "\u202E", "\u200B", "\U000E0041"), so that it can neither drive a
// terminal, nor reorder the line around it, nor hide in a name that looks
// right.
QString visibleText(QStringView text);

} // namespace Orvane

#endif
