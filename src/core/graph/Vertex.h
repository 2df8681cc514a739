#pragma once

#include "core/ID.h"
#include "core/TaggedObject.h"

namespace velmora {

/// A vertex of a `Graph`. It stands for the object whose tag is its reference, and lists its
/// neighbours' tags in ascending order.
class Vertex final : public TaggedObject {
public:
    Vertex(int tag, int ref, double weight = 0.0, int color = 0)
        : TaggedObject(tag), myRef(ref), myWeight(weight), myColor(color) {}

    int getRef() const { return myRef; }
    double getWeight() const { return myWeight; }
    int getColor() const { return myColor; }
    /// Scratch for the numberers, which leave the vertex's position there, counted from 1.
    int getTmp() const { return myTmp; }
    void setWeight(double weight) { myWeight = weight; }
    void setColor(int color) { myColor = color; }
    void setTmp(int tmp) { myTmp = tmp; }

    /// 0, or 1 when the other is a neighbour already. A vertex is never its own neighbour.
    int addEdge(int otherTag) { return otherTag == getTag() ? 0 : myAdjacency.insert(otherTag); }
    int getDegree() const { return myAdjacency.Size(); }
    const ID& getAdjacency() const { return myAdjacency; }

    void Print(VLM_Stream& stream, int flag) override;

private:
    friend class Graph;

    // The reference first, where it fills the padding after the tag: a graph holds a vertex for
    // each equation of a model.
    int myRef;
    double myWeight;
    int myColor;
    int myTmp = 0;
    ID myAdjacency;
};

} // namespace velmora
