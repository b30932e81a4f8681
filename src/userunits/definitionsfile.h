// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_DEFINITIONSFILE_H
#define ORVANE_DEFINITIONSFILE_H

#include "userunitsmessages.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Orvane
{

// The bounds of a definitions file, which comes from outside.
inline constexpr qint64 maximumDefinitionsFileSize = 1024 * 1024;
inline constexpr int maximumDefinitions = 10000;
inline constexpr int maximumDefinitionLength = 1024; // UTF-16 code units

// The user's definitions file: ORVANE_UNITS when it is set (none when empty),
// else orvane/units in the generic configuration location.
QString definitionsFilePath();

// What a definitions file holds, or why it was refused whole.
struct DefinitionsFile {
    QByteArray bytes;
    // Set when the file is there but was not read; bytes is empty then.
    std::optional<TranslatableMessage> refusal;
    bool exists = false;
};

// Reads the file at path when it is a regular file of at most
// maximumDefinitionsFileSize bytes, without waiting on anything else that
// stands there. A missing file costs one failed stat.
DefinitionsFile readDefinitionsFile(const QString &path);

} // namespace Orvane

#endif
