/*
 * Holds the description of a DRM loading until the first `applyLoad` with a domain, which checks
 * the input, opens the face files and builds the real pattern; later calls go straight to that
 * pattern. Copies and transfers carry the description alone, so each copy or receiver builds a
 * pattern of its own. One `transfer` serves both directions, and so the order of its calls is the
 * format of the message.
 */
#include "domain/loads/drm/DRMLoadPatternWrapper.h"

#include "core/channel/Transfer.h"
#include "domain/loads/drm/DRMLoadPattern.h"
#include "domain/loads/drm/PlaneDRMInputHandler.h"

#include <cstdio>

namespace velmora {
namespace {

/// The number of points and the two numbers of intervals of each face.
constexpr int gridDataSize = 3 * DRMBox::numFaces;

int failTransfer(const Transfer& io, const char* whenSending, const char* whenReceiving) {
    return fail(-1, "DRMLoadPatternWrapper::", io.pick("sendSelf ", "recvSelf "),
                io.pick(whenSending, whenReceiving), " \n");
}

} // namespace

std::unique_ptr<LoadPattern> DRMLoadPatternWrapper::getCopy() const {
    return std::make_unique<DRMLoadPatternWrapper>(getTag(), factor, input);
}

// Checks the input first, since the handler divides by its time step and spacings. `built` is set
// last: after a failure it is still null, and the next `applyLoad` tries again. Needs a domain,
// which `applyLoad` makes sure of.
int DRMLoadPatternWrapper::build() {
    if (const std::string problem = input.problem(); !problem.empty())
        return fail(-1, "DRMLoadPatternWrapper::applyLoad() - ", problem, "\n");
    auto handler = std::make_unique<PlaneDRMInputHandler>(input);
    if (handler->open() < 0)
        return -1;
    built = std::make_unique<DRMLoadPattern>(1, factor, std::move(handler), *getDomain());
    return 0;
}

int DRMLoadPatternWrapper::applyLoad(double pseudoTime) {
    // Having no domain counts as success, and the build is put off to a later call.
    if (!getDomain())
        return 0;
    if (!built && build() < 0)
        return -1;
    return built->applyLoad(pseudoTime);
}

void DRMLoadPatternWrapper::Print(VLM_Stream&, int) {
    report("DRMLoadPattern::Print() - not yet implemented\n");
    for (int i = 0; i < DRMInput::numFiles; ++i)
        std::printf("infiles @i %d %s \n", i, input.fileNames[i].c_str());
    std::printf(" %d %f %d %f %d %d %d %d \n", gridDataSize, factor, DRMInput::numFiles, input.dt,
                input.numSteps, input.numPoints5a, input.numPoints5b, input.stepsCached);
    // Numbers the bounds from 0, x min, to 5, z max.
    int index = 0;
    for (const DRMBox::Range& range : input.box.along)
        for (const double bound : {range.min, range.max})
            std::printf("drmbiox @i %d %f  \n", index++, bound);
    for (int axis = 0; axis < 3; ++axis)
        std::printf("eleD @i %d %f \n", axis, input.spacing[axis]);
    std::fflush(stdout);
}

int DRMLoadPatternWrapper::transfer(Transfer& io) {
    // A pattern built from the old description must not outlive it; the next `applyLoad` builds
    // from what is received.
    if (io.receiving())
        built.reset();
    std::vector<std::tuple<int, int&, int&>> gridData;
    // The references let a receive write straight into `input.grids`. The point count is derived,
    // so a received one is dropped with the tuple. A grid of 10 by 4 intervals sends 55, 10, 4.
    for (DRMInput::Grid& grid : input.grids)
        gridData.emplace_back(io.sending() ? grid.numPoints() : 0, grid.N1, grid.N2);
    if (io.id(getDbTag(), tagField(), gridDataSize, gridData, DRMInput::numFiles, input.numSteps,
              input.numPoints5a, input.numPoints5b, input.stepsCached) < 0)
        return failTransfer(io, "L.121 failed to sendID", "L.176 failed to recvID");

    auto& [x, y, z] = input.box.along;
    if (io.vector(getDbTag(), input.dt, x.min, x.max, y.min, y.max, z.min, z.max, input.spacing,
                  factor) < 0)
        return failTransfer(io, "L.135 failed to sendVector", "L.200 failed to recvVector");
    return transferFileNames(io);
}

// Sends the names as one text, preceded by their lengths, which the receiver needs to size its
// buffer and to cut the text up again.
int DRMLoadPatternWrapper::transferFileNames(Transfer& io) {
    std::array<int, DRMInput::numFiles> lengths{};
    std::string joined;
    for (int i = 0; i < DRMInput::numFiles; ++i) {
        lengths[i] = static_cast<int>(input.fileNames[i].size());
        joined += input.fileNames[i];
    }
    // The closing null is counted in `total`: six names of 5 characters give 31.
    joined += '\0';
    int total = static_cast<int>(joined.size());
    // When receiving, `total` now holds the sender's value, so its range is checked before it
    // sizes the buffer.
    if (io.id(getDbTag(), lengths, total) < 0 || total < 0 || total > Transfer::largestCount)
        return failTransfer(io, "L.156 failed to sendID2", "L.217 failed to recvID2");
    joined.resize(total);
    if (io.text(getDbTag(), joined) != 0)
        return failTransfer(io, "L.161 failed to sendMsg", "L.227 failed to recvMsg");

    // Each name is cut off the front, so the next always starts at 0. With lengths 2 and 3,
    // "abcde" gives "ab" and then "cde"; the null is left over at the end. A sender gets its own
    // names back.
    for (int i = 0; i < DRMInput::numFiles; ++i) {
        input.fileNames[i] = joined.substr(0, lengths[i]);
        joined.erase(0, lengths[i]);
    }
    return 0;
}

} // namespace velmora
