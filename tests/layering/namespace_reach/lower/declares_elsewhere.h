// A folder that names a class of the folder above ahead of its use, and declares a function into
// another folder's namespace, for the check to find.
#pragma once

namespace upper {
class Named;
}

namespace other {
void declaredHere();
}

namespace lower {
void own();
}
