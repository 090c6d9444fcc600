#include "output/LzwEncoder.h"

#include <algorithm>

#include "output/DeviceWrite.h"

namespace barwick {

namespace {

constexpr int kTableSize = 8192;  // a power of two, twice the largest number of codes
constexpr int kNoKey = -1;
constexpr int kMaxBlock = 255;

int Key(int prefix, int index) {
    return prefix << 8 | index;
}

int Slot(int key) {
    return (key * 2654435761u) >> 19 & (kTableSize - 1);
}

}  // namespace

LzwEncoder::LzwEncoder(int minCodeSize, QIODevice& out)
    : out_(out),
      minCodeSize_(minCodeSize),
      clearCode_(1 << minCodeSize),
      codeSize_(minCodeSize + 1),
      keys_(kTableSize, kNoKey),
      codes_(kTableSize) {
    const char size = char(minCodeSize);
    WriteAll(out_, {&size, 1});
    Restart();
}

// The clear code goes out at the width in use; the codes after it start narrow again.
void LzwEncoder::Restart() {
    Emit(clearCode_);
    codeSize_ = minCodeSize_ + 1;
    nextCode_ = clearCode_ + 2;
    std::fill(keys_.begin(), keys_.end(), kNoKey);
}

// After each code but the first the decoder adds an entry; once the code it will add next
// no longer fits, it reads wider codes. Called after each code the encoder emits.
void LzwEncoder::Widen() {
    if (nextCode_ == 1 << codeSize_ && codeSize_ < 12) ++codeSize_;
}

int LzwEncoder::Find(int prefix, int index) const {
    const int key = Key(prefix, index);
    for (int slot = Slot(key);; slot = (slot + 1) & (kTableSize - 1)) {
        if (keys_[slot] == key) return codes_[slot];
        if (keys_[slot] == kNoKey) return -1;
    }
}

void LzwEncoder::Insert(int prefix, int index, int code) {
    const int key = Key(prefix, index);
    int slot = Slot(key);
    while (keys_[slot] != kNoKey) slot = (slot + 1) & (kTableSize - 1);
    keys_[slot] = key;
    codes_[slot] = qint16(code);
}

void LzwEncoder::Add(const uchar* indices, int count) {
    for (int i = 0; i < count; ++i) {
        const int index = indices[i];
        if (prefix_ < 0) {
            prefix_ = index;
            continue;
        }
        const int code = Find(prefix_, index);
        if (code >= 0) {
            prefix_ = code;
            continue;
        }
        Emit(prefix_);
        Widen();
        if (nextCode_ > kMaxCode) {
            Restart();
        } else {
            Insert(prefix_, index, nextCode_++);
        }
        prefix_ = index;
    }
}

void LzwEncoder::Finish() {
    if (prefix_ >= 0) {
        Emit(prefix_);
        Widen();
    }
    Emit(clearCode_ + 1);
    if (bitCount_ > 0) {
        block_[++blockSize_] = char(bits_);
        bits_ = 0;
        bitCount_ = 0;
    }
    FlushBlock();
    WriteAll(out_, {"", 1});  // the empty block: end of the image data
}

void LzwEncoder::Emit(int code) {
    bits_ |= quint32(code) << bitCount_;
    bitCount_ += codeSize_;
    while (bitCount_ >= 8) {
        block_[++blockSize_] = char(bits_ & 0xff);
        bits_ >>= 8;
        bitCount_ -= 8;
        if (blockSize_ == kMaxBlock) FlushBlock();
    }
}

void LzwEncoder::FlushBlock() {
    if (blockSize_ == 0) return;
    block_[0] = char(blockSize_);
    WriteAll(out_, {block_.data(), blockSize_ + 1});
    blockSize_ = 0;
}

}  // namespace barwick
