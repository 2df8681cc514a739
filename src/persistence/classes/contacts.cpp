/*
 * Lists the contact elements that have a `BlankClass` entry, together with the two contact
 * materials, which are kept here and not with other materials.
 */
#include "element/contact/BeamContact2D.h"
#include "element/contact/BeamContact2Dp.h"
#include "element/contact/BeamContact3D.h"
#include "element/contact/BeamContact3Dp.h"
#include "element/contact/BeamEndContact3D.h"
#include "element/contact/BeamEndContact3Dp.h"
#include "element/contact/NodeContact.h"
#include "element/contact/QuadBeamEmbedContact.h"
#include "element/contact/SegmentContact.h"
#include "element/contact/SimpleContact2D.h"
#include "element/contact/SimpleContact3D.h"
#include "material/nd/contact/ContactMaterial2D.h"
#include "material/nd/contact/ContactMaterial3D.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable contactClasses() {
    // Similar names are separate types, and an entry for one does not serve the other:
    // `BeamContact2D` and `BeamContact2Dp` both have to be listed. Static storage keeps the
    // entries in place after the return.
    static constexpr BlankClass classes[] = {
        blank<ZeroLengthContact2D>(),    blank<ZeroLengthContact3D>(),
        blank<ZeroLengthContactNTS2D>(), blank<ZeroLengthInterface2D>(),
        blank<SimpleContact2D>(),        blank<SimpleContact3D>(),
        blank<ContactMaterial2D>(),      blank<ContactMaterial3D>(),
        blank<BeamContact2D>(),          blank<BeamContact2Dp>(),
        blank<BeamEndContact3D>(),       blank<BeamEndContact3Dp>(),
        blank<QuadBeamEmbedContact>(),   blank<BeamContact3D>(),
        blank<BeamContact3Dp>(),
    };
    return classes;
}

} // namespace velmora
