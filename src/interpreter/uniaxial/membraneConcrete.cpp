/*
 * Builds the membrane concrete laws from interpreter words through one shared template reader, and
 * offers a table that pairs command names with it.
 */
#include "interpreter/uniaxial/UniaxialType.h"
#include "material/uniaxial/concrete/membrane/ConcreteL01.h"
#include "material/uniaxial/concrete/membrane/ConcreteZ01.h"

namespace velmora {

namespace {

// Words after the last value are not read.
template <class Law>
std::unique_ptr<UniaxialMaterial> VLM_MembraneConcrete(Arguments& args) {
    const char* const name = Law::variant.name;
    // The tag is still among the words here, so three means the tag, fpc and epsc0.
    args.check(args.remaining() >= 3, "Want: uniaxialMaterial ", name, " tag? fpc? epsc0?\n");
    args.useApiMessages();
    const int tag = readMaterialTag(args, name);
    typename Law::Parameters p;
    args.read({&p.fpc, &p.epsc0}, "Invalid Args want: uniaxialMaterial ", name,
              " tag? fpc? epsc0?\n");
    return std::make_unique<Law>(tag, p);
}

} // namespace

std::span<const UniaxialType> membraneConcreteTypes() {
    static const UniaxialType types[] = {
        {{"ConcreteZ01Material", "ConcreteZ01"}, VLM_MembraneConcrete<ConcreteZ01>},
        {{"ConcreteL01Material", "ConcreteL01"}, VLM_MembraneConcrete<ConcreteL01>},
    };
    // The returned span only points at the table, which must therefore be static to outlive the
    // call.
    return types;
}

} // namespace velmora
