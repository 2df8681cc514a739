/*
 * Serves the `uniaxialMaterial` command. The type word is looked up in one table joined from the
 * families' lists, and the routine found there builds the material from the arguments that follow.
 * Where no built-in routine yields one, the packages are asked, with the cursor still on the tag.
 * The finished material is then handed over to be added, and the same table gives the command its
 * list of spellings.
 */
#include "domain/parameter/HistoryOmissions.h"
#include "interpreter/package/Packages.h"
#include "interpreter/uniaxial/UniaxialType.h"

namespace velmora {

static const TypeTable<UniaxialType>& uniaxialTypes() {
    static const TypeTable<UniaxialType> table{
        // One family a line.
        VELMORA_TABLE(UniaxialType, elasticUniaxialTypes),
        VELMORA_TABLE(UniaxialType, plasticUniaxialTypes),
        VELMORA_TABLE(UniaxialType, viscousUniaxialTypes),
        VELMORA_TABLE(UniaxialType, deviceUniaxialTypes),
        VELMORA_TABLE(UniaxialType, compositeUniaxialTypes),
        VELMORA_TABLE(UniaxialType, steelTypes),
        VELMORA_TABLE(UniaxialType, concreteTypes),
        VELMORA_TABLE(UniaxialType, membraneConcreteTypes),
        VELMORA_TABLE(UniaxialType, hystereticTypes),
        VELMORA_TABLE(UniaxialType, soilSpringTypes),
        VELMORA_TABLE(UniaxialType, externalRoutineTypes),
    };
    return table;
}

namespace {

/// The routine reads through a cursor of its own, which leaves `args` on the tag.
std::unique_ptr<UniaxialMaterial> createBuiltIn(const UniaxialType& type, Arguments args) {
    try {
        auto material = type.create(args);
        // Words left over after a successful build go to `skipUnknown` one by one and do not undo
        // the material.
        while (material && args.more())
            args.skipUnknown();
        return material;
    } catch (const CommandAbandoned&) {
        // For a grouped type, an abandoned build counts as no material, so the command goes on to
        // the packages; for other kinds it ends the attempt here.
        if (type.kind != UniaxialType::Kind::Grouped)
            throw;
        return nullptr;
    }
}

void TclUniaxialMaterialCommand(Arguments& args) {
    args.require(2, "WARNING insufficient number of uniaxial material arguments\n"
                    "Want: uniaxialMaterial type? tag? <specific material args>\n");
    const std::string_view word = args.word();
    const UniaxialType* type = uniaxialTypes().find(word);

    std::unique_ptr<UniaxialMaterial> material;
    // The tag is tested on a temporary copy, so `args` does not move. A bad tag is reported, yet
    // the packages are still tried.
    if (type)
        material = createBuiltIn(*type, args);
    else if (!Arguments(args).tryInteger())
        report("WARNING invalid uniaxialMaterial tag\n", args.echo());
    if (!material)
        material = createPackageUniaxialMaterial(args);
    // This has to precede the `typeid` below, which dereferences the pointer.
    args.check(material != nullptr, "WARNING could not create uniaxialMaterial ", word, "\n");
    HistoryOmissions::nameType(HistoryOmissions::Family::Uniaxial, typeid(*material),
                               material->getClassTag(), word);

    if (addUniaxialMaterial(std::move(material)))
        return;
    report("WARNING could not add uniaxialMaterial to the modelbuilder\n");
    material->Print(theErrorStream, 0);
    args.fail("\n");
}

} // namespace

Commands uniaxialCommands() {
    static const Command commands[] = {
        {"uniaxialMaterial", TclUniaxialMaterialCommand,
         [] { return uniaxialTypes().spellings(); }},
    };
    return commands;
}

} // namespace velmora
