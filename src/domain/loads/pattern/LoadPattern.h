#pragma once

#include "core/MapOfTaggedObjects.h"
#include "core/Vector.h"
#include "domain/constraint/SP_Constraint.h"
#include "domain/loads/ElementalLoad.h"
#include "domain/loads/NodalLoad.h"

#include <set>

namespace velmora {

class GroundMotion;
class TimeSeries;

/// Nodal loads, elemental loads and single-point constraints that one time series scales.
///
/// An add operation takes the component only when it accepts it. A remove operation hands the
/// component back, or null.
class LoadPattern : public DomainComponent {
public:
    static constexpr ClassFamily family = ClassFamily::LoadPattern;
    static constexpr int classTag = 1;

    explicit LoadPattern(int tag = 0, double scaleFactor = 1.0)
        : LoadPattern(tag, classTag, scaleFactor) {}

    /// The copy shares the series and has no loads.
    virtual std::unique_ptr<LoadPattern> getCopy() const;

    int setDomain(Domain* domain) override;
    void setTimeSeries(std::shared_ptr<TimeSeries> newSeries) { series = std::move(newSeries); }
    TimeSeries* getTimeSeries() const { return series.get(); }

    virtual bool addNodalLoad(std::unique_ptr<NodalLoad>&& load);
    virtual bool addElementalLoad(std::unique_ptr<ElementalLoad>&& load);
    virtual bool addSP_Constraint(std::unique_ptr<SP_Constraint>&& sp);
    std::unique_ptr<NodalLoad> removeNodalLoad(int tag);
    std::unique_ptr<ElementalLoad> removeElementalLoad(int tag);
    std::unique_ptr<SP_Constraint> removeSP_Constraint(int tag);
    void removeLoadsAtNode(int nodeTag);
    void removeLoadsOnElement(int elementTag);
    void clearAll();

    MapOfTaggedObjects<NodalLoad>& getNodalLoads() { return nodalLoads; }
    MapOfTaggedObjects<ElementalLoad>& getElementalLoads() { return elementalLoads; }
    MapOfTaggedObjects<SP_Constraint>& getSPs() { return sps; }

    /// Only a multiple-support pattern holds motions by tag.
    virtual int addMotion(std::shared_ptr<GroundMotion> motion, int tag);
    virtual GroundMotion* getMotion(int /*tag*/) const { return nullptr; }

    /// Applies every component; negative when one of them fails.
    virtual int applyLoad(double pseudoTime);
    /// Gives the elements, whose loads were cleared, what the last application gave them: the
    /// records of a restored state hold no element loads.
    virtual int reapplyElementLoads();
    /// Holds the load at the level it has reached.
    void setLoadConst() { followsTime = false; }
    void unsetLoadConst() { followsTime = true; }
    /// Takes the loads off the model, as `reset` does: the factor reads 0 until the next
    /// application, and a held pattern keeps the factor that it holds for that.
    void withdrawLoad() { applied = false; }
    /// The model holds what the pattern's application gave it, whichever pattern it is.
    void markApplied() { applied = true; }
    /// Gives the model again what the pattern gave it when it joined, as `reset` takes the model
    /// back to its start.
    virtual void revertToStart() {}
    /// The factor at which the loads stand in the model.
    double getLoadFactor() const { return series && applied ? loadFactor : 0.0; }
    /// Whether the model holds loads of the pattern: it was applied, or received so, since it was
    /// made or withdrawn, at a factor other than 0 where it follows a series.
    bool holdsLoads() const { return applied && (!series || loadFactor != 0); }
    /// Whether its factor differs between the two times, as its loads and supports then do.
    bool changesBetween(double from, double to) const;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int id, Information& info) override;
    int activateParameter(int id) override;
    /// Applies the derivative of the nodal loads with respect to the active parameter.
    virtual int applyLoadSensitivity(double pseudoTime);
    /// The node tag and the component, from 1, of each nodal load that is the active parameter;
    /// a single 0 when none is. Valid until the next call.
    const Vector& getExternalForceSensitivity(int gradNumber);

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    LoadPattern(int tag, int classTag, double scaleFactor)
        : DomainComponent(tag, classTag), scaleFactor(scaleFactor) {}

    int applyConstraints(double argument);

    bool followsTime = true;
    /// Whether the model holds the loads at `loadFactor`, or the pattern's motion; a new pattern
    /// not yet, a received one as it was sent.
    bool applied = false;

private:
    /// Pairs of a node or element tag and the tag of a load on it.
    using LoadIndex = std::set<std::pair<int, int>>;

    template <class Component>
    bool add(MapOfTaggedObjects<Component>& store, std::unique_ptr<Component>& component,
             const char* operation);
    void indexLoads();
    bool warnWithoutSeries() const;

    double loadFactor = 0.0;
    double scaleFactor;
    std::shared_ptr<TimeSeries> series;
    MapOfTaggedObjects<NodalLoad> nodalLoads;
    MapOfTaggedObjects<ElementalLoad> elementalLoads;
    MapOfTaggedObjects<SP_Constraint> sps;
    LoadIndex loadsByNode, loadsByElement;
    Vector forceSensitivity;
    int nodalListDbTag = 0, elementalListDbTag = 0, spListDbTag = 0;
};

} // namespace velmora
