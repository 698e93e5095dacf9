/*
 * Turns typed text into catalogue threads, and threads back into joined names and a taper setting.
 * Typed text and catalogue names go through the same normalizing, so an exact look-up in an index
 * of spellings can compare them directly. Only when that look-up fails does a slower pass over the
 * catalogue run, by edit distance for suggestions or by substring for a list. The threads handed
 * back are pointers into the catalogue's table, not copies.
 */
#include "threads/thread_names.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numbers>
#include <optional>

// Marks a caption for Qt's translation tool, which reads the source as text; the window puts
// it into the caption language where it shows it. Qt defines it the same way.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace threads {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Lower case, × and * as x, no inch marks, and no blanks but those between two numbers,
// which become the dash a size and its count would have: "1 1/4 UNC" reads "1-1/4unc".
std::string normalized(std::string_view text)
{
    std::string out;
    // A blank is only noted here and judged at the next kept character, when both neighbours are
    // known: "M8 x 1" gives "m8x1", "1/4 20" gives "1/4-20", and leading or trailing blanks
    // vanish.
    bool blankPending = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t') {
            blankPending = true;
            continue;
        }
        std::string piece(1, c);
        if (text.substr(i, 2) == "\xC3\x97") { // ×
            piece = "x";
            ++i;
        } else if (c == '*') {
            piece = "x";
        } else if (c == '"') {
            continue;
        } else if (c >= 'A' && c <= 'Z') {
            piece = char(c - 'A' + 'a');
        }
        if (blankPending && !out.empty() && isDigit(out.back()) && isDigit(piece[0]))
            out += '-';
        blankPending = false;
        out += piece;
    }
    return out;
}

std::string shortest(double value)
{
    // The shortest text that reads back as the same double, with a point in any locale: 1.0 gives
    // "1", 1.25 gives "1.25". It needs at most 24 characters, so the buffer suffices.
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, written.ptr);
}

// Every way the thread is written, normalized; its own name first.
std::vector<std::string> spellings(const Thread &t)
{
    const std::string name = normalized(t.name);
    const std::string size = normalized(t.size);
    const std::string pitch = shortest(t.pitch);
    std::vector<std::string> all{name};
    // After the size; numbered sizes are written with or without their #.
    auto sized = [&](std::initializer_list<std::string> tails) {
        // For size "#10" and tail "-24" this adds "#10-24" and "10-24".
        for (const std::string &tail : tails) {
            all.push_back(size + tail);
            if (size.starts_with('#'))
                all.push_back(size.substr(1) + tail);
        }
    };
    const std::string count = "-" + pitch; // the threads per inch after a dash: "1/4-20"
    switch (t.series) {
    case Series::MetricCoarse:
        all.push_back(name + "x" + pitch);
        break;
    case Series::MetricFine:
    case Series::Ba:
        break;
    // The bare count is added for the three unified series alone, so "1/4-20" can name one of them
    // without its letters.
    case Series::Unc:
        sized({count, count + "unc", "unc"});
        break;
    case Series::Unf:
        sized({count, count + "unf", "unf"});
        break;
    case Series::Unef:
        sized({count, count + "unef", "unef"});
        break;
    case Series::Bsw:
        sized({count + "bsw"});
        all.push_back("w" + size);
        break;
    case Series::Bsf:
        sized({count + "bsf"});
        break;
    // Both pipe series take the plain "bsp", so "1/2 BSP" can name a thread of each, the parallel
    // one first by catalogue order.
    case Series::BspParallel:
        sized({"bsp", "bspp"});
        break;
    case Series::BspTaper:
        sized({"bsp", "bspt"});
        all.push_back("rc" + size);
        break;
    case Series::Npt:
        sized({count + "npt"});
        break;
    case Series::ModelEngineer:
        sized({count + "me"});
        break;
    case Series::Trapezoidal:
        all.push_back("tr" + size);
        break;
    case Series::Acme:
        sized({"acme"});
        break;
    case Series::ModuleWorm:
        all.push_back("mod" + size);
        break;
    case Series::DpWorm:
        all.push_back(size + "dp");
        break;
    }
    return all;
}

const std::multimap<std::string, std::size_t> &spellingIndex()
{
    // Built once, on the first call. A multimap, because one spelling may belong to several
    // threads, and one thread may give the same spelling twice: "1/4-20 UNC" normalizes to just
    // what its size, count and "unc" make.
    static const std::multimap<std::string, std::size_t> index = [] {
        std::multimap<std::string, std::size_t> built;
        const auto catalogue = Catalogue();
        for (std::size_t i = 0; i < catalogue.size(); ++i)
            for (const std::string &s : spellings(catalogue[i]))
                built.emplace(s, i);
        return built;
    }();
    return index;
}

std::size_t editDistance(std::string_view a, std::string_view b)
{
    // One row of the usual table is kept: before pass i, row[j] is the number of edits between the
    // first i - 1 bytes of a and the first j of b. diagonal saves the value the last step
    // overwrote, needed for a substitution. From "m7" to "m8" the result is 1.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The first number of a text, a fraction read as one: "m7" 7, "1/4-20unc" 0.25.
std::optional<double> firstNumber(std::string_view text)
{
    const auto start = std::find_if(text.begin(), text.end(), isDigit);
    if (start == text.end())
        return std::nullopt;
    const char *begin = &*start;
    const char *end = text.data() + text.size();
    double value = 0;
    auto read = std::from_chars(begin, end, value);
    // Reading stops at the slash, so "1/4" gives 1 first and is then divided by 4. A missing or
    // zero denominator leaves the numerator: "1/" gives 1.
    if (read.ptr != end && *read.ptr == '/') {
        double denominator = 0;
        if (std::from_chars(read.ptr + 1, end, denominator).ec == std::errc() && denominator != 0)
            value /= denominator;
    }
    return value;
}

struct Nearness
{
    std::size_t distance;
    double sizeGap;
    std::size_t place;

    // place differs between entries, so no two compare equal and the unstable std::sort in
    // nearNames still gives a fixed order.
    bool operator<(const Nearness &o) const
    {
        return distance != o.distance ? distance < o.distance
               : sizeGap != o.sizeGap ? sizeGap < o.sizeGap
                                      : place < o.place;
    }
};

// Names a few edits away, those of a size nearest the text's first; at most three.
std::vector<const Thread *> nearNames(const std::string &text)
{
    constexpr std::size_t kOffered = 3;
    // A third of the length, at least one: "m7" allows one edit, nine characters allow three.
    const std::size_t farthest = std::max<std::size_t>(1, text.size() / 3);
    const std::optional<double> textSize = firstNumber(text);
    const auto catalogue = Catalogue();
    std::vector<Nearness> near;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        std::size_t distance = text.size() + 64;
        for (const std::string &s : spellings(catalogue[i]))
            distance = std::min(distance, editDistance(text, s));
        if (distance > farthest)
            continue;
        const std::optional<double> size = firstNumber(normalized(catalogue[i].name));
        // Where either text lacks a number the gap is infinite: it sorts after every real gap, and
        // among equals place decides.
        const double gap = textSize && size ? std::fabs(*textSize - *size) : HUGE_VAL;
        near.push_back({distance, gap, i});
    }
    std::sort(near.begin(), near.end());
    std::vector<const Thread *> offered;
    for (std::size_t n = 0; n < near.size() && n < kOffered; ++n)
        offered.push_back(&catalogue[near[n].place]);
    return offered;
}

bool isWorm(const Thread &t)
{
    return t.series == Series::ModuleWorm || t.series == Series::DpWorm;
}

// Whether the text holds the key, a size not as the tail of a larger one: "1/4" is no part of
// "1-1/4".
bool holdsWhole(const std::string &text, const std::string &key)
{
    // The key "1/4" is found in "1-1/4unc" only after a dash, so it is refused there. The right
    // end is open: "m1" is held by "m10". An empty key is found at 0 and accepted, which is how an
    // empty text lists the whole catalogue in Threads_matching.
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        const bool inNumber =
            at > 0 && !key.empty() && isDigit(key[0]) &&
            std::string_view("0123456789-/.").find(text[at - 1]) != std::string_view::npos;
        if (!inNumber)
            return true;
    }
    return false;
}

} // namespace

Name_reading Read_thread_name(std::string_view text)
{
    const std::string key = normalized(text);
    Name_reading reading;
    std::vector<std::size_t> places;
    const auto [first, last] = spellingIndex().equal_range(key);
    for (auto it = first; it != last; ++it)
        places.push_back(it->second);
    std::sort(places.begin(), places.end());
    // std::unique drops only neighbours, so it relies on the sorted order; without it a thread
    // with a repeated spelling would be listed twice.
    places.erase(std::unique(places.begin(), places.end()), places.end());
    for (const std::size_t place : places)
        reading.threads.push_back(&Catalogue()[place]);
    if (!reading.found() && !key.empty())
        reading.nearNames = nearNames(key);
    return reading;
}

std::vector<const Thread *> Threads_matching(std::string_view text)
{
    if (Name_reading named = Read_thread_name(text); named.found())
        return named.threads;
    const std::string key = normalized(text);
    std::vector<const Thread *> matching;
    for (const Thread &t : Catalogue()) {
        std::vector<std::string> texts = spellings(t);
        // The series name loses its blanks too: "ISO metric coarse" becomes "isometriccoarse",
        // which holds a typed "metric coarse".
        texts.push_back(normalized(Describe(t.series).name));
        if (std::any_of(texts.begin(), texts.end(),
                        [&](const std::string &s) { return holdsWhole(s, key); }))
            matching.push_back(&t);
    }
    return matching;
}

std::vector<const Thread *> Threads_of_pitch(double pitch, bool pitchIsMetric)
{
    // 20 threads per inch become 1.27 mm. The tolerance below is relative, here 0.000635 mm, so
    // 1.25 mm stays apart.
    const double mm = pitchIsMetric ? pitch : 25.4 / pitch;
    std::vector<const Thread *> same;
    for (const Thread &t : Catalogue())
        if (std::fabs(Pitch_mm(t) - mm) <= kSamePitch * mm)
            same.push_back(&t);
    // A worm has no diameter to go by: after the threads.
    std::stable_sort(same.begin(), same.end(), [](const Thread *a, const Thread *b) {
        // The flag compares first; by diameter alone a worm's 0 would put it ahead.
        return std::pair(isWorm(*a), a->diameterMm) < std::pair(isWorm(*b), b->diameterMm);
    });
    return same;
}

std::string Joined_names(const std::vector<const Thread *> &threads, std::size_t maxCharacters,
                         std::string_view separator)
{
    const std::string ellipsis = "\xE2\x80\xA6"; // …, one character of three bytes
    std::string joined;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < threads.size(); ++i) {
        const std::string_view name = threads[i]->name;
        const std::size_t gap = i == 0 ? 0 : separator.size();
        // Room for the ellipsis stays, unless this is the last name.
        const std::size_t reserve = i + 1 < threads.size() ? gap + 1 : 0;
        // "M8" and "M10x1.25" need 2 + 2 + 8 = 12: a limit of 12 gives both, 11 gives "M8, …".
        if (characters + gap + name.size() + reserve > maxCharacters) {
            joined += (i == 0 ? "" : std::string(separator)) + ellipsis;
            return joined;
        }
        joined += (i == 0 ? "" : std::string(separator)) + std::string(name);
        characters += gap + name.size();
    }
    return joined;
}

Taper_setting Taper_of(const Thread &thread)
{
    const double taper = Describe(thread.series).taperOnDiameter;
    if (taper == 0)
        return {};
    // The taper is on the diameter, so each side slopes by half. For 1 in 16, atan(0.03125) is
    // 1.79 degrees or 107 minutes, split into 1° 47′. Rounding the total before splitting keeps
    // the minutes below 60.
    const double degrees = std::atan(taper / 2) * 180 / std::numbers::pi;
    const int minutes = int(std::lround(degrees * 60));
    return {1 / taper, minutes / 60, minutes % 60};
}

const char *Taper_wording()
{
    return QT_TRANSLATE_NOOP("gearcalc",
                             "taper 1 in %1 on the diameter: set the top slide to %2° %3′");
}

} // namespace threads
