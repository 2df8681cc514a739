#pragma once

namespace velmora {

class Domain;

/// Something that fills a domain with a model.
class ModelBuilder {
public:
    explicit ModelBuilder(Domain& domain) : domain(domain) {}
    virtual ~ModelBuilder() = default;

    virtual int buildFE_Model() = 0;

    Domain& getDomain() const { return domain; }

private:
    Domain& domain;
};

} // namespace velmora
