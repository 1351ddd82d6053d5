/*
 * Keeps lists of listeners, one for the database and one for each security id, and calls them when
 * data changes. Adding stamps an entry with a fresh serial; notifying walks a copy of the list and
 * looks up each serial in the live list just before the call. A price change goes through
 * notifyPrice, where a flag picks the callback. The lists and the serial counter belong to the
 * single manager, so destroy() drops the registrations with it.
 */
#include "ct_data_change.h"

#include "ct_calculator.h"

#include <algorithm>

namespace {

CtDataChangeReactorMgr* theInstance = nullptr;

// Erases the oldest match only, so a listener that was added twice needs two removals. An unknown
// pointer leaves the list as it is.
template <class List, class R>
void removeFirst(List& list, R* reactor)
{
    auto it = std::find_if(list.begin(), list.end(),
                           [reactor](const auto& entry) { return entry.reactor == reactor; });
    if (it != list.end())
        list.erase(it);
}

} // namespace

CtDataChangeReactorMgr* CtDataChangeReactorMgr::instance()
{
    if (!theInstance)
        theInstance = new CtDataChangeReactorMgr;
    return theInstance;
}

void CtDataChangeReactorMgr::destroy()
{
    delete theInstance;
    theInstance = nullptr;
}

void CtDataChangeReactorMgr::addDatabaseChangeReactor(CtDatabaseChangeReactor* reactor)
{
    // Both kinds of list draw on one counter, so a listener that is removed and added again gets a
    // new number. If the snapshot holds it as 3 and it returns as 7, the running walk skips it;
    // comparing pointers would call it.
    databaseReactors.push_back({nextSerial++, reactor});
}

void CtDataChangeReactorMgr::remDatabaseChangeReactor(CtDatabaseChangeReactor* reactor)
{
    removeFirst(databaseReactors, reactor);
}

void CtDataChangeReactorMgr::addPriceHistoryChangeReactor(unsigned securityId,
                                                          CtPriceHistoryChangeReactor* reactor)
{
    priceReactors[securityId].push_back({nextSerial++, reactor});
}

void CtDataChangeReactorMgr::remPriceHistoryChangeReactor(unsigned securityId,
                                                          CtPriceHistoryChangeReactor* reactor)
{
    auto it = priceReactors.find(securityId);
    if (it == priceReactors.end())
        return;
    removeFirst(it->second, reactor);
    if (it->second.empty())
        priceReactors.erase(it);
}

void CtDataChangeReactorMgr::notifyDatabaseChange()
{
    // A listener may close a window (and unregister listeners) from inside the call, so the
    // walk runs over a copy and skips entries that left the live list meanwhile.
    const DatabaseList snapshot = databaseReactors;
    for (const auto& entry : snapshot) {
        const bool live = std::any_of(databaseReactors.begin(), databaseReactors.end(),
                                      [&](const auto& e) { return e.serial == entry.serial; });
        if (live)
            entry.reactor->databaseChanged();
    }
}

void CtDataChangeReactorMgr::notifyEodDataChange(unsigned securityId)
{
    // The cache goes first so that a listener that asks its calculator sees the new bars.
    CtCalculator::discardEodCache(securityId);
    notifyPrice(securityId, true);
}

void CtDataChangeReactorMgr::notifyIntraDayDataChange(unsigned securityId)
{
    CtCalculator::discardIntradayCache(securityId);
    notifyPrice(securityId, false);
}

bool CtDataChangeReactorMgr::isRegistered(unsigned securityId, unsigned long serial) const
{
    // Searched afresh for each entry: a callback may remove the id's last listener, which erases
    // the map node and would leave a kept iterator dangling.
    auto it = priceReactors.find(securityId);
    if (it == priceReactors.end())
        return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [serial](const auto& e) { return e.serial == serial; });
}

void CtDataChangeReactorMgr::notifyPrice(unsigned securityId, bool eod)
{
    auto it = priceReactors.find(securityId);
    if (it == priceReactors.end())
        return;
    const PriceList snapshot = it->second;
    for (const auto& entry : snapshot) {
        if (!isRegistered(securityId, entry.serial))
            continue;
        if (eod)
            entry.reactor->eodPriceHistoryChanged();
        else
            entry.reactor->intradayPriceHistoryChanged();
    }
}
