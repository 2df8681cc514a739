/*
 * Turns a table of soil layers and the model's node and element files into a script of spring
 * materials and, on request, a script of load patterns. Both texts are built in memory from the
 * profile and model that the reading steps fill, and the output files are opened only afterwards.
 * The points visited along the pile share one state, `current`: `moveTo` refreshes its soil and
 * stress, and the capacity rules of the derived class read it. Since soil outside the layers is
 * carried over from the point before, the order in which springs and points are visited can affect
 * the result.
 */
#include "interpreter/generator/PileGenerator.h"

#include "core/Error.h"
#include "core/Words.h"
#include "interpreter/generator/DataFile.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int bannerWidth = 87;

std::string rule(int width) {
    return std::string(width, '#') + "\n";
}

/// The midpoint rule on ten equal parts: `visit` gets each elevation and the length of a part.
template <class Visit>
void forEachPoint(TributaryRange range, Visit visit) {
    constexpr int numPoints = 10;
    // The step is negative when t0 lies above t1, so the visits follow the order of the range
    // while the length stays positive. From 10 to 8 the step is -0.2: the visits are at 9.9, 9.7
    // and so on down to 8.1, each with length 0.2.
    const double step = (range.t1 - range.t0) / numPoints;
    for (int i = 0; i < numPoints; ++i)
        visit(range.t0 + step / 2 + i * step, std::abs(step));
}

TopAndBottom readPair(DataFile& file) {
    // Braces evaluate their parts from left to right, so the top is read before the bottom. The
    // arguments of an ordinary function call would not guarantee that order.
    return {file.real(), file.real()};
}

Distribution readDistribution(DataFile& file) {
    // Four numbers in a row: the top and bottom elevations, then the values at these two
    // elevations.
    return {{readPair(file)}, readPair(file)};
}

std::optional<SoilLayer::Kind> kindOfLayer(const std::string& word, const std::string& prefix) {
    using enum SoilLayer::Kind;
    // The enumerator's number is part of the file format: with the prefix "py", "py1" is Clay and
    // "py4" is Given. Renumbering Kind would change how soil files are read.
    for (const SoilLayer::Kind kind : {Clay, Sand, LiquefiedSand, Given})
        if (word == prefix + std::to_string(static_cast<int>(kind)))
            return kind;
    return std::nullopt;
}

} // namespace

void PileGenerator::generate(const Files& files) {
    ReadSoilFile(files.soil);
    model.ReadNodeFile(files.nodes);
    model.ReadSpringElements(files.springElements);
    model.ReadPileElements(files.pileElements);
    const std::string materials = WriteMaterials();
    const std::string patterns = files.patterns ? WritePatterns() : "";

    if (!writeScript(files.materials, materials))
        fatalError("Error opening output stream for :", files.materials, ". Must Exit.");
    if (files.patterns && !writeScript(*files.patterns, patterns))
        fatalError("Error opening ", *files.patterns, " in ", wording.material,
                   "Gen.  Must Exit.\n");
}

/// The layers come first. After them, lines without a keyword are ignored.
void PileGenerator::ReadSoilFile(const std::string& name) {
    DataFile file(name);
    std::string firstOtherWord;
    while (file.nextLine()) {
        const std::string word = file.word();
        if (const auto kind = kindOfLayer(word, wording.prefix)) {
            // A layer after any other line is refused, and the word reported is the one that ended
            // the layers, not that of the late layer.
            if (!firstOtherWord.empty())
                refuseLayerType(firstOtherWord);
            profile.add(readLayer(file, *kind));
            continue;
        }
        if (firstOtherWord.empty())
            firstOtherWord = word;
        // Of the unknown words, only the prefix followed by an integer, such as "py7", is refused,
        // because it looks like a layer of a kind that does not exist.
        if (word == "load")
            loads.push_back(readDistribution(file));
        else if (word == "sp")
            displacements.push_back(readDistribution(file));
        else if (word == wording.multiplier)
            multipliers.push_back(readDistribution(file));
        else if (word.starts_with(wording.prefix) && toInt(word.substr(wording.prefix.size())))
            refuseLayerType(word);
    }
    // `nearestLayer` dereferences the result of its search, so the profile must hold at least one
    // layer from here on.
    if (profile.empty())
        refuseLayerType(firstOtherWord);
}

SoilLayer PileGenerator::readLayer(DataFile& file, SoilLayer::Kind kind) const {
    SoilLayer layer;
    layer.kind = kind;
    layer.range = {readPair(file)};
    layer.unitWeight = readPair(file);
    // Only a Given layer states its soil type, between the unit weights and the other columns.
    // Clay gets 1 and both kinds of sand get 2.
    if (kind == SoilLayer::Kind::Given)
        layer.soilType = file.curveType();
    else
        layer.soilType = kind == SoilLayer::Kind::Clay ? 1 : 2;

    const auto readColumn = [&](SoilProperty property) {
        layer.atTop.*property = file.real();
        layer.atBottom.*property = file.real();
    };
    for (const SoilProperty property : columnsOf(kind))
        readColumn(property);
    // The dashpot is optional and is recognised by the next word being a number. Without it the
    // value stays 0 at both ends.
    const bool hasDashpot = toDouble(file.peek()).has_value();
    if (hasDashpot)
        readColumn(&SoilProperties::dashpot);
    // Trailing words pass only after a dashpot was read, so a word that stands in the dashpot's
    // place is refused under either wording.
    if (file.more() && !(hasDashpot && wording.ignoresTrailingWords))
        refuseLayerType(file.peek());
    return layer;
}

void PileGenerator::moveTo(double elevation) {
    const SoilLayer& layer = profile.nearestLayer(elevation);
    if (layer.range.contains(elevation) || !hasMetSoil) {
        // The cast assigns only the soil part of the point, so the depth that `WriteMaterials` has
        // set survives. For a first point outside the layers, the elevation is clamped to the
        // nearest end of the layer instead of extrapolating.
        static_cast<SoilProperties&>(current) = layer.at(layer.range.nearestTo(elevation));
        current.kind = layer.kind;
        current.soilType = layer.soilType;
        hasMetSoil = true;
    }

    // The stress is renewed even where the soil is kept. In a gap between two layers, for
    // instance, the elevation is inside the extent but in no layer.
    const bool inside = profile.extent().contains(elevation);
    if (!inside)
        report("Depth lies out of range of specified depth vectors in function 'vstress' in ",
               wording.material, "GenPushover. Setting stress = 0.\n");
    current.verticalStress = inside ? profile.vstress(elevation) : 0;
}

double PileGenerator::integrateCapacity(TributaryRange range) {
    double capacity = 0;
    forEachPoint(range, [&](double elevation, double length) {
        moveTo(elevation);
        const Distribution* multiplier = lastContaining(multipliers, elevation);
        // Where no multiplier reaches, the factor is 1; where several overlap, the last one read
        // counts alone. A constant capacity of 20 from 10 to 8 adds 20 * 0.2 ten times, which
        // gives 40 for the whole length, before any sharing among springs.
        capacity +=
            capacityPerLength(current) * length * (multiplier ? multiplier->at(elevation) : 1.0);
    });
    return capacity;
}

void PileGenerator::requireUsableSpring(double capacity, double disp50) const {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(capacity > 0 && disp50 > 0))
        fatalError("WARNING ", wording.material, "Gen - the spring at depth ", current.depth,
                   " gets capacity ", capacity, " and ", wording.prefix.back(), "50 ", disp50,
                   "; its material needs both positive\n");
}

void PileGenerator::writeHeader(std::ostream& out, const std::string& description) const {
    out << rule(bannerWidth) << "##\n" << description;
    out << "## " << wording.material << "Gen of VelmoraIDE\n";
    out << "##\n" << rule(bannerWidth) << "\n";
}

std::string PileGenerator::WriteMaterials() {
    std::ostringstream out;
    writeHeader(out, "## This file contains " + wording.material +
                         " materials associated with pre-defined nodes, zeroLength\n"
                         "## elements and pile beam column elements.  The file was created using "
                         "the program\n");
    const std::string title = "Material Properties for " + wording.prefix + " Elements\n";
    out << rule(bannerWidth + 1) << "## " << title << "\n";
    for (const PileModel::Spring& spring : model.getSprings()) {
        // A spring without a pile node gets no material.
        const PileModel::NodeRow* node = model.pileNodeOf(spring);
        if (!node)
            continue;
        // The depth must be set before `writeValues`, because `moveTo` leaves it alone. It grows
        // downwards from the highest layer top: with the top at 0, a node at -3 has depth 3.
        current.depth = profile.extent().top - node->elevation;
        out << "uniaxialMaterial " << wording.material << " " << spring.materialTag << " ";
        // The number of springs is at least 1, since the node belongs to this very spring, so it
        // can serve as a divisor.
        writeValues(out, node->elevation, model.SpringTributaryRange(node->tag),
                    model.countSprings(node->tag));
        out << "\n";
    }
    out << "\n## End " << title << rule(bannerWidth + 1);
    return out.str();
}

std::string PileGenerator::WritePatterns() const {
    std::ostringstream out;
    writeHeader(out, wording.patternHeader);
    out << rule(bannerWidth) << "## Begin Pattern File\n\n";
    for (const auto& [tag, elevation] : model.getNodes()) {
        const Distribution* displacement = lastContaining(displacements, elevation);
        // Pile nodes take loads only. A prescribed displacement goes to a node off the pile that
        // carries a spring, which is the spring's free end.
        if (model.isPileNode(tag))
            writeLoad(out, tag);
        else if (displacement && model.countSprings(tag) > 0)
            out << "sp " << tag << " " << wording.dof << " " << displacement->at(elevation) << "\n";
    }
    out << "\n\n" << wording.patternFooter << rule(bannerWidth);
    return out.str();
}

void PileGenerator::writeLoad(std::ostream& out, int nodeTag) const {
    if (loads.empty())
        return;
    // An empty total means that no load reaches the node, and no line is written. Loads that
    // cancel out still give a line with 0.
    std::optional<double> total;
    forEachPoint(model.PileTributaryRange(nodeTag), [&](double elevation, double length) {
        // Overlapping loads add up, unlike multipliers and displacements. A load counts only at
        // the points it contains: 5 per length over the upper half of a length of 2 meets five
        // points of 0.2 and gives 5.
        for (const Distribution& load : loads)
            if (load.range.contains(elevation))
                total = total.value_or(0) + load.at(elevation) * length;
    });
    if (!total)
        return;
    if (wording.dof == 1)
        out << "load " << nodeTag << " " << *total << " 0.0 0.0\n";
    else
        out << "load " << nodeTag << " 0.0 " << *total << " 0.0\n";
}

} // namespace velmora
