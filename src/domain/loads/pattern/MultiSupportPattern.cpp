/*
 * Keeps ground motions under integer tags and sends or receives the whole set through a channel.
 * The map shares ownership of the motions, so the pointers from getMotion are for looking only. A
 * transfer runs the same steps in both directions: the base class, a record with the number of
 * motions, a list of keys and tags, then the motions one by one. Each step gives the next what it
 * needs, so the order must be the same at both ends.
 */
#include "domain/loads/pattern/MultiSupportPattern.h"

#include "core/channel/Transfer.h"
#include "domain/loads/motion/GroundMotion.h"

namespace velmora {

std::unique_ptr<LoadPattern> MultiSupportPattern::getCopy() const {
    auto copy = std::make_unique<MultiSupportPattern>(getTag());
    // Only the map is taken over. motionListDbTag stays 0 in the copy, so the copy does not write
    // its list under the original's tag.
    copy->motions = motions;
    return copy;
}

// The load is refused without being moved from, so the caller still owns it after the false.
bool MultiSupportPattern::addNodalLoad(std::unique_ptr<NodalLoad>&&) {
    report("MultiSupportPattern::addNodalLoad() - cannot add NodalLoad to EQ pattern\n");
    return false;
}

bool MultiSupportPattern::addElementalLoad(std::unique_ptr<ElementalLoad>&&) {
    report("MultiSupportPattern::addElementalLoad() - cannot add ElementalLoad to EQ pattern\n");
    return false;
}

int MultiSupportPattern::addMotion(std::shared_ptr<GroundMotion> motion, int tag) {
    // try_emplace leaves an existing entry alone: adding tag 3 twice returns 0, then -1, and the
    // first motion stays.
    if (motions.try_emplace(tag, std::move(motion)).second)
        return 0;
    return fail(-1,
                "MultiSupportPattern::addMotion - could not add new, motion wih same tag exists\n");
}

GroundMotion* MultiSupportPattern::getMotion(int tag) const {
    const auto found = motions.find(tag);
    return found == motions.end() ? nullptr : found->second.get();
}

void MultiSupportPattern::Print(VLM_Stream& out, int flag) {
    out << "MultiSupportPattern  tag: " << getTag() << "   numMotions: " << motions.size() << "\n";
    getSPs().Print(out, flag);
}

int MultiSupportPattern::transfer(Transfer& io) {
    if (LoadPattern::transfer(io) < 0)
        return fail(-1, "MultiSupportPattern::", io.pick("send", "recv"),
                    "Self() - LoadPattern class failed in sendSelf()");
    int count = static_cast<int>(motions.size());
    // On receipt this call fills in count and motionListDbTag, which transferMotions needs to size
    // and find the list.
    if (io.id(getDbTag(), count, io.ensureDbTag(motionListDbTag), Unused{}) < 0)
        return fail(-1, "MultiSupportPattern::sendSelf - channel failed to send the initial ID\n");
    return transferMotions(io, count);
}

int MultiSupportPattern::transferMotions(Transfer& io, int count) {
    // Old motions must go first, so that the list below starts empty and is filled from the
    // channel alone.
    if (io.receiving())
        motions.clear();
    std::vector<std::pair<MemberKey, int>> keysAndTags;
    for (const auto& [tag, motion] : motions)
        keysAndTags.emplace_back(io.keyOf(motion.get()), tag);
    if (!io.resize(count, keysAndTags) || io.id(motionListDbTag, keysAndTags) < 0)
        return fail(-4,
                    "MultiSupportPattern::sendSelf - channel failed to send the NodalLoads ID\n");

    for (const auto& [key, tag] : keysAndTags) {
        if (!io.recreate(motions[tag], key)) {
            // motions[tag] has made an empty entry on receipt. It is removed so that no null
            // motion stays in the map.
            motions.erase(tag);
            return fail(-1, "MultiSupportPattern::sendSelf - failed to get a ground motion from "
                            "object broker\n");
        }
        if (motions[tag]->transfer(io) < 0)
            return io.fail(-7,
                           "MultiSupportPattern::sendSelf - ground motion  failed in sendSelf\n",
                           "MultiSupportPattern::sendSelf - ground motion failed in recvSelf\n");
    }
    return 0;
}

} // namespace velmora
