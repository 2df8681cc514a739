// The sections of force-space plasticity, and the footing macro-element that shares their
// creation routine.

#include "interpreter/material/LumpedPlasticity.h"
#include "interpreter/section/SectionType.h"
#include "material/section/nonlinear/SoilFootingSection2d.h"
#include "material/section/yieldsurface/YieldSurfaceSection2d.h"

#include <functional>

namespace velmora {

namespace {

/// A word that needs the trailing line of its message.
template <class... Parts>
double readValue(Arguments& args, const Parts&... message) {
    return args.real(message..., "\n");
}

/// The checks that all three types share.
int readTag(Arguments& args) {
    // The size counts the whole command, including "section" and the type, so three words reach
    // exactly as far as the tag.
    args.check(args.size() >= 3, "WARNING insufficient number of arguments\n", args.echo());
    return args.integer("WARNING invalid section tag\n", args.echo());
}

// What the two yield surface sections have in common. The surface is found by tag and is not owned
// here; readCommon returns only after the lookup has succeeded, so callers may dereference it.
struct YieldSurfaceSectionWords {
    int tag;
    double E, A, Iz;
    const YieldSurface_BC* surface;
    bool use_kr;
};

/// From E on, with `extra` values between Iz and ysTag.
YieldSurfaceSectionWords readCommon(Arguments& args, int minimumWords, const char* usage,
                                    const std::function<void()>& extra) {
    YieldSurfaceSectionWords w{};
    w.tag = readTag(args);
    // The minimum also counts "section" and the type: YS_Section2D01 needs 7 words, which are
    // these two, the tag, E, A, Iz and ysTag.
    args.check(args.size() >= minimumWords, "WARNING invalid number of arguments\n", args.echo(),
               usage, "\n");
    args.setContext(" section: ", w.tag, "\n");
    w.E = readValue(args, "WARNING invalid E");
    w.A = readValue(args, "WARNING invalid A");
    w.Iz = readValue(args, "WARNING invalid Iz");
    // The type's own values are read at this point because they stand between Iz and ysTag.
    // Calling it earlier or later would shift the words that follow.
    extra();
    const int ysTag = args.integer("WARNING invalid ysTag", "\n");
    // The message of the lookup names the section itself, so the context is taken away for it and
    // set again for the algo word.
    args.setContext();
    w.surface = &args.found(getYieldSurface_BC(args.builder(), ysTag),
                            "WARNING yield surface does not exist\n", "yieldSurface: ", ysTag,
                            "\nsection YieldSurface: ", w.tag, "\n");
    args.setContext(" section: ", w.tag, "\n");
    w.use_kr = true;
    // Without the algo word use_kr stays true. A 0 turns it off and any other integer leaves it
    // on.
    if (args.more())
        w.use_kr = args.integer("WARNING invalid algo", "\n") != 0;
    return w;
}

SectionPtr readYS_Section2D01(Arguments& args) {
    const auto w =
        readCommon(args, 7, "Want: section YS_Section2D01 tag? E? A? Iz? ysTag? <algo?>", [] {});
    return std::make_unique<YS_Section2D01>(w.tag, w.E, w.A, w.Iz, *w.surface, w.use_kr);
}

SectionPtr readYS_Section2D02(Arguments& args) {
    double maxPlastRot = 0;
    // The callback fills maxPlastRot while readCommon runs, so the variable has to be declared
    // before this call and has its value only after it.
    const auto w = readCommon(
        args, 8, "Want: section YS_Section2D02 tag? E? A? Iz? maxPlastRot? ysTag? <algo?>",
        [&] { maxPlastRot = readValue(args, "WARNING maxPlstkRot "); });
    return std::make_unique<YS_Section2D02>(w.tag, w.E, w.A, w.Iz, maxPlastRot, *w.surface,
                                            w.use_kr);
}

SectionPtr readSoilFootingSection2d(Arguments& args) {
    // The footing shares the tag's checks but has no yield surface, so it reads its seven values
    // itself instead of going through readCommon.
    const int tag = readTag(args);
    args.check(args.size() >= 10, "WARNING invalid number of arguments\n", args.echo(),
               "Want: section soilFootingSection2d tag? FS? Vult? L? Kv? dL?", "\n");
    args.setContext(" section: ", tag, "\n");
    SoilFootingParameters p;
    p.FS = readValue(args, "WARNING invalid FS");
    p.Vult = readValue(args, "WARNING invalid Vult");
    p.L = readValue(args, "WARNING invalid L");
    p.Kv = readValue(args, "WARNING invalid Kv");
    p.Kh = readValue(args, "WARNING invalid Kh");
    p.Rv = readValue(args, "WARNING invalid Rv");
    p.deltaL = readValue(args, "WARNING invalid dL");
    return std::make_unique<SoilFootingSection2d>(tag, p);
}

/// The routine reports its own failures; the section command then names the type.
template <SectionPtr (*read)(Arguments&)>
void TclModelBuilder_addYieldSurfaceSection(Arguments& args) {
    SectionPtr section;
    try {
        // The reader works on its own Arguments object, so the words it takes and the contexts it
        // sets go through that object and not through args.
        Arguments own = args;
        section = read(own);
    } catch (const CommandAbandoned&) {
    }
    // When the reader gives up, the assignment above never happens and section is still null. The
    // call is made all the same, so that the failure is reported for the type too. Exceptions
    // other than CommandAbandoned are not caught and pass on to the caller.
    registerSection(args, std::move(section));
}

} // namespace

std::span<const SectionType> yieldSurfaceSectionTypes() {
    static const SectionType types[] = {
        {{"YS_Section2D01", "YS_Section2d01"},
         TclModelBuilder_addYieldSurfaceSection<readYS_Section2D01>},
        {{"YS_Section2D02", "YS_Section2d02"},
         TclModelBuilder_addYieldSurfaceSection<readYS_Section2D02>},
        {{"soilFootingSection2d", "SoilFootingSection2d"},
         TclModelBuilder_addYieldSurfaceSection<readSoilFootingSection2d>},
    };
    return types;
}

} // namespace velmora
