// The data interfaces through which the program reaches price data. The program declares
// them; the data-provider plug-ins implement them.
//
// Ownership convention of the whole interface: an operation that returns an object returns
// a raw pointer that carries no reference. A provider may build a new object with a count of
// 0 for every call, or hand out an object that it keeps in its own maps. The receiver holds
// the result in a CtObjectSmartPtr at once and never deletes it (a raw delete or a stray
// release would free an object that a provider still keeps).
//
// Ids: a category id uses 16 bits; a security's full id is (category id << 16) | security id.
// Results of type int are error codes of ct_errors.h (0 success; the history database also
// returns negated SQLite result codes).
#pragma once

#include "corv_alloc.h"
#include "ct_atom.h"
#include "ct_defs.h"
#include "ct_object.h"
#include "ct_price_history.h"

#include <wx/string.h>

class wxWindow;
class CtCab;
struct CtAssetClass;
class CtDatabase;
class CtCategory;
class CtSecurity;

/// A data format: opens a database at a location. Registered in CtDataProviderRepository.
class CT_API CtDataProvider : public CtObject {
public:
    /// The provider's id: the repository key, stored as text in the configuration store.
    virtual CtAtom getId() const = 0;
    /// Display name, translated.
    virtual wxString getName() const = 0;
    /// 0 no location, 1 a file, 2 a folder.
    virtual int getLocationType() const = 0;
    /// Lets the user choose a location; an empty location means cancelled.
    virtual void browseLocation(wxString& location, wxWindow* parent) const = 0;
    /// Whether the provider has extra parameters to edit.
    virtual bool hasExtraParam() const { return false; }
    /// Edits the extra parameters; the default does nothing and returns 0.
    virtual int editExtraParam(wxWindow* parent, CtCab* extraParam) const;
    /// A new database (no reference) and *err 0, or null with the code in *err (err may be null).
    virtual CtDatabase* openDatabase(const wxString& location, CtCab* extraParam, int* err) const = 0;

protected:
    CtDataProvider() = default;
    CtDataProvider(const CtDataProvider& other) : CtObject(other) {}
};

/// An open store of categories. Write operations default to successful no-ops: a database
/// that does not override them says so through isReadOnly, which callers check first.
class CT_API CtDatabase : public CtObject {
public:
    /// Id of the provider that opened it.
    virtual CtAtom getProviderId() const = 0;
    /// Path of the file or folder, owned by the database.
    virtual const wchar_t* getLocation() const = 0;
    /// Appends every category; int code.
    virtual int getCategories(Corv_vector<CtObjectSmartPtr<CtCategory>>& categories) const = 0;
    /// The category of that dotted name (no reference), or null.
    virtual CtCategory* getCategory(const wxString& name) const = 0;
    /// The category of that id (no reference), or null.
    virtual CtCategory* getCategoryById(unsigned id) const = 0;
    /// The security of a full id (category = id >> 16, security = low 16 bits), or null.
    virtual CtSecurity* getSecurityById(unsigned fullId) const = 0;
    /// True unless the database can be written.
    virtual bool isReadOnly() const { return true; }
    /// Adds a category from its dotted name; 55 when the name is malformed. Default: 0.
    virtual int addCategory(const wxString& name);
    /// Stores a blob under a key. Default: 0.
    virtual int setClientData(const char* key, const void* data, unsigned length);
    /// A blob from CorvMalloc (caller frees with CorvFree), or 66 when absent. Default: 0, untouched.
    virtual int getClientData(const char* key, char** data, unsigned* length) const;
    /// Starts a transaction; returns its id. Default: 0.
    virtual int beginTransaction();
    /// Commits the transaction of that id. Default: 0.
    virtual int commitTransaction(int id);
    /// Rolls back the transaction of that id. Default: 0.
    virtual int rollbackTransaction(int id);
    /// Whether a transaction is open. Default: false.
    virtual bool isInTransaction() const { return false; }

protected:
    CtDatabase() = default;
    CtDatabase(const CtDatabase& other) : CtObject(other) {}
};

/// A group of securities named country.exchange.assetclass.
class CT_API CtCategory : public CtObject {
public:
    /// The category id (16 bits used).
    virtual unsigned getId() const = 0;
    /// The dotted name.
    virtual wxString getName() const = 0;
    /// The asset class; its security type chooses the price columns of the securities.
    virtual const CtAssetClass* getAssetClass() const = 0;
    /// Appends every security; int code.
    virtual int getSecurities(Corv_vector<CtObjectSmartPtr<CtSecurity>>& securities) const = 0;
    /// The security of that ticker (no reference), or null.
    virtual CtSecurity* getSecurity(const wxString& ticker) const = 0;
    /// The security of that id (low 16 bits used; no reference), or null.
    virtual CtSecurity* getSecurityById(unsigned id) const = 0;
    /// Adds a security. Default: 0.
    virtual int addSecurity(const wxString& ticker, const wxString& name);
    /// Records when the category was last updated. Default: 0.
    virtual int setUpdateTimestamp(int64 timestamp);
    /// When the category was last updated; the largest int64 means never.
    virtual int64 getUpdateTimestamp() const;

protected:
    CtCategory() = default;
    CtCategory(const CtCategory& other) : CtObject(other) {}
};

/// One security with its price history. Write operations default to 50 (not implemented).
class CT_API CtSecurity : public CtObject {
public:
    /// The full id: (category id << 16) | security id.
    virtual unsigned getId() const = 0;
    /// The category it belongs to (no reference).
    virtual CtCategory* getCategory() const = 0;
    /// The ticker symbol.
    virtual const wxString& getTicker() const = 0;
    /// The long name.
    virtual const wxString& getName() const = 0;
    /// A new history (no reference, caller owns it) in ascending time; from = to = 0 means all bars; null when none.
    virtual CtPriceHistory* getPriceHistory(Ct::CtPeriod period, const int64& from, const int64& to) const = 0;
    /// The bar at exactly that time (0: the latest); 66 when there is none. Default: 50.
    virtual int getQuote(const int64& timestamp, CtQuote& out) const;
    /// Inserts or replaces every bar by timestamp and announces the change. Default: 50.
    virtual int storePriceHistory(const CtPriceHistory* history);
    /// Deletes the bars with from <= timestamp <= to and announces the change. Default: 50.
    virtual int deleteQuotes(const int64& from, const int64& to);
    /// getPriceHistory that tells a failed read from a missing history: 0 with out the new
    /// history (null when there is none), or the read's error code with out null.
    /// Default: getPriceHistory, 0.
    virtual int readPriceHistory(Ct::CtPeriod period, const int64& from, const int64& to,
                                 CtPriceHistory*& out) const;

protected:
    CtSecurity() = default;
    CtSecurity(const CtSecurity& other) : CtObject(other) {}
};

/// Base of the objects a plug-in hands to the program to be called back.
class CT_API CtCallback : public CtObject {
public:
    CtCallback() = default;
    CtCallback(const CtCallback& other) : CtObject(other) {}
    CtCallback& operator=(const CtCallback&) { return *this; }
    // Stays abstract like CtObject itself: only concrete callbacks are made.
    ~CtCallback() override = 0;
};

inline CtCallback::~CtCallback() {}

/// A downloader plug-in's object: a menu item of the Download submenu and its action.
class CT_API CtDataDownloader : public CtCallback {
public:
    /// Label of its menu item.
    virtual wxString getLabel() const = 0;
    /// Whether it can run against the current database.
    virtual bool isEnabled() const = 0;
    /// Runs the downloader (dialogs and downloads).
    virtual void execute() = 0;
};

/// A document window (the chart view implements it).
class CT_API CtView : public CtObject {
public:
    // A copy has no frame of its own until its createWindow makes one: the frame belongs
    // to the original, and a copy that claimed it would close or retitle another window.
    CtView(const CtView& other) : CtObject(other) {}
    CtView& operator=(const CtView&) { return *this; }

    /// Creates the frame and the window; int code.
    virtual int createWindow() = 0;
    /// Whether the frame exists.
    virtual bool isValid() const { return window != nullptr; }
    /// Brings the frame forward; 16 without a frame.
    virtual int activate();
    /// Shows or hides the frame; 16 without a frame.
    virtual int showWindow(bool show);
    /// Sets the frame's title; 16 without a frame.
    virtual int setTitle(const wxString& title);
    /// Asks the frame to close (its handlers may veto: 18); 16 without a frame.
    virtual int closeWindow() const;

protected:
    CtView() = default;

    /// The view's frame; null until createWindow made it.
    wxWindow* window = nullptr;
};
