// Change notification: a database that changed its contents tells the windows that show them.
#pragma once

#include "ct_defs.h"

#include <map>
#include <vector>

/// Listener of changes to the list of categories and securities.
class CtDatabaseChangeReactor {
public:
    /// Categories or securities were added.
    virtual void databaseChanged() = 0;
};

/// Listener of changes to one security's price history.
class CtPriceHistoryChangeReactor {
public:
    /// The daily (or longer) history changed.
    virtual void eodPriceHistoryChanged() = 0;
    /// The intraday history changed.
    virtual void intradayPriceHistoryChanged() = 0;
};

/// The process-wide switchboard of change notifications. It keeps raw pointers: a listener
/// removes itself before it is destroyed. A listener added twice is called twice. A listener
/// may add or remove listeners (itself included) while it is being notified: a listener removed
/// during a notification is not called afterwards, one added is called from the next one.
class CT_API CtDataChangeReactorMgr {
public:
    /// The manager, created on first use.
    static CtDataChangeReactorMgr* instance();
    /// Deletes the manager; the next instance() makes a new, empty one.
    static void destroy();

    /// Appends a database listener.
    void addDatabaseChangeReactor(CtDatabaseChangeReactor* reactor);
    /// Removes the first occurrence of a database listener; nothing when absent.
    void remDatabaseChangeReactor(CtDatabaseChangeReactor* reactor);
    /// Appends a listener of the security of that full id.
    void addPriceHistoryChangeReactor(unsigned securityId, CtPriceHistoryChangeReactor* reactor);
    /// Removes the first occurrence of a listener of that id; an emptied id is erased.
    void remPriceHistoryChangeReactor(unsigned securityId, CtPriceHistoryChangeReactor* reactor);

    /// Tells every database listener, in the order of registration.
    void notifyDatabaseChange();
    /// Drops the calculator's daily-and-longer cache of the security, then tells its listeners.
    void notifyEodDataChange(unsigned securityId);
    /// Drops the calculator's intraday cache of the security, then tells its listeners.
    void notifyIntraDayDataChange(unsigned securityId);

private:
    CtDataChangeReactorMgr() = default;

    // Each registration carries a serial number, so that a notification that walks a snapshot
    // of a list can tell whether an entry is still registered when its turn comes.
    template <class R>
    struct Entry {
        unsigned long serial;
        R* reactor;
    };
    typedef std::vector<Entry<CtPriceHistoryChangeReactor>> PriceList;
    typedef std::vector<Entry<CtDatabaseChangeReactor>> DatabaseList;

    void notifyPrice(unsigned securityId, bool eod);
    bool isRegistered(unsigned securityId, unsigned long serial) const;

    std::map<unsigned, PriceList> priceReactors;
    DatabaseList databaseReactors;
    unsigned long nextSerial = 1;
};
