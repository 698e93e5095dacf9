// A lower folder that reaches up, for the check to find.
#pragma once

#include "upper/upper.h"
