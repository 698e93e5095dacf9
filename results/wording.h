// A fixed text in the two caption languages, the one type both programs word things with.
#pragma once

namespace results {

struct Wording
{
    const char *french;
    const char *english;
};

} // namespace results
