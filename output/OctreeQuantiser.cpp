#include "output/OctreeQuantiser.h"

#include <algorithm>

namespace barwick {

namespace {

// Which of the eight children a colour belongs to at a level: one bit of each channel,
// from the top bit down.
int ChildIndex(QRgb colour, int level) {
    const int shift = 7 - level;
    return ((qRed(colour) >> shift) & 1) << 2 | ((qGreen(colour) >> shift) & 1) << 1 |
           ((qBlue(colour) >> shift) & 1);
}

}  // namespace

OctreeQuantiser::OctreeQuantiser() {
    NewNode(0);
}

int OctreeQuantiser::NewNode(int level) {
    int index = 0;
    if (freeNodes_.empty()) {
        index = int(nodes_.size());
        nodes_.emplace_back();
    } else {
        index = freeNodes_.back();
        freeNodes_.pop_back();
        nodes_[index] = Node{};
    }
    if (level == kDepth) {
        nodes_[index].leaf = true;
        ++leaves_;
    } else {
        reducible_[level].push_back(index);
    }
    return index;
}

// Every node on the way counts the pixels below it; only leaves sum up their colours.
void OctreeQuantiser::Add(QRgb colour, quint64 pixels) {
    int node = 0;
    for (int level = 0; !nodes_[node].leaf; ++level) {
        nodes_[node].pixels += pixels;
        const int child = ChildIndex(colour, level);
        if (nodes_[node].children[child] == 0) {
            const int created = NewNode(level + 1);
            nodes_[node].children[child] = created;
        }
        node = nodes_[node].children[child];
    }
    Node& leaf = nodes_[node];
    leaf.red += qRed(colour) * pixels;
    leaf.green += qGreen(colour) * pixels;
    leaf.blue += qBlue(colour) * pixels;
    leaf.pixels += pixels;
    while (leaves_ > kMaxColours) Reduce();
}

// Folds the inner node of the deepest level that covers the fewest pixels into one leaf, so
// that the colours most of the picture uses keep their own entries.
void OctreeQuantiser::Reduce() {
    int level = kDepth - 1;
    while (reducible_[level].empty()) --level;
    std::vector<int>& candidates = reducible_[level];
    const auto fewest = std::min_element(candidates.begin(), candidates.end(), [&](int a, int b) {
        return nodes_[a].pixels < nodes_[b].pixels;
    });
    const int index = *fewest;
    *fewest = candidates.back();
    candidates.pop_back();
    Node& node = nodes_[index];
    for (int& child : node.children) {
        if (child == 0) continue;
        const Node& folded = nodes_[child];
        node.red += folded.red;
        node.green += folded.green;
        node.blue += folded.blue;
        freeNodes_.push_back(child);
        child = 0;
        --leaves_;
    }
    node.leaf = true;
    ++leaves_;
}

std::vector<QRgb> OctreeQuantiser::Palette() const {
    std::vector<QRgb> palette;
    CollectPalette(0, palette);
    return palette;
}

void OctreeQuantiser::CollectPalette(int index, std::vector<QRgb>& palette) const {
    const Node& node = nodes_[index];
    if (node.leaf) {
        if (node.pixels == 0) return;
        const quint64 half = node.pixels / 2;
        palette.push_back(qRgb(int((node.red + half) / node.pixels),
                               int((node.green + half) / node.pixels),
                               int((node.blue + half) / node.pixels)));
        return;
    }
    for (const int child : node.children)
        if (child != 0) CollectPalette(child, palette);
}

}  // namespace barwick
