/*
 * Appends an integer's sizeof bytes to a byte array in a fixed byte order, whatever the host's
 * order.
 */
#pragma once
// Packing fixed-size integers into file headers.
#include <QByteArray>
#include <QtEndian>

namespace barwick {

template <typename T>
void AppendLittleEndian(QByteArray& bytes, T value) {
    // A converted copy is appended, leaving the caller's value unchanged.
    const T stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

template <typename T>
void AppendBigEndian(QByteArray& bytes, T value) {
    const T stored = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

}  // namespace barwick
