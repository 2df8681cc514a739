/*
 * Reads the commands for two nonlinear sections into parameter structs and builds the sections
 * from them. Required values come first and in a fixed order, and what may be left out is read
 * last, since words are told apart by position alone.
 */
#include "interpreter/section/SectionType.h"
#include "material/section/nonlinear/Bidirectional.h"
#include "material/section/nonlinear/Isolator2spring.h"

namespace velmora {

namespace {

int readNumberedCode(Arguments& args, int number) {
    const std::optional<int> code = readSectionCode(args);
    // The check has to leave the routine when there is no code, because the next line dereferences
    // the optional. The number tells the user which of the two codes was wrong.
    args.check(code.has_value(), "WARNING invalid code ", number, " ", args.peek(), "\n");
    return *code;
}

SectionPtr VLM_Bidirectional(Arguments& args) {
    requireSectionWords(args, 5, "Bidirectional tag? E? sigY? Hiso? Hkin?");
    const int tag = readSectionTag(args, "Bidirectional", "section Bidirectional");
    BidirectionalParameters p;
    readSectionValues(args, {{"E", p.E}, {"sigY", p.sigY}, {"Hiso", p.Hiso}, {"Hkin", p.Hkin}});
    // The codes count as a pair. With fewer than two words left, none is read and the
    // constructor's own defaults apply.
    if (args.remaining() < 2)
        return std::make_unique<Bidirectional>(tag, p);
    const int code1 = readNumberedCode(args, 1);
    const int code2 = readNumberedCode(args, 2);
    return std::make_unique<Bidirectional>(tag, p, code1, code2);
}

SectionPtr VLM_Isolator2spring(Arguments& args) {
    requireSectionWords(args, 8, "Iso2spring tag? tol? k1? Fy? k2? kv? hb? Pe? <Po?>");
    const int tag = readSectionTag(args, "Iso2spring", "section Iso2spring");
    Isolator2springParameters p;
    readSectionValues(args, {{"tol", p.tol}, {"k1", p.k1}, {"Fy", p.Fy}, {"k2", p.k2}});
    readSectionValues(args, {{"kv", p.kv}, {"hb", p.hb}, {"Pe", p.Pe}});
    p.Po = args.optionalReal(0.0, "WARNING invalid Po\n");
    return std::make_unique<Isolator2spring>(tag, p);
}

} // namespace

std::span<const SectionType> nonlinearSectionTypes() {
    static const SectionType types[] = {
        {{"Bidirectional"}, define<VLM_Bidirectional>},
        {{"Iso2spring"}, define<VLM_Isolator2spring>},
    };
    return types;
}

} // namespace velmora
