/*
 * Lets one analysis at a time use the domain. A Hold stores the analysis's name, refusal records
 * the first change asked for meanwhile, and endIfRefused turns that record into a fatal error. An
 * empty name means not in use, so a Hold needs a nonempty one to block changes.
 */
#include "reliability/DomainUse.h"

#include "core/Error.h"

#include <utility>

namespace velmora {

DomainUse::Hold::Hold(std::shared_ptr<DomainUse> use, std::string name) : use(std::move(use)) {
    DomainUse& self = *this->use;
    if (self.inUse()) {
        // Going through refusal also records this attempt, so the analysis already running ends at
        // its next endIfRefused.
        const std::string message = self.refusal("a second analysis, " + name + ",");
        this->use.reset();
        fatalError(message);
    }
    self.analysis = std::move(name);
    self.refused.clear();
    self.ending.clear();
}

DomainUse::Hold::~Hold() {
    if (use) {
        // The ending stays readable until the next Hold clears it.
        use->analysis.clear();
        use->refused.clear();
    }
}

std::string DomainUse::refusal(std::string_view change, std::string_view removes) {
    if (!inUse())
        return {};
    std::string asked(change);
    if (!removes.empty())
        asked += ", which would remove " + std::string(removes);
    // Later requests leave the first in place: after "wipe", the ending still names "wipe".
    if (refused.empty())
        refused = asked;
    return "ERROR: " + std::string(change) + " is refused while " + analysis +
           " runs over the model and its random variables" +
           (removes.empty() ? std::string() : ": it would remove " + std::string(removes)) + "\n";
}

bool DomainUse::refuses(std::string_view change, std::string_view removes) {
    const std::string message = refusal(change, removes);
    if (message.empty())
        return false;
    report(message);
    return true;
}

void DomainUse::endIfRefused() {
    if (refused.empty())
        return;
    ending = "ERROR: " + analysis + " ends: a script that it ran asked for " + refused;
    fatalError(ending, "\n");
}

} // namespace velmora
