// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "resulttable.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include <unistd.h>

namespace
{

// Collects benchmark results while the console reporter prints them, then holds them against the
// rows' targets in a Markdown table. ReportRuns files the times and counters of error-free runs
// under the benchmark's function name and keeps errors in a separate map; cell and verdict look
// results up by that same name. Verdicts are not stored: print, targets and missedTargets work
// them out anew from what has been reported so far, so they belong after the runs.
std::string formatted(const char *format, double number, const char *unit)
{
    char text[64];
    // Every format must take a double and then a string, in that order, even where there is no
    // unit to print.
    std::snprintf(text, sizeof text, format, number, unit);
    return text;
}

std::string duration(double seconds)
{
    // 2.5e-5 s is not below 1e-6 but is below 1e-3, so it prints as "25 µs".
    if (seconds < 1e-6)
        return formatted("%.3g %s", seconds * 1e9, "ns");
    if (seconds < 1e-3)
        return formatted("%.3g %s", seconds * 1e6, "µs");
    if (seconds < 1)
        return formatted("%.3g %s", seconds * 1e3, "ms");
    return formatted("%.3g %s", seconds, "s");
}

std::string size(double bytes)
{
    if (bytes < 1024 * 1024)
        return formatted("%.0f %s", bytes / 1024, "KiB");
    return formatted("%.2f %s", bytes / (1024 * 1024), "MiB");
}

// Of several repetitions, the fastest: on a shared machine the others mostly
// measure what else ran.
double fastest(const std::vector<double> &seconds)
{
    // Needs at least one entry; ReportRuns adds a time to every result it creates, so a result
    // that find() returns has one.
    return *std::min_element(seconds.begin(), seconds.end());
}

std::string cpuModel()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        // Matches only at the start of a line, and the first match wins. In "model name : X" the
        // offset of 2 skips the colon and the space after it.
        if (line.rfind("model name", 0) == 0)
            return line.substr(line.find(':') + 2);
    }
    return "unknown processor";
}

} // namespace

ResultTable::ResultTable()
    : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular)
{
}

bool ResultTable::ReportContext(const Context &context)
{
    m_cpus = context.cpu_info.num_cpus;
    return ConsoleReporter::ReportContext(context);
}

void ResultTable::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        // Aggregates such as the mean or median arrive as runs too; counting them would mix
        // summaries into the repetitions.
        if (run.run_type != Run::RT_Iteration)
            continue;
        // An error in any repetition fails the benchmark.
        bool &failed = m_failed[run.run_name.function_name];
        // The flag starts false and, once set, stays set, so a later good repetition cannot clear
        // it. Error-free benchmarks get an entry too, which is what passed() counts.
        failed = failed || run.error_occurred;
        if (run.error_occurred)
            continue;
        Result &result = m_results[run.run_name.function_name];
        result.seconds.push_back(run.real_accumulated_time / double(run.iterations));
        const auto bytes = run.counters.find("bytes");
        if (bytes != run.counters.end())
            result.bytes = bytes->second;
        const auto allocations = run.counters.find("allocations");
        if (allocations != run.counters.end())
            result.allocations = allocations->second;
    }
}

int ResultTable::count(bool failed) const
{
    return int(std::count_if(m_failed.begin(), m_failed.end(), [failed](const auto &b) { return b.second == failed; }));
}

const ResultTable::Result *ResultTable::find(const std::string &name) const
{
    const auto it = m_results.find(name);
    return it == m_results.end() ? nullptr : &it->second;
}

std::string ResultTable::cell(const std::string &name) const
{
    const Result *result = find(name);
    if (!result)
        return "—";
    if (result->bytes >= 0)
        return size(result->bytes);
    if (result->allocations >= 0)
        return formatted("%.0f%s", result->allocations, "");
    return duration(fastest(result->seconds));
}

ResultTable::Verdict ResultTable::verdict(const TableRow &row) const
{
    Verdict v;
    const Result *ours = find(row.ours);
    const Result *peer = row.peer.empty() ? nullptr : find(row.peer);
    if (ours && peer) {
        if (ours->bytes >= 0)
            v.ratio = ours->bytes / peer->bytes;
        else if (ours->allocations >= 0)
            v.ratio = ours->allocations / peer->allocations;
        else
            v.ratio = fastest(ours->seconds) / fastest(peer->seconds);
    }
    if (row.target == TableRow::RatioAtMost) {
        v.target = formatted("ratio ≤ %g%s", row.bound, "");
        if (v.ratio >= 0)
            v.met = v.ratio <= row.bound ? "yes" : "no";
        // This limit can only turn the verdict to "no", and applies even without a peer. With a
        // bound of 0.5, 2 µs against 8 µs gives 0.25 and "yes", but a limit of 1 µs makes it "no".
        if (row.secondsBelow > 0) {
            v.target += ", < " + duration(row.secondsBelow);
            if (ours && fastest(ours->seconds) >= row.secondsBelow)
                v.met = "no";
        }
    } else if (row.target == TableRow::SecondsAtMost) {
        v.target = "≤ " + duration(row.bound);
        if (ours)
            v.met = fastest(ours->seconds) <= row.bound ? "yes" : "no";
    } else if (row.target == TableRow::BytesBelow) {
        v.target = "< " + size(row.bound);
        if (ours)
            v.met = ours->bytes < row.bound ? "yes" : "no";
    }
    return v;
}

int ResultTable::targets() const
{
    return int(
        std::count_if(m_rows.begin(), m_rows.end(), [this](const TableRow &row) { return verdict(row).met != "—"; }));
}

int ResultTable::missedTargets() const
{
    return int(
        std::count_if(m_rows.begin(), m_rows.end(), [this](const TableRow &row) { return verdict(row).met == "no"; }));
}

void ResultTable::print() const
{
    std::printf("\nMachine: %s, %d logical CPUs\n\n", cpuModel().c_str(), m_cpus);
    std::printf("| operation | ours | peer | ours ÷ peer | target | met |\n");
    std::printf("|---|---:|---:|---:|---|---|\n");
    for (const TableRow &row : m_rows) {
        const Verdict v = verdict(row);
        // The temporary strings behind c_str() live until the end of this statement, so they must
        // stay inside the call.
        std::printf("| %s | %s | %s | %s | %s | %s |\n", row.operation.c_str(), cell(row.ours).c_str(),
                    row.peer.empty() ? "—" : cell(row.peer).c_str(),
                    v.ratio >= 0 ? formatted("%.3g%s", v.ratio, "").c_str() : "—", v.target.c_str(), v.met.c_str());
    }
}
