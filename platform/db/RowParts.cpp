#include "platform/db/RowParts.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace kv::db {

namespace {
// Below this many rows a part's thread costs more than the part.
const int RowsPerPart = 20000;
// Memory, not the cores, bounds the gain: beyond a few parts it stays flat.
const unsigned MaxParts = 4;
} // namespace

int rowParts(int rows)
{
    const unsigned byRows = unsigned(std::max(rows / RowsPerPart, 1));
    return int(std::clamp(std::min(std::thread::hardware_concurrency(), byRows), 1u, MaxParts));
}

void inRowParts(int rows, int parts, const std::function<void(int from, int to, int part)> &work)
{
    parts = std::max(parts, 1);
    std::vector<std::exception_ptr> errors(static_cast<std::size_t>(parts));
    const auto part = [&](int p) {
        try {
            work(int(static_cast<long long>(rows) * p / parts), int(static_cast<long long>(rows) * (p + 1) / parts), p);
        } catch (...) {
            errors[std::size_t(p)] = std::current_exception();
        }
    };
    // Room for every thread before the first starts: once one runs, nothing may throw past the
    // joins below (a joinable thread destroyed ends the process).
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(parts));
    std::vector<int> here;
    here.reserve(static_cast<std::size_t>(parts));
    here.push_back(0);
    for (int p = 1; p < parts; ++p) {
        try {
            threads.emplace_back(part, p);
        } catch (...) {
            here.push_back(p); // no thread to be had (none left, or no memory for one): done here
        }
    }
    for (int p : here)
        part(p);
    for (std::thread &t : threads)
        t.join();
    for (const std::exception_ptr &e : errors)
        if (e)
            std::rethrow_exception(e);
}

} // namespace kv::db
