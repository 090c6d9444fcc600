#pragma once
// Recorders in place of the desktop: opened documents, a fixed date, counted beeps.
#include <QDate>
#include <utility>
#include <vector>

#include "shell/Beeper.h"
#include "shell/Clock.h"
#include "shell/Opener.h"

struct RecordingOpener final : barwick::Opener {
    std::vector<std::pair<QString, QString>> opened;  // target, working directory
    void Open(const QString& target, const QString& workingDirectory) override {
        opened.emplace_back(target, workingDirectory);
    }
};

struct FixedClock final : barwick::Clock {
    QDate today{2015, 4, 18};
    QDate Today() const override { return today; }
};

struct CountingBeeper final : barwick::Beeper {
    int beeps = 0;
    void Beep() override { ++beeps; }
};
