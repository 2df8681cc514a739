#include "ide/editor/VelmoraHighlighter.h"

#include <QRegularExpression>

namespace velmora {

namespace {

// Words are parted by exactly one space, which anyOf turns into a bar. Each literal but the last
// therefore ends in a space; without it "continue" and "dde" would fuse into one word.
constexpr const char* tclWords =
    "after append apply array bgerrer binary break catch cd chan clock close concat continue "
    "dde dict encoding eof error eval exec exit expr fblocked fconfigure fcopy file fileevent "
    "filename flush for foreach format gets glob global history http if incr info interp join "
    "lappend lassign lindex linsert list llength lrange lrepeat lresevers lsearch lset lsort "
    "mathfunc mathop memory msgcat namespace open package parray pid platform proc puts pwd "
    "re_syntax read refchan regexp registry regsub rename return Safe_Base scan seek set socket "
    "source split string subst switch tcltest tclvars tell time tm trace unknown unload unset "
    "update uplevel upvar variable vwait while";

// "exit" stands in both lists and ends up red, because the rule for this list comes second.
constexpr const char* commandWords =
    "model node element uniaxialMaterial nDMaterial section sp fix fixX fixY fixZ mass equalDOF "
    "timeSeries pattern load eleLoad groundMotion getPID getNP barrier send recv domainChange "
    "record recorder wipe wipeAnalysis reset initialize loadConst setTime getTime getLoadFactor "
    "build analyze print printGID analysis system numberer constraints algorithm test testNorms "
    "testIter algorithmRecorder database eigen remove eleForce eleResponse nodeDisp nodeVel "
    "nodeAccel nodeResponse reactions nodeCoord eleNodes nodeMass nodePressure nodeBounds "
    "rayleigh region logFile setPrecision exit quit numIter version setParameter "
    "setMaxOpenFiles";

// Kept as plain int values, since Qt stores block states as int. A first block sees -1 as its
// previous state, which counts as outside.
enum BlockState { OutsideComment, InsideComment };
enum class Style { Plain, Bold, Italic };

struct HighlightRule {
    QRegularExpression pattern;
    QTextCharFormat format;
};

QTextCharFormat formatOf(Qt::GlobalColor colour, Style style) {
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(style == Style::Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style == Style::Italic);
    return format;
}

QRegularExpression anyOf(QString words) {
    // "if incr" becomes \b(?:if|incr)\b, which matches nothing in "iffy". The closing \b also
    // makes "fixX" match whole, although "fix" comes earlier in the list.
    return QRegularExpression(R"(\b(?:)" + words.replace(' ', '|') + R"()\b)");
}

/// A later rule wins on the characters that it shares with an earlier one.
const std::vector<HighlightRule>& rules() {
    // Built at the first call, so the patterns are not made anew for each block. In "if(" the
    // later function rule turns the word italic, and its lookahead leaves the bracket uncoloured.
    static const std::vector<HighlightRule> table = {
        {anyOf(tclWords), formatOf(Qt::blue, Style::Bold)},
        {anyOf(commandWords), formatOf(Qt::red, Style::Bold)},
        {QRegularExpression(R"(\bQ[A-Za-z]+\b)"), formatOf(Qt::darkMagenta, Style::Bold)},
        {QRegularExpression(R"(".*")"), formatOf(Qt::darkGreen, Style::Plain)},
        {QRegularExpression(R"(\b[A-Za-z0-9_]+(?=\())"), formatOf(Qt::blue, Style::Italic)},
        {QRegularExpression("#.*"), formatOf(Qt::darkGreen, Style::Plain)},
    };
    return table;
}

} // namespace

void VelmoraHighlighter::highlightBlock(const QString& text) {
    for (const HighlightRule& rule : rules())
        for (auto matches = rule.pattern.globalMatch(text); matches.hasNext();) {
            const QRegularExpressionMatch match = matches.next();
            setFormat(match.capturedStart(), match.capturedLength(), rule.format);
        }
    // Runs last, so that comment red replaces whatever the rules have set.
    highlightBlockComments(text);
}

void VelmoraHighlighter::highlightBlockComments(const QString& text) {
    const QLatin1String commentStart("/*");
    const QLatin1String commentEnd("*/");
    setCurrentBlockState(OutsideComment);
    // After an unclosed comment the block is red from its first character, with no opening mark
    // needed.
    int start = previousBlockState() == InsideComment ? 0 : text.indexOf(commentStart);
    while (start >= 0) {
        const int closing = text.indexOf(commentEnd, start);
        if (closing < 0)
            setCurrentBlockState(InsideComment);
        const int end = closing < 0 ? text.size() : closing + commentEnd.size();
        setFormat(start, end - start, formatOf(Qt::red, Style::Plain));
        start = text.indexOf(commentStart, end);
    }
}

} // namespace velmora
