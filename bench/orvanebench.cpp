// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// What callers pay for each operation of the library, beside UDUNITS-2 doing
// the same work in the same process. Run without arguments for the timings and
// the summary table; --smoke runs every benchmark once, for CI, and judges
// nothing by time; any other argument goes to Google Benchmark.

#include <orvane/converter.h>
#include <orvane/query.h>
#include <orvane/ratehistory.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include "qalculatepeer.h"
#include "resulttable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QString>

#include <benchmark/benchmark.h>

#include <udunits2.h>

#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

using namespace Orvane;

namespace
{

constexpr char childOption[] = "--child";

// Typed names of each pair: ours as the catalogue accepts them, the peer's
// where its database spells the unit differently; and how closely the results
// agree, relative: to rounding where both define the units alike, otherwise
// as far as the peer's definition departs from ours.
struct Pair {
    const char *from;
    const char *to;
    UnitId fromId;
    UnitId toId;
    const char *peerFrom;
    const char *peerTo;
    double agreement = 1e-12;
};

const Pair pairs[] = {
    {"km", "mi", Kilometer, Mile, "km", "mi"},
    {"kg", "lb", Kilogram, Pound, "kg", "lb"},
    // The peer's acre is the US survey acre, 4.0e-6 larger than the international one.
    {"m²", "acre", SquareMeter, Acre, "m²", "acre", 5e-6},
    // The peer's gallon is 3.785412 l, 5.7e-8 above 231 cubic inches.
    {"l", "gallon", Liter, GallonUSLiquid, "l", "gallon", 1e-7},
    {"kJ", "BTU", Kilojoule, BTU, "kJ", "Btu"},
    // The peer's metric horsepower is 735.499 W, 3.4e-7 above 75 kgf·m/s.
    {"W", "hp", Watt, Horsepower, "W", "metric_horsepower", 5e-7},
    {"s", "h", Second, Hour, "s", "h"},
    {"Pa", "bar", Pascal, Bar, "Pa", "bar"},
    {"Hz", "kHz", Hertz, Kilohertz, "Hz", "kHz"},
    // "N" alone is the degree Newton of Temperature, the lowest category that
    // lists it; "N" typed as a target is looked up in Force only.
    {"lbf", "N", PoundForce, Newton, "lbf", "N"},
};

constexpr double amount = 5;

// The peer's database, loaded once for the benchmarks that run in this process.
ut_system *peerSystem()
{
    static ut_system *const system = [] {
        ut_set_error_message_handler(ut_ignore);
        return ut_read_xml(nullptr);
    }();
    return system;
}

double peerConvert(const char *from, const char *to, double number)
{
    ut_unit *const fromUnit = ut_parse(peerSystem(), from, UT_UTF8);
    ut_unit *const toUnit = ut_parse(peerSystem(), to, UT_UTF8);
    cv_converter *const converter = ut_get_converter(fromUnit, toUnit);
    const double result = converter ? cv_convert_double(converter, number) : NAN;
    cv_free(converter);
    ut_free(toUnit);
    ut_free(fromUnit);
    return result;
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

using Clock = std::chrono::steady_clock;

void printSeconds(Clock::time_point start, Clock::time_point end)
{
    std::printf("%.9f\n", std::chrono::duration<double>(end - start).count());
}

// The first currency conversion of a process reads the cached rate document.
// The parent points XDG_DATA_HOME at a directory of its own, so that the
// cache file put there is nobody's real one.
int firstCurrencyConversion()
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/liborvane/currency.xml");
    if (dataHome.isEmpty() || !path.startsWith(dataHome) || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return 1;
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(ORVANE_SAMPLE_RATES), path))
        return 1;

    const Converter converter;
    const Value euros(10, Eur);
    const Unit dollars = converter.unit(Usd);
    const Clock::time_point start = Clock::now();
    const Value result = euros.convertTo(dollars);
    const Clock::time_point end = Clock::now();
    if (!(std::fabs(result.number() - 11.718) < 1e-9)) // the sample's rate, 1.1718
        return 1;
    printSeconds(start, end);
    return 0;
}

// A history of realistic size, in the bank's format: 30 currencies on 7000
// working days, newest first, each rate with five significant digits.
constexpr int historyDays = 7000;
const char *const historyCurrencies[] = {"USD", "JPY", "BGN", "CZK", "DKK", "GBP", "HUF", "PLN", "RON", "SEK",
                                         "CHF", "ISK", "NOK", "TRY", "AUD", "BRL", "CAD", "CNY", "HKD", "IDR",
                                         "ILS", "INR", "KRW", "MXN", "MYR", "NZD", "PHP", "SGD", "THB", "ZAR"};
const QDate historyLastDay(2026, 12, 18);
// A Monday in the middle of it.
const QDate pastDay(2020, 3, 16);

QByteArray historyDocument()
{
    QByteArray document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gesmes:Envelope "
                          "xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                          "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n<Cube>\n";
    QDate day = historyLastDay;
    quint32 state = 1;
    for (int written = 0; written < historyDays; day = day.addDays(-1)) {
        if (day.dayOfWeek() > 5)
            continue;
        document += "<Cube time=\"" + day.toString(Qt::ISODate).toLatin1() + "\">";
        for (const char *code : historyCurrencies) {
            state = state * 1664525u + 1013904223u;
            const double rate = 0.5 + double(state >> 8) / double(1u << 24) * 20;
            document +=
                "<Cube currency=\"" + QByteArray(code) + "\" rate=\"" + QByteArray::number(rate, 'g', 5) + "\"/>";
        }
        document += "</Cube>\n";
        ++written;
    }
    return document + "</Cube>\n</gesmes:Envelope>\n";
}

// A data location holding that history as a download stores it, made once
// per run.
const QTemporaryDir &historyDataHome()
{
    static const QTemporaryDir dataHome = [] {
        QTemporaryDir directory;
        QFile document(directory.filePath(QStringLiteral("history.xml")));
        if (!document.open(QIODevice::WriteOnly) || document.write(historyDocument()) < 0)
            qFatal("cannot write the history");
        document.close();
        // The daily rates too, for the tool's conversion at today's rates.
        const QString daily = directory.filePath(QStringLiteral("orvane/liborvane/currency.xml"));
        if (!QDir().mkpath(QFileInfo(daily).absolutePath()) || !QFile::copy(QStringLiteral(ORVANE_SAMPLE_RATES), daily))
            qFatal("cannot store the daily rates");
        // For the children of this program and for the tool.
        for (const QString &application : {QCoreApplication::applicationName(), QStringLiteral("orvane")}) {
            QProcess store;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_DATA_HOME"), directory.path());
            store.setProcessEnvironment(environment);
            store.start(QStringLiteral(ORVANE_HISTORY_STORE), {document.fileName(), application});
            if (!store.waitForFinished(-1) || store.exitStatus() != QProcess::NormalExit || store.exitCode() != 0)
                qFatal("cannot store the history");
        }
        return directory;
    }();
    return dataHome;
}

// The first conversion at a past day's rates reads the stored history; the
// registry is built before, as for the first conversion at today's rates.
int firstPastDayConversion(bool heap)
{
    const Converter converter;
    const Value dollars(100, Usd);
    const Unit euros = converter.unit(Eur);
    RateHistory *history = RateHistory::instance();
    const size_t heapBefore = heapInUse();
    const Clock::time_point start = Clock::now();
    const Value result = history->convert(dollars, euros, pastDay);
    const Clock::time_point end = Clock::now();
    const size_t heapAfter = heapInUse();
    if (!std::isfinite(result.number()) || result.number() <= 0)
        return 1;
    if (heap)
        std::printf("%zu\n", heapAfter - heapBefore);
    else
        printSeconds(start, end);
    return 0;
}

// The count of the allocation counter preloaded into the process, or null
// without it.
using AllocationCount = unsigned long (*)();

AllocationCount allocationCounter()
{
    return reinterpret_cast<AllocationCount>(dlsym(RTLD_DEFAULT, "orvane_bench_allocations"));
}

// From the end of the build to the end of the exit handlers: what the process
// spends at exit taking apart what the build made.
Clock::time_point builtAt;

void printExitTime()
{
    printSeconds(builtAt, Clock::now());
}

// Child processes: each does one piece of one-time work in a process where
// nothing was loaded or cached before, and prints what it cost: seconds,
// heap bytes or allocations; or the time its exit takes afterwards.
int runChild(const QString &what)
{
    ut_set_error_message_handler(ut_ignore);
    if (what == QLatin1String("ours-rates"))
        return firstCurrencyConversion();
    if (what == QLatin1String("ours-history"))
        return firstPastDayConversion(false);
    if (what == QLatin1String("ours-history-heap"))
        return firstPastDayConversion(true);

    const AllocationCount allocations = allocationCounter();
    if (what.endsWith(QLatin1String("-allocations")) && !allocations)
        return 1;
    // Registered before anything the build makes, so that it runs after
    // every exit handler the build registers.
    if (what.endsWith(QLatin1String("-exit")) && std::atexit(printExitTime) != 0)
        return 1;

    // The registry stays held by the library, the peer's database by the leaked pointer.
    const bool ours = what.startsWith(QLatin1String("ours-"));
    const unsigned long allocationsBefore = allocations ? allocations() : 0;
    const size_t heapBefore = heapInUse();
    const Clock::time_point start = Clock::now();
    const UnitCategory length = ours ? Converter().category(LengthCategory) : UnitCategory();
    const bool built = ours ? !length.isNull() : ut_read_xml(nullptr) != nullptr;
    const Clock::time_point end = Clock::now();
    const size_t heapAfter = heapInUse();
    const unsigned long allocationsAfter = allocations ? allocations() : 0;
    if (!built)
        return 1;
    // A translated build that found no catalogue would measure the source texts.
    if (ours && !qEnvironmentVariable("LANGUAGE").isEmpty() && length.name() == QStringLiteral("Length"))
        return 1;
    if (what.endsWith(QLatin1String("-heap")))
        std::printf("%zu\n", heapAfter - heapBefore);
    else if (what.endsWith(QLatin1String("-allocations")))
        std::printf("%lu\n", allocationsAfter - allocationsBefore);
    else if (what.endsWith(QLatin1String("-exit")))
        builtAt = Clock::now(); // printed at exit
    else
        printSeconds(start, end);
    return 0;
}

double childMeasurement(const char *what, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(childOption), QString::fromLatin1(what)});
    bool ok = false;
    double measured = 0;
    if (child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        measured = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? measured : -1;
}

enum Language { SourceTexts, German, French, Polish };

// The catalogue a user of the language gets: the shipped one, compiled into
// the build tree's data directory, which no other location shadows for the
// child.
void setLanguage(QProcessEnvironment &environment, Language language)
{
    const char *const codes[] = {nullptr, "de", "fr", "pl"};
    if (language == SourceTexts)
        return;
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral(ORVANE_SHIPPED_TRANSLATIONS));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(codes[language]));
}

QProcessEnvironment childEnvironment(Language language, const QTemporaryDir &dataHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome.path());
    environment.remove(QStringLiteral("ORVANE_UNITS"));
    setLanguage(environment, language);
    return environment;
}

void freshProcessTime(benchmark::State &state, const char *what, Language language)
{
    const QTemporaryDir dataHome;
    const QProcessEnvironment environment = childEnvironment(language, dataHome);
    for (auto _ : state) {
        const double seconds = childMeasurement(what, environment);
        if (seconds < 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

// The same, in the data location that holds the generated history.
void pastDayProcessTime(benchmark::State &state, const char *what)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), historyDataHome().path());
    for (auto _ : state) {
        const double measured = childMeasurement(what, environment);
        if (measured < 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        if (std::strcmp(what, "ours-history-heap") == 0)
            state.counters["bytes"] = measured;
        else
            state.SetIterationTime(measured);
    }
}

enum Count { HeapBytes, Allocations };

// A child's count, in the counter the table reads.
void freshProcessCount(benchmark::State &state, const char *what, Language language, Count count)
{
    const QTemporaryDir dataHome;
    QProcessEnvironment environment = childEnvironment(language, dataHome);
    if (count == Allocations)
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ORVANE_ALLOCATION_COUNTER));
    double counted = 0;
    for (auto _ : state)
        counted = childMeasurement(what, environment);
    if (counted < 0)
        state.SkipWithError("the child process failed");
    state.counters[count == HeapBytes ? "bytes" : "allocations"] = counted;
}

// A whole process, from its start to its exit, as a shell runs it: its
// seconds, or -1 when it failed or printed something else than expected.
double wholeProcessSeconds(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                           const QByteArray &expected = "3.10686 miles\n")
{
    QProcess process;
    process.setProcessEnvironment(environment);
    const Clock::time_point start = Clock::now();
    process.start(program, arguments);
    const bool ok =
        process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const Clock::time_point end = Clock::now();
    const QByteArray output = process.readAllStandardOutput();
    // An expected text that ends in a line break is the whole output, any other its end.
    if (!ok || (expected.endsWith('\n') ? output != expected : !output.endsWith(expected + '\n')))
        return -1;
    return std::chrono::duration<double>(end - start).count();
}

// Without a definitions file of the user's: the default path, where none is.
QProcessEnvironment toolEnvironment(const QTemporaryDir &dataHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome.path());
    environment.remove(QStringLiteral("ORVANE_UNITS"));
    return environment;
}

// A definitions file of 1,000 units of several categories, a tenth of them
// money in a floating currency, every line read, written into dir; the
// environment that names it.
QProcessEnvironment withThousandDefinitions(QProcessEnvironment environment, const QTemporaryDir &dir)
{
    const char *const quantities[] = {"1.5 m", "2 g", "3 s",  "4 km/h", "5 l",
                                      "6 kWh", "7 W", "8 Pa", "9 m^2",  "0.5 USD"};
    QByteArray definitions = "# 1,000 definitions\n";
    for (int i = 0; i < 1000; ++i) {
        const QByteArray n = QByteArray::number(i);
        definitions += "zu" + n + ", zunit" + n + ", zunits" + n + " = " + quantities[i % std::size(quantities)] + '\n';
    }
    const QString path = dir.filePath(QStringLiteral("units"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(definitions) != definitions.size())
        return QProcessEnvironment();
    environment.insert(QStringLiteral("ORVANE_UNITS"), path);
    return environment;
}

// The times of the tool without a definitions file, each measured next to a
// run with 1,000 definitions, for the benchmark without to report.
std::deque<double> &withoutBesideUserUnits()
{
    static std::deque<double> seconds;
    return seconds;
}

void toolWithUserUnits(benchmark::State &state)
{
    const QTemporaryDir dataHome;
    const QProcessEnvironment without = toolEnvironment(dataHome);
    const QProcessEnvironment with = withThousandDefinitions(without, dataHome);
    const QStringList arguments = {QStringLiteral("5"), QStringLiteral("km"), QStringLiteral("mi")};
    bool withFirst = false;
    for (auto _ : state) {
        withFirst = !withFirst;
        double plain = withFirst ? 0 : wholeProcessSeconds(QStringLiteral(ORVANE_TOOL), arguments, without);
        const double seconds = with.isEmpty() ? -1 : wholeProcessSeconds(QStringLiteral(ORVANE_TOOL), arguments, with);
        if (withFirst)
            plain = wholeProcessSeconds(QStringLiteral(ORVANE_TOOL), arguments, without);
        if (plain < 0 || seconds < 0) {
            state.SkipWithError("the process failed or printed something else");
            break;
        }
        withoutBesideUserUnits().push_back(plain);
        state.SetIterationTime(seconds);
    }
}

void toolWithoutUserUnits(benchmark::State &state)
{
    const QTemporaryDir dataHome;
    const QProcessEnvironment environment = toolEnvironment(dataHome);
    const QStringList arguments = {QStringLiteral("5"), QStringLiteral("km"), QStringLiteral("mi")};
    std::deque<double> &measured = withoutBesideUserUnits();
    for (auto _ : state) {
        double seconds;
        if (measured.empty()) {
            seconds = wholeProcessSeconds(QStringLiteral(ORVANE_TOOL), arguments, environment);
        } else {
            seconds = measured.front();
            measured.pop_front();
        }
        if (seconds < 0) {
            state.SkipWithError("the process failed or printed something else");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

// The first use of the library, the registry's build, with 1,000 definitions.
void buildWithUserUnits(benchmark::State &state)
{
    const QTemporaryDir dataHome;
    const QProcessEnvironment environment = withThousandDefinitions(childEnvironment(SourceTexts, dataHome), dataHome);
    for (auto _ : state) {
        const double seconds = environment.isEmpty() ? -1 : childMeasurement("ours-build", environment);
        if (seconds < 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

// The tool converting currencies, at today's rates or at a past day's, as a
// whole process, in the data location of the generated history.
void toolCurrencyProcess(benchmark::State &state, bool pastDayRates)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), historyDataHome().path());
    environment.insert(QStringLiteral("ORVANE_NO_DOWNLOAD"), QString());
    QStringList arguments = {QStringLiteral("100"), QStringLiteral("USD"), QStringLiteral("EUR")};
    if (pastDayRates)
        arguments << QStringLiteral("on") << pastDay.toString(Qt::ISODate);
    // The sample's dollar at 1.1718; the generated history's rate of the day.
    const QByteArray expected = pastDayRates ? QByteArray("euros") : QByteArray("85.3388 euros\n");
    for (auto _ : state) {
        const double seconds = wholeProcessSeconds(QStringLiteral(ORVANE_TOOL), arguments, environment, expected);
        if (seconds < 0) {
            state.SkipWithError("the process failed or printed something else");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

// The bare tool's times, each measured next to a run of the tool in the
// language, for the floor's benchmark to report: so that both see the same
// load of the machine, which on a shared one moves more between benchmarks
// than the floor and the tool differ.
std::deque<double> &floorBesideTool(Language language)
{
    static std::deque<double> seconds[Polish + 1];
    return seconds[language];
}

void toolProcess(benchmark::State &state, Language language)
{
    const QTemporaryDir dataHome;
    QProcessEnvironment environment = toolEnvironment(dataHome);
    setLanguage(environment, language);
    const QStringList arguments = {QStringLiteral("5"), QStringLiteral("km"), QStringLiteral("mi")};
    const QByteArray expected = language == Polish ? "3.10686 mili\n" : "3.10686 miles\n";
    bool toolFirst = false;
    for (auto _ : state) {
        // In turn first and second, so that neither always finds the other's pages cached.
        toolFirst = !toolFirst;
        double floor = toolFirst ? 0 : wholeProcessSeconds(QStringLiteral(ORVANE_BARE_TOOL), {}, environment);
        const double tool = wholeProcessSeconds(QStringLiteral(ORVANE_TOOL), arguments, environment, expected);
        if (toolFirst)
            floor = wholeProcessSeconds(QStringLiteral(ORVANE_BARE_TOOL), {}, environment);
        if (floor < 0 || tool < 0) {
            state.SkipWithError("the process failed or printed something else");
            break;
        }
        floorBesideTool(language).push_back(floor);
        state.SetIterationTime(tool);
    }
}

// Reports the times measured beside the tool in the language; runs the bare
// tool itself when there are none (the tool's benchmark filtered out).
void floorProcess(benchmark::State &state, Language language)
{
    const QTemporaryDir dataHome;
    const QProcessEnvironment environment = toolEnvironment(dataHome);
    std::deque<double> &measured = floorBesideTool(language);
    for (auto _ : state) {
        double seconds;
        if (measured.empty()) {
            seconds = wholeProcessSeconds(QStringLiteral(ORVANE_BARE_TOOL), {}, environment);
        } else {
            seconds = measured.front();
            measured.pop_front();
        }
        if (seconds < 0) {
            state.SkipWithError("the process failed or printed something else");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

// The phrases of the standard-input benchmark, repeated to fill its lines.
constexpr int inputLineCount = 100000;
const char *const inputPhrases[] = {"5 km mi", "1 h 30 min to min", "20 °C °F",     "173 cm to ft in",
                                    "3 GB B",  "2.5 kg lb",         "-40 °F to °C", "1 nautical mile to m"};

// One process of the tool converting inputLineCount lines of standard input,
// from its start to its exit; every line must give one answer.
void toolLines(benchmark::State &state)
{
    const QTemporaryDir dataHome;
    const QProcessEnvironment environment = toolEnvironment(dataHome);
    QByteArray input;
    for (int i = 0; i < inputLineCount; ++i)
        input += QByteArray(inputPhrases[i % std::size(inputPhrases)]) + '\n';
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        const Clock::time_point start = Clock::now();
        process.start(QStringLiteral(ORVANE_TOOL), QStringList());
        process.write(input);
        process.closeWriteChannel();
        const bool ok =
            process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        const Clock::time_point end = Clock::now();
        const QByteArray output = process.readAllStandardOutput();
        if (!ok || output.count('\n') != inputLineCount || !output.startsWith("3.10686 miles\n90 minutes\n")) {
            state.SkipWithError("the tool failed or answered otherwise");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

// inputLineCount runs of "orvane 5 km mi", one process each: the mean of a
// sample of runs per iteration, times inputLineCount.
void toolRuns(benchmark::State &state)
{
    constexpr int sampleRuns = 20;
    const QTemporaryDir dataHome;
    const QProcessEnvironment environment = toolEnvironment(dataHome);
    const QStringList arguments = {QStringLiteral("5"), QStringLiteral("km"), QStringLiteral("mi")};
    for (auto _ : state) {
        double seconds = 0;
        for (int run = 0; run < sampleRuns && seconds >= 0; ++run) {
            const double one = wholeProcessSeconds(QStringLiteral(ORVANE_TOOL), arguments, environment);
            seconds = one < 0 ? -1 : seconds + one;
        }
        if (seconds < 0) {
            state.SkipWithError("the process failed or printed something else");
            break;
        }
        state.SetIterationTime(seconds / sampleRuns * inputLineCount);
    }
}

void unitByName(benchmark::State &state, const char *name, CategoryId expected)
{
    const Converter converter;
    const QString text = QString::fromUtf8(name);
    if (converter.unit(text).categoryId() != expected) {
        state.SkipWithError("the name resolves to another category");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.unit(text));
}

void peerParseUnknown(benchmark::State &state, const char *name)
{
    ut_system *const system = peerSystem();
    for (auto _ : state) {
        ut_unit *const unit = ut_parse(system, name, UT_UTF8);
        benchmark::DoNotOptimize(unit);
        if (unit) {
            state.SkipWithError("the peer knows the name");
            ut_free(unit);
            break;
        }
    }
}

// Before timing, each form of a pair must give the same number as the others
// and agree with the peer as closely as the pair's definitions allow.
bool checked(benchmark::State &state, const Pair &pair)
{
    const Converter converter;
    const Unit from = converter.unit(pair.fromId);
    const Unit to = converter.unit(pair.toId);
    const double byName = Value(amount, QString::fromUtf8(pair.from)).convertTo(QString::fromUtf8(pair.to)).number();
    const double byId = Value(amount, pair.fromId).convertTo(pair.toId).number();
    const double byUnit = Value(amount, from).convertTo(to).number();
    const double raw = to.fromDefault(from.toDefault(amount));
    const double peer = peerConvert(pair.peerFrom, pair.peerTo, amount);
    if (Value(amount, QString::fromUtf8(pair.from)).unit() != from || byName != byId || byName != byUnit
        || byName != raw) {
        state.SkipWithError("the forms of the conversion disagree");
        return false;
    }
    if (!(std::fabs(byName - peer) <= pair.agreement * std::fabs(peer))) {
        state.SkipWithError("the conversion disagrees with the peer");
        return false;
    }
    return true;
}

void convertByNames(benchmark::State &state, const Pair &pair)
{
    if (!checked(state, pair))
        return;
    const QString from = QString::fromUtf8(pair.from);
    const QString to = QString::fromUtf8(pair.to);
    for (auto _ : state) {
        double number = amount;
        benchmark::DoNotOptimize(number);
        benchmark::DoNotOptimize(Value(number, from).convertTo(to));
    }
}

void convertByIds(benchmark::State &state, const Pair &pair)
{
    if (!checked(state, pair))
        return;
    for (auto _ : state) {
        double number = amount;
        benchmark::DoNotOptimize(number);
        benchmark::DoNotOptimize(Value(number, pair.fromId).convertTo(pair.toId));
    }
}

void convertByUnits(benchmark::State &state, const Pair &pair)
{
    if (!checked(state, pair))
        return;
    const Converter converter;
    const Unit from = converter.unit(pair.fromId);
    const Unit to = converter.unit(pair.toId);
    for (auto _ : state) {
        double number = amount;
        benchmark::DoNotOptimize(number);
        benchmark::DoNotOptimize(Value(number, from).convertTo(to));
    }
}

void convertRaw(benchmark::State &state, const Pair &pair)
{
    if (!checked(state, pair))
        return;
    const Converter converter;
    const Unit from = converter.unit(pair.fromId);
    const Unit to = converter.unit(pair.toId);
    for (auto _ : state) {
        double number = amount;
        benchmark::DoNotOptimize(number);
        benchmark::DoNotOptimize(to.fromDefault(from.toDefault(number)));
    }
}

void peerConvertByNames(benchmark::State &state, const Pair &pair)
{
    for (auto _ : state) {
        double number = amount;
        benchmark::DoNotOptimize(number);
        benchmark::DoNotOptimize(peerConvert(pair.peerFrom, pair.peerTo, number));
    }
}

void peerConvertResolved(benchmark::State &state, const Pair &pair)
{
    ut_unit *const from = ut_parse(peerSystem(), pair.peerFrom, UT_UTF8);
    ut_unit *const to = ut_parse(peerSystem(), pair.peerTo, UT_UTF8);
    cv_converter *const converter = ut_get_converter(from, to);
    if (!converter) {
        state.SkipWithError("the peer cannot convert the pair");
    } else {
        for (auto _ : state) {
            double number = amount;
            benchmark::DoNotOptimize(number);
            benchmark::DoNotOptimize(cv_convert_double(converter, number));
        }
    }
    cv_free(converter);
    ut_free(to);
    ut_free(from);
}

enum Rendering { Words, Symbol };

void render(benchmark::State &state, double number, const char *unit, Rendering rendering)
{
    const Value value(number, QString::fromUtf8(unit));
    if (!value.isValid()) {
        state.SkipWithError("the unit name is unknown");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(rendering == Words ? value.toString() : value.toSymbolString());
}

// The same phrase parsed and converted by both, checked to agree first.
void queryPhrase(benchmark::State &state, const char *phrase)
{
    loadQalculate();
    const Query query(QString::fromUtf8(phrase), QLocale::c());
    const double peer = qalculatePhrase(phrase);
    if (!query.isValid() || !(std::fabs(query.resultNumber() - peer) <= 1e-12 * std::fabs(peer))) {
        state.SkipWithError("Query and libqalculate disagree");
        return;
    }
    const QString text = QString::fromUtf8(phrase);
    for (auto _ : state)
        benchmark::DoNotOptimize(Query(text).resultNumber());
}

// The costliest phrases of maximumLength characters for the expression
// reader: many composed words, many words that may connect, deep nesting;
// and a question that reads as no phrase, which is read twice.
QString worstPhrase(int which)
{
    if (which == 3) {
        QString text = QStringLiteral("how many");
        while (text.size() + 10 <= Query::maximumLength)
            text += QStringLiteral(" to m");
        return text + QStringLiteral(" in m");
    }
    const QString unit[] = {QStringLiteral(" Nm"), QStringLiteral(" in"), QStringLiteral("(")};
    QString text = which == 2 ? QString() : QStringLiteral("1");
    while (text.size() + unit[which].size() <= Query::maximumLength)
        text += unit[which];
    return which == 2 ? text.left(Query::maximumLength - 3) + QStringLiteral("1 m") : text;
}

void queryWorstPhrase(benchmark::State &state, int which)
{
    const QString text = worstPhrase(which);
    for (auto _ : state)
        benchmark::DoNotOptimize(Query(text).error());
}

// A phrase that needs no peer to agree with: questions, errors, sums.
void queryText(benchmark::State &state, const char *phrase)
{
    const QString text = QString::fromUtf8(phrase);
    for (auto _ : state)
        benchmark::DoNotOptimize(Query(text, QLocale::c()).error());
}

void peerPhrase(benchmark::State &state, const char *phrase)
{
    loadQalculate();
    for (auto _ : state)
        benchmark::DoNotOptimize(qalculatePhrase(phrase));
}

class Registrar
{
public:
    Registrar(ResultTable &table, bool smoke)
        : m_table(table)
        , m_smoke(smoke)
    {
    }

    template<typename... Args>
    benchmark::internal::Benchmark *add(const std::string &name, Args &&...args)
    {
        benchmark::internal::Benchmark *b = benchmark::RegisterBenchmark(name.c_str(), std::forward<Args>(args)...);
        if (m_smoke)
            b->Iterations(1);
        return b;
    }

    // A benchmark whose every iteration is a child process: a fixed count, since
    // Google Benchmark would otherwise spawn thousands to fill its minimum time.
    void freshProcess(const std::string &name, const char *what, benchmark::TimeUnit unit,
                      Language language = SourceTexts)
    {
        add(name, freshProcessTime, what, language)->UseManualTime()->Iterations(m_smoke ? 1 : 50)->Unit(unit);
    }

    void wholeProcess(const std::string &name, void (*function)(benchmark::State &, Language), Language language)
    {
        add(name, function, language)->UseManualTime()->Iterations(m_smoke ? 1 : 50)->Unit(benchmark::kMillisecond);
    }

    // A benchmark of whole processes without a language, fifty of them.
    void processes(const std::string &name, void (*function)(benchmark::State &))
    {
        add(name, function)->UseManualTime()->Iterations(m_smoke ? 1 : 50)->Unit(benchmark::kMillisecond);
    }

    // A benchmark of whole processes that each take a second or more.
    void longProcess(const std::string &name, void (*function)(benchmark::State &))
    {
        add(name, function)->UseManualTime()->Iterations(m_smoke ? 1 : 5)->Unit(benchmark::kMillisecond);
    }

    bool smoke() const { return m_smoke; }

    void row(const std::string &operation, const std::string &ours, const std::string &peer,
             TableRow::Target target = TableRow::NoTarget, double bound = 0, double secondsBelow = 0)
    {
        m_table.addRow({operation, ours, peer, target, bound, secondsBelow});
    }

private:
    ResultTable &m_table;
    bool m_smoke;
};

void registerBenchmarks(Registrar &r)
{
    r.freshProcess("ours/registry build", "ours-build", benchmark::kMillisecond);
    r.freshProcess("peer/ut_read_xml", "peer-build", benchmark::kMillisecond);
    r.row("registry build (fresh process) / peer database load", "ours/registry build", "peer/ut_read_xml",
          TableRow::RatioAtMost, 0.1);
    for (const auto &[language, name] : {std::pair{German, "German"}, {French, "French"}, {Polish, "Polish"}}) {
        const std::string benchmark = std::string("ours/registry build, ") + name + " catalogue";
        r.freshProcess(benchmark, "ours-build", benchmark::kMillisecond, language);
        r.row(std::string("registry build with the ") + name + " catalogue (fresh process) / peer database load",
              benchmark, "peer/ut_read_xml", TableRow::RatioAtMost, 0.2);
    }
    r.add("ours/registry heap", freshProcessCount, "ours-heap", SourceTexts, HeapBytes)->Iterations(1);
    r.add("peer/database heap", freshProcessCount, "peer-heap", SourceTexts, HeapBytes)->Iterations(1);
    r.row("heap held after the build", "ours/registry heap", "peer/database heap", TableRow::BytesBelow,
          300 * 1024);
    r.add("ours/registry heap, German catalogue", freshProcessCount, "ours-heap", German, HeapBytes)->Iterations(1);
    r.row("heap held after the build with the German catalogue", "ours/registry heap, German catalogue",
          "peer/database heap");
    r.add("ours/registry allocations", freshProcessCount, "ours-allocations", SourceTexts, Allocations)
        ->Iterations(1);
    r.add("peer/database allocations", freshProcessCount, "peer-allocations", SourceTexts, Allocations)
        ->Iterations(1);
    r.row("allocations in the build", "ours/registry allocations", "peer/database allocations");
    r.add("ours/registry allocations, German catalogue", freshProcessCount, "ours-allocations", German, Allocations)
        ->Iterations(1);
    r.row("allocations in the build with the German catalogue", "ours/registry allocations, German catalogue",
          "peer/database allocations");
    r.freshProcess("ours/exit after the build", "ours-exit", benchmark::kMicrosecond);
    r.row("exit after the build (fresh process): exit handlers, the registry's included", "ours/exit after the build",
          "");
    r.wholeProcess("ours/orvane 5 km mi", toolProcess, SourceTexts);
    r.wholeProcess("floor/bare QCoreApplication tool", floorProcess, SourceTexts);
    r.row("orvane 5 km mi, whole process / a bare QCoreApplication tool printing one line", "ours/orvane 5 km mi",
          "floor/bare QCoreApplication tool", TableRow::RatioAtMost, 1.25);
    r.processes("ours/orvane 5 km mi, 1,000 user definitions", toolWithUserUnits);
    r.processes("ours/orvane 5 km mi, beside 1,000 user definitions", toolWithoutUserUnits);
    r.row("orvane 5 km mi with 1,000 user definitions / without a definitions file, whole process",
          "ours/orvane 5 km mi, 1,000 user definitions", "ours/orvane 5 km mi, beside 1,000 user definitions",
          TableRow::RatioAtMost, 1.3);
    r.processes("ours/registry build, 1,000 user definitions", buildWithUserUnits);
    r.row("registry build with 1,000 user definitions (fresh process) / without",
          "ours/registry build, 1,000 user definitions", "ours/registry build");
    r.wholeProcess("ours/orvane 5 km mi, LANGUAGE=pl", toolProcess, Polish);
    r.wholeProcess("floor/bare QCoreApplication tool, beside LANGUAGE=pl", floorProcess, Polish);
    r.row("LANGUAGE=pl orvane 5 km mi, whole process / a bare QCoreApplication tool printing one line",
          "ours/orvane 5 km mi, LANGUAGE=pl", "floor/bare QCoreApplication tool, beside LANGUAGE=pl",
          TableRow::RatioAtMost, 1.25);
    r.longProcess("ours/orvane, 100,000 lines of standard input", toolLines);
    r.longProcess("ours/100,000 runs of orvane 5 km mi, extrapolated", toolRuns);
    r.row("orvane converting 100,000 lines of standard input / 100,000 runs of orvane 5 km mi (from 20 runs)",
          "ours/orvane, 100,000 lines of standard input", "ours/100,000 runs of orvane 5 km mi, extrapolated",
          TableRow::SecondsAtMost, 2.0);

    r.add("ours/unit by name, first category", unitByName, "km", LengthCategory);
    r.row("Converter::unit(\"km\"), first category", "ours/unit by name, first category", "");
    r.add("ours/unit by name, last category", unitByName, "KiB", BinaryDataCategory);
    r.row("Converter::unit(\"KiB\"), last category", "ours/unit by name, last category", "");
    r.add("ours/unit by name, unknown", unitByName, "zorkmid", InvalidCategory);
    r.add("peer/ut_parse, unknown", peerParseUnknown, "zorkmid");
    r.row("unknown text \"zorkmid\" / failing ut_parse", "ours/unit by name, unknown", "peer/ut_parse, unknown",
          TableRow::RatioAtMost, 0.1);

    for (const Pair &pair : pairs) {
        const std::string label = std::string(pair.from) + "→" + pair.to;
        r.add("ours/by names " + label, convertByNames, pair);
        r.add("peer/by names " + label, peerConvertByNames, pair);
        r.row(label + " by names / ut_parse×2 + ut_get_converter + cv_convert_double", "ours/by names " + label,
              "peer/by names " + label, TableRow::RatioAtMost, 0.05);
        r.add("ours/by UnitIds " + label, convertByIds, pair);
        r.row(label + " by UnitIds", "ours/by UnitIds " + label, "");
        r.add("ours/by Units " + label, convertByUnits, pair);
        r.add("peer/resolved " + label, peerConvertResolved, pair);
        r.row(label + " Value between Units / cv_convert_double", "ours/by Units " + label, "peer/resolved " + label,
              TableRow::RatioAtMost, 8);
        r.add("ours/raw " + label, convertRaw, pair);
        r.row(label + " fromDefault(toDefault(x)) / cv_convert_double", "ours/raw " + label,
              "peer/resolved " + label, TableRow::RatioAtMost, 1.0);
    }

    r.add("ours/Query phrase", queryPhrase, "5 km to mi");
    r.add("peer/qalculate phrase", peerPhrase, "5 km to mi");
    r.row("Query(\"5 km to mi\").result() / libqalculate calculate(\"5 km to mi\")", "ours/Query phrase",
          "peer/qalculate phrase", TableRow::RatioAtMost, 0.01, 1e-6);

    for (const char *phrase : {"2 kW * 3 h to kWh", "7.8 g/cm3 to lb/ft3"}) {
        r.add(std::string("ours/Query expression ") + phrase, queryPhrase, phrase);
        r.add(std::string("peer/qalculate expression ") + phrase, peerPhrase, phrase);
        r.row(std::string("Query(\"") + phrase + "\") / libqalculate calculate",
              std::string("ours/Query expression ") + phrase, std::string("peer/qalculate expression ") + phrase,
              TableRow::RatioAtMost, 0.02);
    }
    // Beside the plain phrase: a question costs the phrase it asks, an
    // unknown name its suggestions once, an expression a reading of its own.
    r.add("ours/Query mile to feet", queryText, "mile to feet");
    r.add("ours/Query question", queryText, "how many feet in a mile");
    r.row("Query(\"how many feet in a mile\") / Query(\"mile to feet\")", "ours/Query question",
          "ours/Query mile to feet", TableRow::RatioAtMost, 10);
    r.add("ours/Query unknown unit", queryText, "5 furlongz to m");
    r.row("Query(\"5 furlongz to m\"), suggestions included / Query(\"5 km to mi\")", "ours/Query unknown unit",
          "ours/Query phrase", TableRow::RatioAtMost, 30);
    r.row("Query(\"7.8 g/cm3 to lb/ft3\") / Query(\"5 km to mi\")", "ours/Query expression 7.8 g/cm3 to lb/ft3",
          "ours/Query phrase", TableRow::RatioAtMost, 5);
    r.add("ours/Query sum", queryText, "5 km + 300 m to mi");
    r.row("Query(\"5 km + 300 m to mi\") / Query(\"5 km to mi\")", "ours/Query sum", "ours/Query phrase",
          TableRow::RatioAtMost, 5);
    for (const int which : {0, 1, 2, 3}) {
        const std::string name = "ours/Query worst phrase " + std::to_string(which);
        r.add(name, queryWorstPhrase, which);
        r.row("Query of 1024 characters: "
                  + std::string(which == 0       ? "composed words"
                                    : which == 1 ? "\"in\" words"
                                    : which == 2 ? "open parentheses"
                                                 : "a question of \"to m\" words"),
              name, "");
    }

    r.add("ours/toString integer", render, 5.0, "km", Words);
    r.row("toString(), 5 km (integer message)", "ours/toString integer", "");
    r.add("ours/toString real", render, 3.10686, "mi", Words);
    r.row("toString(), 3.10686 mi (real message)", "ours/toString real", "");
    r.add("ours/toSymbolString", render, 3.10686, "mi", Symbol);
    r.row("toSymbolString(), 3.10686 mi", "ours/toSymbolString", "");
    r.freshProcess("ours/first currency conversion", "ours-rates", benchmark::kMicrosecond);
    r.row("first currency conversion: reads the daily rate document (29 rates, 1.5 KB), fresh process",
          "ours/first currency conversion", "");
    r.add("ours/first past-day conversion", pastDayProcessTime, "ours-history")
        ->UseManualTime()
        ->Iterations(r.smoke() ? 1 : 50)
        ->Unit(benchmark::kMicrosecond);
    r.row("first conversion at a past day's rates (history of 30 currencies, 7000 days), fresh process / first "
          "currency conversion",
          "ours/first past-day conversion", "ours/first currency conversion", TableRow::RatioAtMost, 1.5);
    r.add("ours/orvane 100 USD EUR", toolCurrencyProcess, false)
        ->UseManualTime()
        ->Iterations(r.smoke() ? 1 : 50)
        ->Unit(benchmark::kMillisecond);
    r.add("ours/orvane 100 USD EUR on 2020-03-16", toolCurrencyProcess, true)
        ->UseManualTime()
        ->Iterations(r.smoke() ? 1 : 50)
        ->Unit(benchmark::kMillisecond);
    r.row("orvane 100 USD EUR on 2020-03-16 (history of 30 currencies, 7000 days) / orvane 100 USD EUR, whole "
          "processes",
          "ours/orvane 100 USD EUR on 2020-03-16", "ours/orvane 100 USD EUR", TableRow::RatioAtMost, 1.5);
    r.add("ours/past-day heap", pastDayProcessTime, "ours-history-heap")->Iterations(1);
    r.row("heap taken by the first past-day conversion (the history in use)", "ours/past-day heap", "",
          TableRow::BytesBelow, 4 * 1024 * 1024);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], childOption) == 0)
        return runChild(QString::fromLocal8Bit(argv[2]));

    std::vector<char *> arguments(argv, argv + argc);
    const auto smokeOption = std::find_if(arguments.begin(), arguments.end(),
                                          [](const char *a) { return std::strcmp(a, "--smoke") == 0; });
    const bool smoke = smokeOption != arguments.end();
    if (smoke)
        arguments.erase(smokeOption);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;

    ResultTable table;
    Registrar registrar(table, smoke);
    registerBenchmarks(registrar);
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();

    // Once, each benchmark is timed too briefly to judge a target.
    if (smoke) {
        std::printf("\nbench: %d passed, %d failed\n", table.passed(), table.failed());
        return table.failed() == 0 ? 0 : 1;
    }
    table.print();
    std::printf("\nbench: %d passed, %d failed; %d of %d targets missed\n", table.passed(), table.failed(),
                table.missedTargets(), table.targets());
    return table.failed() == 0 && table.missedTargets() == 0 ? 0 : 1;
}
