#include "element/transformation/CorotCrdTransfWarping2d.h"

#include "core/channel/Transfer.h"

#include <span>

namespace velmora {

const ChordCrdTransf::Kind CorotCrdTransfWarping2d::kind{
    .classTag = classTag,
    .className = "CorotCrdTransfWarping2d",
    .dimension = 2,
    .hasShapeSensitivity = true,
    .lengthRoutine = "compElemtLengthAndOrien",
    .warping = true,
};

/// The committed deformations, the two offsets, then the translations and the rotation of each
/// node where it was found, then the warping of each, then the tag.
int CorotCrdTransfWarping2d::transfer(Transfer& io) {
    const std::span<double> initial(initialDisp.data(), initialDisp.Size());
    if (io.vector(getDbTag(), committed, offsets, initial.subspan(0, 3), initial.subspan(4, 3),
                  initial[3], initial[7], tagField()) < 0)
        return io.fail(-1, " CorotCrdTransfWarping2d::sendSelf() - data could not be sent\n",
                       " CorotCrdTransfWarping2d::recvSelf() - data could not be received\n");
    if (io.receiving()) {
        trial = committed;
        initialDispRead = true;
    }
    return 0;
}

} // namespace velmora
