#pragma once
// GIF's variable-length LZW, compressing palette indices as they come and writing the codes
// in sub-blocks of at most 255 bytes.
#include <QIODevice>
#include <array>
#include <vector>

namespace barwick {

class LzwEncoder {
  public:
    // Writes the minimum code size byte; indices must stay below 2^minCodeSize.
    LzwEncoder(int minCodeSize, QIODevice& out);

    void Add(const uchar* indices, int count);

    // Writes the last code, the end code and the empty block that closes the data.
    void Finish();

  private:
    static constexpr int kMaxCode = 4095;

    int Find(int prefix, int index) const;
    void Insert(int prefix, int index, int code);
    void Restart();
    void Widen();
    void Emit(int code);
    void FlushBlock();

    QIODevice& out_;
    int minCodeSize_;
    int clearCode_;
    int codeSize_;
    int nextCode_ = 0;
    int prefix_ = -1;  // the code of the string matched so far; -1 before the first index
    // Open-addressed table from (prefix, index) to code; kept at most half full.
    std::vector<int> keys_;
    std::vector<qint16> codes_;
    quint32 bits_ = 0;
    int bitCount_ = 0;
    std::array<char, 256> block_{};  // length byte, then up to 255 data bytes
    int blockSize_ = 0;
};

}  // namespace barwick
