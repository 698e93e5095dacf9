// Reaches Qt only through a header of the project, as a real layer fault would.
#include "tests/layering/qt_reach/leaky.h"

#include <vector>
