#pragma once
// Every write of an encoder goes through here, so that encoding stops at the first failure
// with the device's message (a SafeFile names the file and the system's reason).
#include <QByteArrayView>
#include <QIODevice>

#include "encoding/Error.h"

namespace barwick {

inline void WriteAll(QIODevice& out, QByteArrayView bytes) {
    if (out.write(bytes.data(), bytes.size()) != bytes.size()) throw Error(out.errorString());
}

}  // namespace barwick
