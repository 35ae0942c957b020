#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

// Runs `work` `runs` times and prints the best and the median time in
// milliseconds; `prepare` runs untimed before each run.
template<typename Work>
void timeRuns(QTextStream &out, const char *what, qsizetype size, Work work, int runs = 7,
              const std::function<void()> &prepare = {})
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    out << what << qSetFieldWidth(6) << size / 1024 << qSetFieldWidth(0) << " KB: best "
        << QString::number(times.front(), 'f', 2) << " ms, median " << QString::number(times[runs / 2], 'f', 2)
        << " ms\n";
    out.flush();
}
