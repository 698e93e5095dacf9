#include "calculation/lathe_fit.h"

#include "calculation/train_mount.h"

#include <algorithm>

namespace calculation {

namespace {

bool isShortForm(const Gear_key &gears)
{
    return gears[1] == 0 && gears[2] == 0;
}

// One key for a train and its mirrors, the two-pair swap and the driven-gear swap and both
// together: the least of the four, which takes the lesser of A and C first and the lesser of B
// and D second. (Where a count is not a number, no key equals another, whichever is taken.)
Gear_key formsKey(const Gear_key &g)
{
    if (isShortForm(g))
        return g;
    const bool aFirst = !(g[2] < g[0]);
    const bool bFirst = !(g[3] < g[1]);
    return {aFirst ? g[0] : g[2], bFirst ? g[1] : g[3], aFirst ? g[2] : g[0], bFirst ? g[3] : g[1]};
}

// The forms of a train are those of each of its forms, so one of them mounts exactly where the
// key of one of the train's other forms is among those mounted: the train's own gears, and a
// short form's, are judged alike wherever they stand.
bool anyFormMounted(const Gear_key &g, const Gear_key_set &mounted)
{
    if (isShortForm(g))
        return false;
    return mounted.contains({g[2], g[3], g[0], g[1]}) ||
           mounted.contains({g[0], g[3], g[2], g[1]}) || mounted.contains({g[2], g[1], g[0], g[3]});
}

// The simplification leaves many copies of a short form, and finding an idler takes a while:
// each short form is judged once.
const Short_form_fit &shortFormFit(const Train &t, const Gear_list &gears, const Lathe &lathe,
                                   std::vector<Short_form_fit> &judged)
{
    const auto same = [&](const Short_form_fit &fit) { return fit.A == t.A && fit.D == t.D; };
    if (const auto it = std::find_if(judged.begin(), judged.end(), same); it != judged.end())
        return *it;
    const Mount_verdict verdict = Mount_train(t, gears, lathe);
    judged.push_back({t.A, t.D, verdict.status == Mount_status::Mounts, verdict.idler.value_or(0)});
    return judged.back();
}

} // namespace

void Remove_unmounted_trains(Result_table &table, const Gear_list &gears, const Lathe &lathe,
                             Lathe_fit_buffers &buffers)
{
    buffers.unmounted.clear();
    buffers.shortForms.clear();
    std::vector<Train> &trains = table.trains;
    const Mount_limits limits(lathe);
    std::size_t kept = 0;
    for (Train &t : trains) {
        if (!Is_short_form(t)) {
            if (!Compound_train_mounts(t, limits)) {
                buffers.unmounted.push_back({t.A, t.B, t.C, t.D});
                continue;
            }
        } else {
            const Short_form_fit &fit = shortFormFit(t, gears, lathe, buffers.shortForms);
            if (!fit.mounts) {
                buffers.unmounted.push_back({t.A, t.B, t.C, t.D});
                continue;
            }
            t.idler = fit.idler;
        }
        trains[kept++] = t;
    }
    trains.resize(kept);
}

// A train's forms are its mirrors' too: each set of forms is looked up once.
std::size_t Count_unmounted_trains(Lathe_fit_buffers &buffers, const Gear_key_set &mounted)
{
    buffers.unmountedCounted.clear(buffers.unmounted.size());
    return static_cast<std::size_t>(
        std::count_if(buffers.unmounted.begin(), buffers.unmounted.end(), [&](const Gear_key &g) {
            return buffers.unmountedCounted.insert(formsKey(g)) && !anyFormMounted(g, mounted);
        }));
}

} // namespace calculation
