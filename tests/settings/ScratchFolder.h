/*
 * A test base that owns a temporary folder. Path, Put and Bytes name barwicktips.ini unless given
 * another name. Put fails the test unless every byte is written, and Bytes returns an empty array
 * for a file it cannot open.
 */
#pragma once
// A temporary folder with a file in it whose exact bytes the tests set and inspect.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "QtPrinting.h"

namespace barwick::settings {

class ScratchFolder : public testing::Test {
  protected:
    QString Path(const QString& name = QStringLiteral("barwicktips.ini")) const {
        return dir_.filePath(name);
    }

    void Put(const QByteArray& bytes, const QString& name = QStringLiteral("barwicktips.ini")) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << Path(name).toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray Bytes(const QString& name = QStringLiteral("barwicktips.ini")) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Hidden and system entries count too, so any leftover temporary file shows up.
    QStringList Entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
};

}  // namespace barwick::settings
