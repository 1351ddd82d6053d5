/*
 * Edits an indicator's drawables as a list of rows, describes them as text and creates new ones
 * from the registered prototypes. The row operations return the row to select next, or -1 when
 * nothing changed, and buttonsFor applies the same limits so that a button is enabled only where
 * its operation would work. addableDrawables filters the kinds by output count, and
 * newBoundDrawable then builds the chosen one, ready to append.
 */
#include "ct_drawable_list.h"

#include "ct_series_id.h"

#include <utility>

// Copies the smart pointers, not the drawables. The indicator itself is kept as a plain pointer,
// so it must outlive any later reset.
CtDrawableList::CtDrawableList(CtIndicator* indicator) : indicator(indicator)
{
    if (indicator)
        drawables = indicator->getDrawables(true);
}

CtDrawable* CtDrawableList::at(long row) const
{
    if (row < 0 || size_t(row) >= drawables.size())
        return nullptr;
    return drawables[size_t(row)].get();
}

void CtDrawableList::reset()
{
    // The previous rows are released from this list; without an indicator it becomes empty.
    drawables = indicator ? indicator->createDefaultDrawables() : CtDrawableVector();
}

long CtDrawableList::append(CtDrawable* drawable)
{
    drawables.push_back(CtObjectSmartPtr<CtDrawable>(drawable));
    return long(drawables.size()) - 1;
}

long CtDrawableList::remove(long row)
{
    if (drawables.size() < 2 || row < 0 || size_t(row) >= drawables.size())
        return -1;
    drawables.erase(drawables.begin() + row);
    // The size is already the reduced one: removing row 2 of three selects row 1, removing row 0
    // selects the new row 0.
    return std::min(row, long(drawables.size()) - 1);
}

long CtDrawableList::moveUp(long row)
{
    if (row < 1 || size_t(row) >= drawables.size())
        return -1;
    std::swap(drawables[size_t(row)], drawables[size_t(row) - 1]);
    return row - 1;
}

long CtDrawableList::moveDown(long row)
{
    // Adding one to the row, rather than subtracting one from the size, keeps the test correct for
    // an empty list.
    if (row < 0 || size_t(row) + 1 >= drawables.size())
        return -1;
    std::swap(drawables[size_t(row)], drawables[size_t(row) + 1]);
    return row + 1;
}

CtDrawableButtons CtDrawableList::buttonsFor(long selected, size_t count)
{
    CtDrawableButtons b;
    if (selected < 0 || size_t(selected) >= count)
        return b;
    // With three rows and row 0 selected, modify, remove and moveDown are allowed; a single row
    // allows modify only.
    const bool several = count >= 2;
    b.modify = true;
    b.remove = several;
    b.moveUp = several && selected > 0;
    b.moveDown = several && size_t(selected) + 1 < count;
    return b;
}

wxString describeDrawable(const CtDrawable& drawable)
{
    wxString text;
    const Corv_vector<CtDataInfo>& params = drawable.getParamInfos();
    for (size_t i = 0; i < params.size(); ++i) {
        const CtDataInfo& p = params[i];
        // Kinds below eIndicatorOutput are not series parameters and are left out. The unsigned
        // comparison makes a mask with the top bit set count as large instead of negative.
        if (unsigned(p.kindMask) < unsigned(eIndicatorOutput))
            continue;
        const CtSeriesId& id = drawable.getSeries(p.key);
        text += p.displayName + "= ";
        if (p.kindMask == eIndicatorOutput) {
            wxString label;
            // An output parameter that is not bound to an output keeps an empty label, so only its
            // name and "= " appear.
            if (id.kind == eIndicatorOutput && id.indicator && id.outputIndex >= 0)
                getIndicatorOutputLabel(id.indicator.get(), unsigned(id.outputIndex), label);
            text += label;
        } else {
            text += wxString::Format("%.2lf", id.value);
        }
        if (i + 1 < params.size())
            text += ", ";
    }
    return text;
}

namespace {

unsigned outputParams(const CtDrawable& drawable)
{
    unsigned n = 0;
    for (const CtDataInfo& p : drawable.getParamInfos())
        if (p.kindMask == eIndicatorOutput)
            ++n;
    return n;
}

} // namespace

std::vector<CtAddableDrawable> addableDrawables(const CtIndicator& indicator)
{
    std::vector<CtAddableDrawable> out;
    CtDrawableRepository* repository = CtDrawableRepository::instance();
    const size_t outputs = indicator.getOutputNames().size();
    for (const CtAtom& name : repository->getObjNames()) {
        const CtDrawable* prototype = repository->getObj(name);
        // An indicator with one output is not offered a kind with two output parameters; a kind
        // with none is offered to every indicator.
        if (prototype && outputs >= outputParams(*prototype))
            out.push_back({name, prototype->getDisplayText()});
    }
    return out;
}

CtDrawable* newBoundDrawable(const CtAtom& name, CtIndicator* indicator)
{
    const CtDrawable* prototype = CtDrawableRepository::instance()->getObj(name);
    if (!prototype || !indicator)
        return nullptr;
    // Cloned so that the bindings below leave the registered prototype unchanged.
    CtDrawable* drawable = prototype->clone();
    const unsigned outputs = unsigned(indicator->getOutputNames().size());
    // Counts output parameters only, whatever lies between them: with two outputs, three such
    // parameters get outputs 0, 1 and 0.
    unsigned n = 0;
    for (const CtDataInfo& p : drawable->getParamInfos()) {
        if (p.kindMask == eIndicatorOutput) {
            // Kinds needing more outputs than the indicator has are not offered; without outputs
            // an output parameter stays unbound.
            if (outputs > 0)
                drawable->setSeries(p.key, makeIndicatorSeriesId(indicator, n % outputs));
            ++n;
        } else if (unsigned(p.kindMask) >= unsigned(eIndicatorOutput)) {
            // describeDrawable shows this starting value as "0.00".
            drawable->setSeries(p.key, CtSeriesId(eConstant, nullptr, -1, 0.0));
        }
    }
    return drawable;
}
