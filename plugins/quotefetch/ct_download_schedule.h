// How a download run is cut into batches, and the checks made on the ticked symbols first.
#pragma once

#include "ct_yahoo_request.h"

#include <map>
#include <vector>

/// Ticked symbols per category; the map's order (ascending name) is the order of the run.
using CtSymbolsByCategory = std::map<wxString, std::vector<CtSymbolRecord>>;

/// Batches of transfers: a batch of at most batchSize starts when at most waitThreshold run, so
/// no more than ceiling transfers ever run at once.
class CtDownloadScheduler {
public:
    /// For cpuCount processors (0 or less counts as 1).
    explicit CtDownloadScheduler(int cpuCount);
    /// n: the run waits after a batch while more than n transfers run.
    unsigned waitThreshold() const { return threshold; }
    /// B = 1.5 n + 0.5, cut to an integer.
    unsigned batchSize() const { return batch; }
    /// n + B: the most transfers that can run at once.
    unsigned ceiling() const { return threshold + batch; }
    /// Transfers the next batch starts when left symbols remain.
    unsigned nextBatch(std::size_t left) const { return left < batch ? unsigned(left) : batch; }
    /// True while the run must wait before the next batch.
    bool mustWait(std::size_t running) const { return running > threshold; }

private:
    unsigned threshold;
    unsigned batch;
};

/// Two ticked symbols of one category that would be stored under one ticker.
struct CtTickerClash {
    wxString category;
    wxString first;
    wxString second;
    wxString ticker;
};

/// Finds the first clash in category order, then symbol order; false when there is none.
bool findTickerClash(const CtSymbolsByCategory& symbols, CtTickerClash& clash);
