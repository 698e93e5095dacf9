// Loads the file engine's driver ahead of the first connection, on a thread of its own.
#pragma once

#include <thread>

namespace storage {

// The driver's plugin and its library take milliseconds to load; a start builds its window
// meanwhile, and its first connection then finds the driver loaded. The thread is joined when
// the returned object goes; where the system grants none, the first connection loads the
// driver itself, as it would without this.
[[nodiscard]] std::jthread preloadDriver();

} // namespace storage
