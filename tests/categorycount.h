// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TESTS_CATEGORYCOUNT_H
#define ORVANE_TESTS_CATEGORYCOUNT_H

// The categories of the registry, with the identifiers 0 to categoryCount - 1.
constexpr int categoryCount = 26;

#endif
