#pragma once

#include <functional>

namespace kv::db {

// A pass that only reads a long listing's rows (its sums, its sort keys) is a walk through memory
// far larger than the caches: it goes faster split among a few threads. The caller's thread does
// the first part and waits for the others, so nothing may change the rows meanwhile.

// How many parts a pass over this many rows is worth (1: do it here, alone).
int rowParts(int rows);

// work(from, to, part) over the rows [0, rows) cut into `parts` consecutive ranges, each on a
// thread of its own but the first (a part whose thread cannot be started runs here too). An
// exception in any part is thrown here, after every part has ended.
void inRowParts(int rows, int parts, const std::function<void(int from, int to, int part)> &work);

} // namespace kv::db
