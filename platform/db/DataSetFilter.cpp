// Filtering the dataset's rows through OnFilterRecord.

#include "platform/db/DataSet.h"

#include "platform/db/DataSetImpl.h"

namespace kv::db {

bool DataSet::Filtered() const
{
    return d->filtered;
}

void DataSet::setFiltered(bool filtered)
{
    d->filtered = filtered;
    if (!d->active)
        return;
    checkBrowseMode(*this, *d);
    // The row is remembered by id because positions in visible shift as it is rebuilt; 0 stands
    // for no current row, as nextId starts at 1.
    const quint64 currentId = d->pos >= 0 ? d->rows[std::size_t(targetRow(*d))].id : 0;
    d->visible.clear();
    for (int i = 0; i < int(d->rows.size()); ++i) {
        if (d->rows[std::size_t(i)].status == UpdateStatus::Deleted)
            continue;
        bool accept = true;
        if (filtered && OnFilterRecord) {
            d->peekRow = i;
            try {
                accept = OnFilterRecord(*this);
            } catch (...) {
                // Reset on a throw too, or later field reads would still go to row i instead of
                // the current one.
                d->peekRow = -1;
                throw;
            }
            d->peekRow = -1;
        }
        if (accept)
            d->visible.push_back(i);
    }
    const int keep = currentId ? visibleIndexOf(*d, currentId) : -1;
    // With ids 1, 2, 3 and the cursor on 3, a filter rejecting only 3 gives keep -1 and pos 0.
    d->pos = keep >= 0 ? keep : (d->visible.empty() ? -1 : 0);
    d->bof = d->pos <= 0;
    d->eof = d->visible.empty();
    notify(*d, Note::DataSet);
}

} // namespace kv::db
