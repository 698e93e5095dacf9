// The folder above.
#pragma once
