/*
 * Turns the words of a limitCurve command into a curve object and hands that over to
 * addLimitCurve. TclLimitCurveCommand looks the type word up in a table of built-in curves, runs
 * the matching reader, and turns to createPackageLimitCurve when the table has no such word. The
 * readers take their words from one shared Arguments cursor, so the order of the reads is the
 * order of the words in the command. Axial, ThreePoint and Shear share readMeasures for the
 * deformation, force and node words, while RotationShearCurve reads its own and looks up its
 * element and nodes in the domain.
 */
#include "domain/Domain.h"
#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"
#include "interpreter/TypeTable.h"
#include "interpreter/package/Packages.h"
#include "material/uniaxial/limitcurve/AxialCurve.h"
#include "material/uniaxial/limitcurve/LimitCurve.h"
#include "material/uniaxial/limitcurve/RotationShearCurve.h"
#include "material/uniaxial/limitcurve/ShearCurve.h"

#include <string>
#include <utility>

namespace velmora {

namespace {

using LimitCurveType = CreationRow<LimitCurve>;

// The bounds are inclusive and the counts between them pass too: with 14 and 18, a command of 16
// words gets through here. What the node words need is settled later in readMeasures, which asks
// for the full 18 when defType is 2.
bool countIsOneOf(const Arguments& args, int low, int high) {
    return low <= args.size() && args.size() <= high;
}

/// eleTag; the caller has set the context of its messages.
int readEleTag(Arguments& args) {
    // The tag is taken as a plain integer and no element is looked up here, in contrast to
    // VLM_RotationShearCurve, which wants its element in the domain already.
    return args.integer(
        "WARNING invalid element tag for associated beam-column element (eleTag)\n");
}

/// defType and forType, then, with defType 2, the node words from `nodeWord` on: ndI, ndJ, and
/// dof and perpDirn numbered from 1, kept from 0. A measure the curves do not have fails.
CurveMeasures readMeasures(Arguments& args, int eleTag, int nodeWord) {
    // nodeWord is the index of ndI counted from the command name, which is word 0. Axial passes 9,
    // since words 0 to 8 come ahead of it; ThreePoint and Shear pass 14. The index must follow any
    // change in the words before it.
    CurveMeasures m;
    m.eleTag = eleTag;
    m.defType = args.integer("WARNING invalid deformation type defType\n");
    args.check(m.defType == CurveMeasures::chordRotation || m.defType == CurveMeasures::drift,
               "WARNING invalid deformation type defType: ", m.defType, " is neither 1 nor 2\n");
    m.forType = args.integer("WARNING invalid force type forType\n");
    // The range test relies on springForce and axial being the lowest and the highest force type,
    // with no unused value between them.
    args.check(m.forType >= CurveMeasures::springForce && m.forType <= CurveMeasures::axial,
               "WARNING invalid force type forType: ", m.forType, " is not 0, 1 or 2\n");
    if (m.defType != CurveMeasures::drift) {
        // The node words, where the command gives them, stand in their places unused: they are
        // integers all the same, so that a word out of place is found.
        if (args.size() >= nodeWord + 4) {
            args.seek(nodeWord);
            args.integer("WARNING invalid node I\n");
            args.integer("WARNING invalid node J\n");
            args.integer("WARNING invalid degree of freedom for drift\n");
            args.integer("WARNING invalid direction for column length\n");
        }
        // ndI, ndJ, dof and perpDirn carry no input on this path; they hold whatever CurveMeasures
        // starts them with.
        return m;
    }
    // The size includes the command name, and the last node word has index nodeWord + 3. With
    // nodeWord 9 the command therefore needs at least 13 words.
    args.check(args.size() >= nodeWord + 4, "WARNING defType 2 wants ndI? ndJ? dof? perpDirn?\n");
    args.seek(nodeWord);
    m.ndI = args.integer("WARNING invalid node I\n");
    m.ndJ = args.integer("WARNING invalid node J\n");
    // Commands count from 1 and the curves from 0: a dof of 1 is kept as 0, and an input of 0
    // becomes -1, which the next check turns away.
    m.dof = args.integer("WARNING invalid degree of freedom for drift\n") - 1;
    args.check(m.dof >= 0, "WARNING invalid degree of freedom for drift\n");
    m.perpDirn = args.integer("WARNING invalid direction for column length\n") - 1;
    args.check(m.perpDirn >= 0, "WARNING invalid direction for column length\n");
    return m;
}

// The count is tested against exact values because delta and eleRemove have fixed places behind
// the four node words: 9 words end at forType, 13 at perpDirn, 14 at delta and 15 at eleRemove. A
// chord rotation curve that wants a delta must still fill the node places.
std::unique_ptr<LimitCurve> VLM_AxialCurve(Arguments& args) {
    const int count = args.size();
    args.check(count == 9 || count == 13 || count == 14 || count == 15,
               "WARNING invalid number of arguments\n",
               "Want: limitCurve Axial tag? eleTag? Fsw? Kdeg? Fres? defType? forType?", "\n",
               "<ndI? ndJ? dof? perpDirn? delta? eleRemove?>", "\n");
    const int tag = args.integer("WARNING invalid Axial LimitCurve tag\n");
    args.setContext("LimitCurve Axial: ", tag, "\n");
    const int eleTag = readEleTag(args);
    AxialCurve::Parameters p;
    p.Fsw = args.real("WARNING invalid Fsw\n");
    p.Kdeg = args.real("WARNING invalid degrading slope Kdeg\n");
    p.Fres = args.real("WARNING invalid residual capacity Fres\n");
    const CurveMeasures measures = readMeasures(args, eleTag, 9);
    // Word 13 is delta. The seek makes its place independent of how far readMeasures moved the
    // cursor; with 9 or 13 words nothing more is read, and delta and eleRemove keep the defaults
    // of Parameters.
    args.seek(13);
    if (count >= 14)
        p.delta = args.real("WARNING invalid shift in drift surface (delta)\n");
    if (count == 15) {
        p.eleRemove = args.integer("WARNING invalid element removal option\n");
        args.check(
            p.eleRemove == AxialCurve::keepElement || p.eleRemove == AxialCurve::removeElement,
            "WARNING invalid element removal option: ", p.eleRemove, " is neither 0 nor 1\n");
    }
    // A global variable, so that every scope that runs the analysis sees the one value.
    Interpreter& interpreter = args.interpreter();
    // The capture binds the interpreter itself and not the local name, so the callback stays
    // usable after this function returns, for as long as the interpreter lives. With watched 12
    // and a nonzero failed it sets ::fail_12 to "1".
    auto setFailVariable = [&interpreter](int watched, int failed) {
        interpreter.setVariable("::fail_" + std::to_string(watched), failed ? "1" : "0");
    };
    return std::make_unique<AxialCurve>(tag, args.domain(), measures, p, setFailVariable);
}

/// What the words of a curve say ahead of its measures.
struct CurveHead {
    int tag = 0, eleTag = 0;
};

/// tag and eleTag, the curve's own values, each with the text that names it when it is wrong and
/// the label in lower case, then Kdeg and Fres.
CurveHead readCurveHead(Arguments& args, std::string_view type,
                        std::initializer_list<std::pair<const char*, double*>> values, double& Kdeg,
                        double& Fres) {
    // The pointers in values and the two references aim at fields of the caller's Parameters, so
    // the numbers land there directly and only the tags are returned. The order of the list is the
    // word order: moving an entry changes which word fills which field.
    CurveHead head;
    head.tag = args.integer("WARNING invalid limitCurve ", type, " tag\n");
    args.setContext("LimitCurve ", type, ": ", head.tag, "\n");
    head.eleTag = readEleTag(args);
    args.setContext("limitCurve ", type, ": ", head.tag, "\n");
    for (const auto& [name, value] : values)
        *value = args.real("WARNING invalid ", name, "\n");
    args.setContext("LimitCurve ", type, ": ", head.tag, "\n");
    Kdeg = args.real("WARNING invalid degrading slope Kdeg\n");
    Fres = args.real("WARNING invalid residual capacity Fres\n");
    return head;
}

// The words run tag 2, eleTag 3, the three points 4 to 9, Kdeg 10, Fres 11, defType 12 and forType
// 13, which puts ndI at 14. Another value in the list would shift that index and both counts in
// the check.
std::unique_ptr<LimitCurve> VLM_ThreePointCurve(Arguments& args) {
    args.check(countIsOneOf(args, 14, 18), "WARNING insufficient arguments\n",
               "Want: limitCurve ThreePoint tag? eleTag? x1? y1? x2? y2? x3? y3?",
               "Kdeg? Fres? defType? forType?", "\n", "<ndI? ndJ? dof? perpDirn?>", "\n");
    ThreePointCurve::Parameters p;
    const CurveHead head = readCurveHead(
        args, "ThreePoint",
        {{"x1", &p.x1}, {"y1", &p.y1}, {"x2", &p.x2}, {"y2", &p.y2}, {"x3", &p.x3}, {"y3", &p.y3}},
        p.Kdeg, p.Fres);
    const CurveMeasures measures = readMeasures(args, head.eleTag, 14);
    return std::make_unique<ThreePointCurve>(head.tag, args.domain(), measures, p);
}

// Laid out like ThreePoint, with six values of its own in words 4 to 9, so the node words start at
// 14 here as well.
std::unique_ptr<LimitCurve> VLM_ShearCurve(Arguments& args) {
    args.check(countIsOneOf(args, 14, 19), "WARNING insufficient arguments\n",
               "Want: limitCurve Shear tag? eleTag? rho? fc? b? h? d? Fsw? ",
               "Kdeg? Fres? defType? forType?", "\n", "<ndI? ndJ? dof? perpDirn? delta?>", "\n");
    ShearCurve::Parameters p;
    const CurveHead head = readCurveHead(args, "Shear",
                                         {{"trans reinf ratio", &p.rho},
                                          {"concrete strength", &p.fc},
                                          {"b", &p.b},
                                          {"h", &p.h},
                                          {"d", &p.d},
                                          {"Fsw", &p.Fsw}},
                                         p.Kdeg, p.Fres);
    const CurveMeasures measures = readMeasures(args, head.eleTag, 14);
    // delta is word 18 and so exists only in a command of 19 words, node words included. With
    // fewer words p.delta keeps its default.
    if (args.size() == 19) {
        args.seek(18);
        p.delta = args.real("WARNING invalid shift in drift surface (delta)\n");
    }
    return std::make_unique<ShearCurve>(head.tag, args.domain(), measures, p);
}

/// The texts that follow an invalid Vn, Vr or rotAxis.
constexpr const char* rotAxisChoices =
    "rotAxis = 3 -- Rotation about z-axis - 2D\nrotAxis = 4 -- Rotation about x-axis - 3D\n"
    "rotAxis = 5 -- Rotation about y-axis - 3D\nrotAxis = 6 -- Rotation about z-axis - 3D\n";

// Two forms share the first eight words, crvTag to Kdeg, and the word count alone tells them
// apart: 9 words end with rotLim, while 23 go on with defType, thirteen magnitudes and delta (8 +
// 1 + 13 + 1).
std::unique_ptr<LimitCurve> VLM_RotationShearCurve(Arguments& args) {
    static bool announced = false;
    // exchange returns the old flag while setting the new one, so the text appears on the first
    // call only, even if that command then fails its checks.
    if (!std::exchange(announced, true))
        report("RotationShearCurve - rotation-based shear failure limit curve of a "
               "reinforced-concrete column\n");
    // This count starts at the cursor, past the type word, whereas the other readers test the size
    // with the command name and type included. A 9 here is a size of 11 there.
    const int count = args.remaining();
    args.check(count == 9 || count == 23, "WARNING RotationShearCurve -- insufficient arguments\n",
               "For direct input of shear curve parameters and degrading slope want:\n\n",
               "limitCurve RotationShearCurve crvTag? eleTag? \n",
               "ndI? ndJ? rotAxis? Vn? Vr? Kdeg? rotLim? \n", "\n",
               "OR for calibrated shear curve and degrading slope want:\n\n",
               "limitCurve RotationShearCurve crvTag? eleTag?\n",
               "ndI? ndJ? rotAxis? Vn? Vr? Kdeg? defType?\n",
               "b? d? h? L? st? As? Acc? ld? db? rhot? f'c?\n", "fy? fyt? delta?\n", "\n");
    const auto [tag, eleTag] =
        args.integers<2>("WARNING RotationShearCurve -- invalid crvTag? eleTag?\n");
    // The element, and below it both nodes, must be in the domain already, so a model has to
    // define them before this command.
    Domain& domain = args.domain();
    args.check(domain.getElement(eleTag) != nullptr,
               "WARNING RotationShearCurve -- Element with tag ", eleTag,
               " does not exist for shear curve tag ", tag, "\n\n");
    RotationShearCurve::Parameters p;
    p.eleTag = eleTag;
    const auto [ndI, ndJ, rotAxis] =
        args.integers<3>("WARNING RotationShearCurve -- invalid ndI? ndJ? rotAxis?\n");
    for (const int node : {ndI, ndJ})
        args.check(domain.getNode(node) != nullptr, "WARNING RotationShearCurve -- Node with tag ",
                   node, " does not exist for shear curve tag ", tag, "\n\n");
    args.check(rotAxis >= 3 && rotAxis <= 6, "WARNING RotationShearCurve -- rotAxis is invalid\n",
               rotAxisChoices);
    p.ndI = ndI;
    p.ndJ = ndJ;
    p.rotAxis = rotAxis;
    args.read({&p.Vn, &p.Vr, &p.Kdeg}, "WARNING RotationShearCurve -- invalid Vn? Vr? Kdeg?\n");
    const bool direct = count == 9;
    // A Vn of 0 asks for a calculated limit and is accepted in the long form only. The -1 is an
    // exact marker: -0.5 fails in both forms.
    args.check(p.Vn == -1 || p.Vn > 0 || (!direct && p.Vn == 0),
               "WARNING RotationShearCurve --  Vn input is invalid\n",
               "Vn = -1 -- Shear critical limit is not used\n",
               direct ? "" : "Vn = 0 -- Shear critical limit is calculated using ASCE 41 Eq. 6-4\n",
               "Vn > 0 -- Shear critical limit is the input value\n");
    // One bound covers three meanings: -1 itself, a factor between -1 and 0, and a strength from 0
    // up. So -0.2 passes as a factor and -1.5 fails.
    args.check(p.Vr >= -1, "WARNING RotationShearCurve -- Vr input is invalid\n",
               direct ? "Vr = -1 -- Residual shear strength = 0.2*(maximum shear at failure)\n"
                      : "Vr = -1 -- Residual shear strength from regression\n",
               "-1 < Vr < 0 -- Residual shear strength = Vr*(maximum shear at failure)\n",
               "Vr >= 0 -- Residual shear strength is the input value\n");
    // The short form is finished inside this block, and defType, the magnitudes and delta keep
    // their defaults. Its slope must be strictly negative, because the 0 that asks for a
    // regression belongs to the long form.
    if (direct) {
        args.check(p.Kdeg < 0, "WARNING RotationShearCurve -- Kdeg input is invalid\n",
                   "The degrading slope must be less than zero\n");
        p.rotLim = args.real("WARNING RotationShearCurve -- invalid rotLim?\n");
        args.check(p.rotLim > 0,
                   "WARNING RotationShearCurve -- rotLim input must be greater than zero\n");
        return std::make_unique<RotationShearCurve>(tag, domain, p);
    }
    args.check(p.Kdeg <= 0, "WARNING RotationShearCurve -- Kdeg input is invalid\n",
               "Kdeg = 0 -- Degrading slope calculated by regressions\n",
               "Kdeg < 0 -- Degrading slope is the input value\n");
    p.defType = args.integer("WARNING RotationShearCurve -- invalid defType?\n");
    args.check(p.defType >= 1 && p.defType <= 5,
               "WARNING RotationShearCurve -- invalid defType input?\n\n",
               "1 -- Flexure-Shear capacity based on theta_f rotation capacity\n",
               "2 -- Flexure-Shear capacity based on theta_total rotation capacity\n",
               "3 -- Flexure-Shear capacity based on theta_flexural rotation capacity\n",
               "4 -- Flexure-Shear capacity based on theta_total-plastic rotation capacity\n",
               "5 -- Flexure-Shear capacity based on theta_flexural-plastic rotation capacity\n");
    // The loop below fills these fields one after another, so the order of the array must match
    // the word order of the command, b? d? h? L? and onwards.
    double* const magnitudes[] = {&p.b,  &p.d,  &p.h,    &p.L,  &p.st, &p.As, &p.Acc,
                                  &p.ld, &p.db, &p.rhot, &p.fc, &p.fy, &p.fyt};
    const char* values = "WARNING RotationShearCurve -- invalid b? d? h? L? st? As? Acc? ld? db? "
                         "rhot? f'c? fy? fyt? delta?\n";
    // A sign on a magnitude is dropped without a message: -12 is stored as 12. delta is read
    // outside the loop and so keeps its sign.
    for (double* value : magnitudes)
        *value = std::abs(args.real(values));
    p.delta = args.real(values);
    return std::make_unique<RotationShearCurve>(tag, domain, p);
}

// These rows are searched before the packages, so a package curve under one of these words is not
// reached.
const LimitCurveType builtInCurves[] = {
    {{"Axial"}, VLM_AxialCurve},
    {{"RotationShearCurve"}, VLM_RotationShearCurve},
    {{"ThreePoint"}, VLM_ThreePointCurve},
    {{"Shear"}, VLM_ShearCurve},
};

// The table is built on the first call and lasts until the program ends, so a row found in it
// stays valid after the lookup.
const TypeTable<LimitCurveType>& limitCurveTypes() {
    static const TypeTable<LimitCurveType> table{std::span<const LimitCurveType>(builtInCurves)};
    return table;
}

void TclLimitCurveCommand(Arguments& args) {
    args.require(7, "WARNING insufficient number of limit curve arguments\n"
                    "Want: limitCurve type? tag? <specific curve args>\n");
    // Reading the word moves the cursor past it, so a reader finds the tag as its next word.
    const std::string_view word = args.word();
    const LimitCurveType* type = limitCurveTypes().find(word);
    // An unknown word is no error yet, since a package may supply the curve. The command stops
    // only when that gives no curve either.
    auto curve = type ? type->routine(args) : createPackageLimitCurve(args);
    if (!curve)
        fatalError("WARNING could not create LimitCurve ", word, "\n");
    // Ownership goes to addLimitCurve, so the curve must not be used after this line.
    if (!addLimitCurve(std::move(curve)))
        fatalError();
}

} // namespace

Commands limitCurveCommands() {
    // Static storage keeps the rows alive past the return. The spellings come from the same table
    // the command searches, so a new row in builtInCurves shows up in both.
    static const Command commands[] = {
        {"limitCurve", TclLimitCurveCommand, [] { return limitCurveTypes().spellings(); }},
    };
    return commands;
}

} // namespace velmora
