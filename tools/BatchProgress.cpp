/*
 * Keeps a progress line on standard error, shown only when it is a terminal, and erases it at the
 * end. Each LineDone returns the cursor to the line's start and clears it before writing the new
 * count; Message clears the line first and ends with a newline, so its text stays above the next
 * update.
 */
#include "tools/BatchProgress.h"

#include <unistd.h>

#include <cstdio>

namespace barwick::cli {

namespace {

constexpr char kClearLine[] = "\r\033[K";
constexpr int kShownLength = 60;  // a long line would wrap and spoil the rewriting in place

}  // namespace

// isatty is checked once, at the start.
BatchProgress::BatchProgress(int total) : shown_(isatty(STDERR_FILENO) == 1), total_(total) {}

BatchProgress::~BatchProgress() {
    Clear();
}

void BatchProgress::Clear() const {
    // Before the first LineDone nothing has been drawn, so nothing is cleared.
    if (shown_ && done_ > 0) std::fputs(kClearLine, stderr);
}

void BatchProgress::LineDone(const QString& line) {
    ++done_;
    if (!shown_) return;
    std::fprintf(stderr, "%s%d/%d %s", kClearLine, done_, total_,
                 line.left(kShownLength).toUtf8().constData());
    std::fflush(stderr);
}

void BatchProgress::Message(const QString& text) const {
    Clear();
    // Printed whether or not standard error is a terminal.
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

}  // namespace barwick::cli
