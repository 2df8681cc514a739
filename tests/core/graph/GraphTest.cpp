#include "core/graph/Graph.h"
#include "core/graph/AMD.h"
#include "core/graph/MyRCM.h"
#include "core/graph/RCM.h"
#include "core/graph/SimpleNumberer.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"

#include <optional>

namespace velmora {
namespace {

Graph graphOf(const ID& tags, const std::vector<ID>& cliques) {
    Graph graph;
    for (int tag : tags)
        graph.addVertex(Vertex(tag, tag));
    std::vector<const ID*> lists;
    for (const ID& clique : cliques)
        lists.push_back(&clique);
    graph.addCliques(lists);
    return graph;
}

TEST(Graph, EdgesAreStoredOnceInBothVerticesWhateverTheirSource) {
    Graph graph = graphOf({5, 2, 9, 7}, {{9, -1, 2, 5}, {5, 9, 9}});
    EXPECT_EQ(graph.getVertex(9)->getAdjacency(), (ID{2, 5}));
    EXPECT_EQ(graph.merge(graphOf({1, 2, 9}, {{1, 9, 2}})), 0);
    EXPECT_EQ(graph.getVertex(9)->getAdjacency(), (ID{1, 2, 5}));
    EXPECT_EQ(graph.getNumEdge(), 5);
    EXPECT_EQ(graph.getFreeTag(), 10);

    ErrorCapture errors;
    EXPECT_EQ(graph.addEdge(2, 3), -1);
    EXPECT_FALSE(graph.addVertex(Vertex(7, 0)));
}

TEST(Graph, VerticesOfTheSameCliquesListEachOtherButNotThemselves) {
    Graph graph;
    for (int tag = 0; tag < 8; ++tag)
        graph.addVertex(Vertex(tag, tag));
    ASSERT_EQ(graph.addEdge(3, 5), 0);
    const ID first{0, 1, 2, 3}, second{2, 3, 4};
    const std::vector<const ID*> cliques{&first, &second};
    graph.addCliques(cliques);
    const std::vector<ID> expected{{1, 2, 3}, {0, 2, 3}, {0, 1, 3, 4}, {0, 1, 2, 4, 5},
                                   {2, 3},    {3},       {},           {}};
    for (int tag = 0; tag < 8; ++tag)
        EXPECT_EQ(graph.getVertex(tag)->getAdjacency(), expected[tag]) << tag;
    EXPECT_EQ(graph.getNumEdge(), 9);
}

TEST(Graph, ListsKeepTheirEdgesAsTheGraphGrowsAndOutliveItInCopies) {
    std::optional<Graph> graph = graphOf({0, 1, 2, 4}, {{0, 1, 2}, {2, 4}});
    // An edge that no clique gave, a vertex placed among the others and a second set of cliques.
    ASSERT_EQ(graph->addEdge(1, 4), 0);
    ASSERT_TRUE(graph->addVertex(Vertex(3, 3), false));
    const ID more{3, 4, 0};
    const std::vector<const ID*> cliques{&more};
    graph->addCliques(cliques);
    const std::vector<ID> expected{{1, 2, 3, 4}, {0, 2, 4}, {0, 1, 4}, {0, 4}, {0, 1, 2, 3}};
    Graph copy = *graph;
    const std::optional<Vertex> removed = graph->removeVertex(4, false);
    graph.reset();
    for (int tag = 0; tag < 5; ++tag)
        EXPECT_EQ(copy.getVertex(tag)->getAdjacency(), expected[tag]) << tag;
    EXPECT_EQ(copy.getNumEdge(), 8);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->getAdjacency(), expected[4]);
}

TEST(GraphNumberers, ReverseCuthillMcKeeEndsAtItsStartVertex) {
    Graph path = graphOf({0, 1, 2, 3}, {{0, 1}, {1, 2}, {2, 3}});
    Graph parts = graphOf({0, 1, 2, 3}, {{0, 2}, {1, 3}});
    RCM rcm;
    EXPECT_EQ(rcm.number(path, -1), (ID{3, 2, 1, 0}));
    EXPECT_EQ(rcm.number(path, 2), (ID{0, 3, 1, 2}));
    EXPECT_EQ(path.getVertex(1)->getTmp(), 3);
    EXPECT_EQ(rcm.number(path, ID{2, 3, 0}), (ID{0, 1, 2, 3}));
    EXPECT_EQ(rcm.number(parts, -1), (ID{3, 1, 2, 0}));
    EXPECT_EQ(MyRCM().number(path, ID{0, 3}), (ID{2, 1, 3, 0}));
    EXPECT_EQ(SimpleNumberer().number(parts, -1), (ID{0, 1, 2, 3}));
}

TEST(GraphNumberers, MinimumDegreeLeavesTheHubOfAStarToTheEnd) {
    ErrorCapture errors;
    Graph star = graphOf({10, 11, 12, 13, 14}, {{11, 10}, {11, 12}, {11, 13}, {11, 14}});
    Graph loose = graphOf({0, 1}, {});
    AMD amd;
    EXPECT_GE(amd.number(star, -1).getLocation(11), 3);
    EXPECT_EQ(amd.number(loose, -1).Size(), 2);
}

} // namespace
} // namespace velmora
