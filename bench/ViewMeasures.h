#pragma once

#include "GeneratedDirectory.h"
#include "platform/ui/KeyedTree.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <vector>

namespace scentry::bench {

// Times `makeOutline` on every iteration: a view's nodes made from its files, without a tree.
template <typename MakeOutline>
void measureOutline(benchmark::State& state, MakeOutline makeOutline)
{
    std::size_t nodes = 0;
    for (auto _ : state) {
        const auto outline = makeOutline();
        nodes = outline.size();
        benchmark::DoNotOptimize(outline.data());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["peak_MB"] = peakMegabytes();
}

// Times `fill` on every iteration, each time into the emptied tree; emptying it and `prepare`
// are not timed.
template <typename Prepare, typename Fill>
void measureTreeFill(benchmark::State& state, KeyedTree& tree, Prepare prepare, Fill fill)
{
    for (auto _ : state) {
        state.PauseTiming();
        tree.clearNodes();
        prepare();
        state.ResumeTiming();
        fill();
    }
    state.counters["nodes"] = static_cast<double>(tree.nodeCount());
    state.counters["peak_MB"] = peakMegabytes();
}

// One node of a filled tree: its parent's place among the nodes before it (-1 at the top), its
// text and its picture.
struct BareNode
{
    int parent = -1;
    QString text;
    QIcon icon;
};

// The tree's nodes in the order a fill makes them, parents first.
inline std::vector<BareNode> nodesOf(const QTreeWidget& tree)
{
    std::vector<BareNode> nodes;
    const auto visit = [&nodes](const auto& self, const QTreeWidgetItem* item, int parent) -> void {
        const int place = static_cast<int>(nodes.size());
        nodes.push_back({parent, item->text(0), item->icon(0)});
        for (int i = 0; i < item->childCount(); ++i)
            self(self, item->child(i), place);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        visit(visit, tree.topLevelItem(i), -1);
    return nodes;
}

// The floor of a view's fill: the same nodes, with their pictures, into a plain QTreeWidget as
// fast as Qt allows: every item made before it joins the tree, the top level added in one go.
inline void measureBareFill(benchmark::State& state, const std::vector<BareNode>& nodes)
{
    QTreeWidget tree;
    tree.resize(488, 633);
    tree.show();
    std::vector<QTreeWidgetItem*> items;
    for (auto _ : state) {
        state.PauseTiming();
        tree.clear();
        items.clear();
        state.ResumeTiming();
        items.reserve(nodes.size());
        QList<QTreeWidgetItem*> topLevel;
        for (const BareNode& node : nodes) {
            auto* item = new QTreeWidgetItem;
            item->setText(0, node.text);
            item->setIcon(0, node.icon);
            if (node.parent < 0)
                topLevel.append(item);
            else
                items[static_cast<std::size_t>(node.parent)]->addChild(item);
            items.push_back(item);
        }
        tree.addTopLevelItems(topLevel);
    }
    state.counters["nodes"] = static_cast<double>(nodes.size());
}

} // namespace scentry::bench
