#pragma once
// Octree colour quantisation over the top 6 bits of each channel: every colour of the picture
// goes in, at most 256 averaged colours come out.
#include <QRgb>
#include <array>
#include <vector>

namespace barwick {

class OctreeQuantiser {
  public:
    static constexpr int kMaxColours = 256;

    OctreeQuantiser();

    // Counts pixels pixels of colour.
    void Add(QRgb colour, quint64 pixels);

    // The average colour of each leaf, at most kMaxColours of them.
    std::vector<QRgb> Palette() const;

  private:
    static constexpr int kDepth = 6;

    struct Node {
        quint64 red = 0, green = 0, blue = 0, pixels = 0;
        std::array<int, 8> children{};  // 0: none (the root is never anyone's child)
        bool leaf = false;
    };

    int NewNode(int level);
    void Reduce();
    void CollectPalette(int node, std::vector<QRgb>& palette) const;

    std::vector<Node> nodes_;
    std::vector<int> freeNodes_;
    std::array<std::vector<int>, kDepth> reducible_;  // inner nodes by level
    int leaves_ = 0;
};

}  // namespace barwick
