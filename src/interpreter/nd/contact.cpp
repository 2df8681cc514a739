/*
 * Creates the two- and three-dimensional contact materials from the same five words. Both table
 * entries lead to one shared reader, which differs between them in the class it builds and the
 * name it prints.
 */
#include "interpreter/Banner.h"
#include "interpreter/nd/NDType.h"
#include "material/nd/contact/ContactMaterial2D.h"
#include "material/nd/contact/ContactMaterial3D.h"

namespace velmora {

namespace {

// The banner comes before the word count is checked, so it is printed even for a command that is
// then refused. The five words are the tag and four reals, stored in the order mu, G, c, t.
template <class Type>
std::unique_ptr<NDMaterial> readContactMaterial(Arguments& args, const std::string& name) {
    printBanner(name + ": Coulomb friction with cohesion and tensile strength");
    args.useApiMessages();
    args.require(5, "Want: nDMaterial ", name, " tag? mu? G? c? t?\n");
    const int tag = args.integer("WARNING invalid tag for  ", name, " material\n");
    ContactMaterial::Parameters p;
    args.read({&p.mu, &p.G, &p.c, &p.t}, "WARNING invalid material data for nDMaterial ", name,
              " material  with tag: ", tag, "\n");
    return std::make_unique<Type>(tag, p);
}

std::unique_ptr<NDMaterial> VLM_ContactMaterial2D(Arguments& args) {
    return readContactMaterial<ContactMaterial2D>(args, "ContactMaterial2D");
}

std::unique_ptr<NDMaterial> VLM_ContactMaterial3D(Arguments& args) {
    return readContactMaterial<ContactMaterial3D>(args, "ContactMaterial3D");
}

} // namespace

std::span<const NDType> contactNDTypes() {
    static const NDType types[] = {
        {{"ContactMaterial2D"}, VLM_ContactMaterial2D},
        {{"ContactMaterial3D"}, VLM_ContactMaterial3D},
    };
    return types;
}

} // namespace velmora
