// The working list of the graphics page as plain data: the drawables being edited, the
// operations of its buttons, the description of a drawable and the kinds the Add menu offers.
#pragma once

#include "ct_defs.h"
#include "ct_drawable.h"
#include "ct_indicator.h"

#include <wx/string.h>

#include <vector>

/// Which of the page's buttons a selection allows.
struct CtDrawableButtons {
    bool modify = false;
    bool remove = false;
    bool moveUp = false;
    bool moveDown = false;
};

/// The drawables of one indicator being edited. Its elements are the indicator's own objects
/// (or new ones), so a change made to an element changes the drawable that the indicator holds.
class CT_API CtDrawableList {
public:
    /// A copy of the indicator's drawables, its defaults when it has none.
    explicit CtDrawableList(CtIndicator* indicator);

    const CtDrawableVector& items() const { return drawables; }
    size_t size() const { return drawables.size(); }
    CtDrawable* at(long row) const;

    /// The indicator's default drawables, new.
    void reset();
    /// Appends a drawable; its row.
    long append(CtDrawable* drawable);
    /// Removes the row when at least two are listed: the row to select afterwards (the same
    /// position, or the last), or -1 when nothing was removed.
    long remove(long row);
    /// Swaps the row with the one above: its new row, or -1 when it cannot move.
    long moveUp(long row);
    /// Swaps the row with the one below: its new row, or -1 when it cannot move.
    long moveDown(long row);

    /// The buttons a selected row (or -1) allows in a list of count rows.
    static CtDrawableButtons buttonsFor(long selected, size_t count);

private:
    CtIndicator* indicator;
    CtDrawableVector drawables;
};

/// The text the list shows for a drawable: "Data= SMA(30)", "Offset= 70.00", items joined by ", ".
CT_API wxString describeDrawable(const CtDrawable& drawable);

/// A kind of drawable the Add menu offers.
struct CtAddableDrawable {
    CtAtom name;
    wxString label;
};

/// The registered kinds, in registry order, whose output parameters the indicator's outputs can fill.
CT_API std::vector<CtAddableDrawable> addableDrawables(const CtIndicator& indicator);
/// A new drawable of the registered kind (count 0, null for an unknown kind): its n-th output
/// parameter bound to output n modulo the indicator's outputs, every other series parameter to
/// the constant 0.
CT_API CtDrawable* newBoundDrawable(const CtAtom& name, CtIndicator* indicator);
