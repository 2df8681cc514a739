/*
 * Runs the nDMaterial command: the type word is looked up in a table gathered from the families of
 * types, the matching routine builds the material from the words that follow, and the result is
 * handed to the model builder. Words missing from the table go to the Zund creator and then to the
 * packages. Routines only build a material; naming its type for the history omissions and adding
 * it to the builder happen here, in that order.
 */
#include "domain/parameter/HistoryOmissions.h"
#include "interpreter/model/TclModelBuilder.h"
#include "interpreter/nd/NDType.h"
#include "interpreter/package/Packages.h"

namespace velmora {

std::unique_ptr<NDMaterial> TclModelBuilder_addZundMaterial(Arguments& args);

// Built on the first call, so it does not depend on the order in which statics of other units are
// initialised.
static const TypeTable<NDType>& ndTypes() {
    // One family a line.
    // clang-format off
    static const TypeTable<NDType> table{
        VELMORA_TABLE(NDType, elasticNDTypes),
        VELMORA_TABLE(NDType, plasticNDTypes),
        VELMORA_TABLE(NDType, adapterNDTypes),
        VELMORA_TABLE(NDType, contactNDTypes),
        VELMORA_TABLE(NDType, membraneNDTypes),
        VELMORA_TABLE(NDType, soilNDTypes),
        VELMORA_TABLE(NDType, soilPrototypeNDTypes),
    };
    // clang-format on
    return table;
}

namespace {

void TclNDMaterialCommand(Arguments& args) {
    args.require(2, "WARNING insufficient number of ND material arguments\n"
                    "Want: nDMaterial type? tag? <specific material args>\n");
    const std::string_view word = args.word();
    args.check(word != "Damage2p", "SORRY - Damage2p source code not available in this version\n");
    args.check(word != "Bidirectional", "nDMaterial Bidirectional is now a section model, please "
                                        "change to 'section Bidirectional'\n");

    const NDType* type = ndTypes().find(word);
    std::unique_ptr<NDMaterial> material = type ? type->routine(args) : nullptr;
    // Uses up words the routine left unread. It stands before the fallbacks, so only types from
    // the table get this treatment.
    while (material && args.more())
        args.skipUnknown();
    // A known type whose routine gave nothing is not retried here; it goes straight to the check
    // below.
    if (!type && !(material = TclModelBuilder_addZundMaterial(args)))
        material = createPackageNDMaterial(args);
    args.setContext();
    args.check(material != nullptr, "WARNING could not create nDMaterial: ", word, "\n");
    // The object must be inspected before the move below gives up its ownership.
    HistoryOmissions::nameType(HistoryOmissions::Family::ND, typeid(*material),
                               material->getClassTag(), word);

    if (args.builder().addNDMaterial(std::move(material)) >= 0)
        return;
    report("WARNING could not add material to the domain\n");
    material->Print(theErrorStream, 0);
    args.fail("\n");
}

} // namespace

Commands ndMaterialCommands() {
    static const Command commands[] = {
        {"nDMaterial", TclNDMaterialCommand, [] { return ndTypes().spellings(); }},
    };
    return commands;
}

} // namespace velmora
