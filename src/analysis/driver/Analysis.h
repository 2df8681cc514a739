#pragma once

namespace velmora {

class Domain;

/// Base of every analysis driver.
class Analysis {
public:
    explicit Analysis(Domain& domain) : theDomain(domain) {}
    virtual ~Analysis() = default;
    Analysis(const Analysis&) = delete;
    Analysis& operator=(const Analysis&) = delete;

    Domain& getDomain() const { return theDomain; }

    /// Sets the equations up anew from the domain.
    virtual int domainChanged() = 0;

protected:
    Domain& theDomain;
};

} // namespace velmora
