// A project header that brings Qt along.
#pragma once

#include <QString>
