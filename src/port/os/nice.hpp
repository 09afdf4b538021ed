// Scheduling priority as nice values, from -20 (most favoured) to 19.
// Lowering a nice value needs a privilege; both calls return false when the system refuses.
#pragma once

namespace os {

// Applies to every thread of the process.
bool set_process_nice(int nice);

// Applies to the calling thread.
bool set_thread_nice(int nice);

} // namespace os
