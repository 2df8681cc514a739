#pragma once

#include "core/Vector.h"

#include <vector>

namespace velmora {

class Channel;
class Transfer;

/// The processes that work on one eigenvalue problem. The one that sends the system coordinates;
/// each one that receives it cooperates. A process that does neither is alone, and every operation
/// leaves its values as they are.
class ProcessGroup {
public:
    /// -1 alone, 0 coordinating, k for the k-th cooperating process.
    int getProcessID() const { return processID; }
    bool isCooperating() const { return processID > 0; }

    /// Joins the process at the other end of the channel, which must outlive the group.
    int transfer(Transfer& io, int dbTag);

    /// Each leaves the same answer in every process, and fails when a channel does.
    int findLargest(int& value);
    int sum(Vector& values);
    bool allAgreeOn(int value);

private:
    int processID = -1;
    std::vector<Channel*> channels;
    Vector received;
};

} // namespace velmora
