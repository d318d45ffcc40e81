#pragma once

namespace quarvel {

// Where a search asks whether to go on. proceed() returns false once a stop was requested;
// while the search is paused it blocks until it is resumed or stopped.
class WorkerCheckpoint {
public:
    virtual ~WorkerCheckpoint() = default;
    virtual bool proceed() = 0;
};

} // namespace quarvel
