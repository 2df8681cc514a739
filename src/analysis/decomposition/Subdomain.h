#pragma once

namespace velmora {

class Domain;
class DomainDecompositionAnalysis;
class ID;
class Vector;

/// A substructure, as its analysis sees it: a domain of its own that meets a larger model at its
/// external nodes.
class Subdomain {
public:
    virtual Domain& getDomain() = 0;
    virtual const ID& getExternalNodes() const = 0;
    virtual void setDomainDecompAnalysis(DomainDecompositionAnalysis& analysis) = 0;
    /// The larger model's latest solution for the external equations, in their order here.
    virtual const Vector& getLastExternalSysResponse() = 0;

protected:
    ~Subdomain() = default;
};

} // namespace velmora
