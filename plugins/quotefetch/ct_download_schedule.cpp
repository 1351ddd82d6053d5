/*
 * Sizes the batches of a run from the processor count, and stops at the first pair of records in
 * one category that give the same ticker.
 */
#include "ct_download_schedule.h"

CtDownloadScheduler::CtDownloadScheduler(int cpuCount)
    : threshold(cpuCount < 1 ? 1u : unsigned(cpuCount)), batch(unsigned(1.5 * threshold + 0.5))
{
}

bool findTickerClash(const CtSymbolsByCategory& symbols, CtTickerClash& clash)
{
    for (const auto& [category, records] : symbols) {
        // Made anew per category, so one ticker in two categories is no clash.
        std::map<wxString, wxString> seen; // ticker -> first symbol
        for (const CtSymbolRecord& r : records) {
            const wxString ticker = CtYahooRequest::tickerOf(r.symbol);
            auto [it, added] = seen.emplace(ticker, r.symbol);
            if (!added) {
                clash = {category, it->second, r.symbol, ticker};
                return true;
            }
        }
    }
    return false;
}
