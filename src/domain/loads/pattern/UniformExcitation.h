#pragma once

#include "domain/loads/pattern/EarthquakePattern.h"

namespace velmora {

class Node;

/// Shakes the whole base with one acceleration, so that the nodes' responses are relative to the
/// ground. A rotational direction turns the base about the origin.
class UniformExcitation final : public EarthquakePattern {
public:
    static constexpr int classTag = 2;

    struct Parameters {
        /// A degree of freedom, from 0.
        int direction = 0;
        /// Given to the free nodes when the pattern joins a domain.
        double vel0 = 0;
        double factor = 1;
    };

    UniformExcitation() : EarthquakePattern(0, classTag) {}
    UniformExcitation(int tag, std::shared_ptr<GroundMotion> motion, const Parameters& parameters);

    /// The copy shares the motion, and has no initial velocity and the factor 1.
    std::unique_ptr<LoadPattern> getCopy() const override;

    GroundMotion* getGroundMotion() const;
    int getDirection() const { return parameters.direction; }

    int setDomain(Domain* domain) override;
    /// The free nodes take the initial velocity again.
    void revertToStart() override;
    int setParameter(Words words, Parameter& parameter) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    int setInfluenceMatrices() const override;
    void setInfluence(Node& node) const;
    /// Gives the initial velocity to every node that has the direction and no support of the
    /// domain in it.
    void giveInitialVelocity(Domain& domain) const;

    Parameters parameters;
    /// The nodes of a restored model have their velocities already.
    bool restored = false;
};

} // namespace velmora
