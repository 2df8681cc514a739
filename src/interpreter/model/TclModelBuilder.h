#pragma once

#include "core/MapOfTaggedObjects.h"
#include "interpreter/CommandState.h"
#include "interpreter/model/ModelBuilder.h"

#include <optional>

namespace velmora {

class Interpreter;
class NDMaterial;
class SectionRepres;

/// Whether `build` has run; nothing resets it.
struct BuildState : CommandState {
    bool builtModel = false;
};

/// The builder that the `model` command makes. It fixes the number of dimensions and of degrees
/// of freedom per node, and provides the model commands. Its end empties the registries.
class TclModelBuilder : public ModelBuilder {
public:
    /// No node has more degrees of freedom than this.
    static constexpr int maxNDF = 1000;

    TclModelBuilder(Interpreter& interpreter, int ndm, int ndf);
    ~TclModelBuilder() override;

    /// The script builds the model, command by command.
    int buildFE_Model() override { return 0; }

    int getNDM() const { return ndm; }
    int getNDF() const { return ndf; }

    /// -1 after a message when the tag is taken; the caller then keeps the material.
    int addNDMaterial(std::unique_ptr<NDMaterial>&& material);
    NDMaterial* getNDMaterial(int tag);
    /// -1 after a message when the tag is taken.
    int addSectionRepres(std::unique_ptr<SectionRepres>&& representation);
    SectionRepres* getSectionRepres(int tag);

    /// A `CommandState` that ends with this builder.
    template <class State>
    State& state() {
        return states.get<State>();
    }

    /// The components of a kind that has no process-wide registry, such as `NDMaterial`.
    template <class Component>
    MapOfTaggedObjects<Component>& storage() {
        return state<Storage<Component>>().components;
    }

    /// The patterns that loads and motions go to. They are held by tag and looked up in the
    /// domain at each use, because a script may remove them.
    std::optional<int> currentPatternTag, currentMultiSupportTag;
    int nodalLoadTag = 0;

protected:
    Interpreter& interpreter;

private:
    template <class Component>
    struct Storage : CommandState {
        MapOfTaggedObjects<Component> components;
    };

    int ndm, ndf;
    CommandStates states;
};

} // namespace velmora
