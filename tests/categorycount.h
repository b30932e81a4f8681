#ifndef ORVANE_TESTS_CATEGORYCOUNT_H
#define ORVANE_TESTS_CATEGORYCOUNT_H

// The categories of the registry, with the identifiers 0 to categoryCount - 1.
constexpr int categoryCount = 26;

#endif
