// Threads by name: a typed name read into the catalogue's threads, and a pitch put into the
// names of the threads that use it.
#pragma once

#include "threads/catalogue.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace threads {

struct Name_reading
{
    // The thread meant first, then the others the name also means; none when it means none.
    std::vector<const Thread *> threads;
    // Where it means none: up to three names near it, nearest first.
    std::vector<const Thread *> nearNames;

    bool found() const { return !threads.empty(); }
};

// Reads a name as a person types it: any case, blanks or none ("M8 x 1", "m8x1", "M8×1"),
// the series after the size or not ("1/4-20", "1/4 UNC", "1/2 BSP", "G 1/2").
Name_reading Read_thread_name(std::string_view text);

// The threads the text names, else those whose name, series or size holds it, in catalogue
// order; all for an empty text.
std::vector<const Thread *> Threads_matching(std::string_view text);

// Two pitches within this part of each other count as the same thread.
inline constexpr double kSamePitch = 0.0005;

// The threads of this pitch, smallest first, in catalogue order among those of one size.
std::vector<const Thread *> Threads_of_pitch(double pitch, bool pitchIsMetric);

// "M8, M10x1.25, M12x1.25": the names joined, ending in "…" where the next would take the
// text past maxCharacters.
std::string Joined_names(const std::vector<const Thread *> &threads, std::size_t maxCharacters,
                         std::string_view separator = ", ");

// How a tapered thread is cut: the top slide set over by half the taper's angle.
struct Taper_setting
{
    double oneIn = 0; // the taper is 1 in this on the diameter
    int degrees = 0;
    int minutes = 0;
};
Taper_setting Taper_of(const Thread &thread);
// Qt's source text of the taper's line, with the three numbers of Taper_setting to fill in.
const char *Taper_wording();

} // namespace threads
