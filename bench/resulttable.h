// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_BENCH_RESULTTABLE_H
#define ORVANE_BENCH_RESULTTABLE_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// One line of the summary: our benchmark beside the peer's doing the same
// work, and the bound the ratio (ours ÷ peer) or our heap must keep.
struct TableRow {
    enum Target { NoTarget, RatioAtMost, BytesBelow, SecondsAtMost };

    std::string operation;
    std::string ours;
    std::string peer; // empty: the peer has nothing comparable
    Target target = NoTarget;
    double bound = 0;        // the ratio, bytes or seconds of the target
    double secondsBelow = 0; // with RatioAtMost: our time must also stay under this, when set
};

// Passes every run on to the console reporter and keeps what the table needs.
class ResultTable : public benchmark::ConsoleReporter
{
public:
    // Colours only on a terminal.
    ResultTable();

    void addRow(const TableRow &row) { m_rows.push_back(row); }

    bool ReportContext(const Context &context) override;
    void ReportRuns(const std::vector<Run> &runs) override;

    // Benchmarks that ran without error, and those that reported one.
    int passed() const { return count(false); }
    int failed() const { return count(true); }

    // The rows as a Markdown table, headed by the machine they ran on.
    void print() const;
    // Rows with a target, and those of them that missed it; a row counts once
    // its benchmarks ran.
    int targets() const;
    int missedTargets() const;

private:
    struct Result {
        std::vector<double> seconds; // per iteration, one entry per repetition
        // A count instead of a time, when the benchmark reports one.
        double bytes = -1;
        double allocations = -1;
    };

    // A row's ratio (ours ÷ peer, -1 without one), its target as text and
    // whether it was met: "yes", "no", or "—" without a target or a result.
    struct Verdict {
        double ratio = -1;
        std::string target = "—";
        std::string met = "—";
    };
    Verdict verdict(const TableRow &row) const;

    std::string cell(const std::string &name) const;
    int count(bool failed) const;
    const Result *find(const std::string &name) const;

    std::vector<TableRow> m_rows;
    std::map<std::string, Result> m_results;
    int m_cpus = 0;
    std::map<std::string, bool> m_failed; // by benchmark
};

#endif
