/*
 * Fills a drop-down with one item per indicator output and turns the selected item back into a
 * series id. Each item carries a code packed from the output index and the indicator's position in
 * the held list. Both lookups rest on that position, so entries must keep their order for as long
 * as the items exist.
 */
#include "ct_indic_series_selector.h"

CtIndicSeriesSelector::CtIndicSeriesSelector(wxWindow* parent, wxWindowID id) : wxChoice(parent, id) {}

CtIndicSeriesSelector::~CtIndicSeriesSelector()
{
    indicators.clear();
}

void CtIndicSeriesSelector::addIndicator(CtIndicator* indicator)
{
    if (!indicator)
        return;
    const unsigned position = unsigned(indicators.size());
    indicators.push_back(CtObjectSmartPtr<CtIndicator>(indicator));
    const size_t outputs = indicator->getOutputNames().size();
    for (unsigned i = 0; i < outputs; ++i) {
        wxString label;
        getIndicatorOutputLabel(indicator, i, label);
        // The client data is a number stored in a pointer, not an address: output index 2 of the
        // second indicator gives (2 << 16) | 1 = 131073.
        Append(label, reinterpret_cast<void*>(wxUIntPtr(seriesSelectorCode(i, position))));
    }
}

void CtIndicSeriesSelector::selectSeries(const CtSeriesId& id)
{
    if (id.isInvalid() || !id.indicator)
        return;
    unsigned position = 0;
    // Matches by object identity, so a clone of a held indicator is not found.
    while (position < indicators.size() && indicators[position].get() != id.indicator.get())
        ++position;
    if (position == indicators.size())
        return;
    const std::uint32_t wanted = seriesSelectorCode(unsigned(id.outputIndex), position);
    for (unsigned item = 0; item < GetCount(); ++item) {
        if (std::uint32_t(reinterpret_cast<wxUIntPtr>(GetClientData(item))) == wanted) {
            SetSelection(int(item));
            return;
        }
    }
}

CtSeriesId CtIndicSeriesSelector::getSelectedSeries() const
{
    const int selection = GetSelection();
    if (selection == wxNOT_FOUND)
        return invalidSeriesId();
    const auto code = std::uint32_t(reinterpret_cast<wxUIntPtr>(GetClientData(unsigned(selection))));
    const unsigned position = code & 0xFFFFu;
    const int output = int(code >> 16);
    CtIndicator* indicator = position < indicators.size() ? indicators[position].get() : nullptr;
    // The output count is checked again here because the code dates from when the item was added.
    if (indicator && unsigned(output) >= indicator->getOutputNames().size())
        indicator = nullptr;
    return CtSeriesId(eIndicatorOutput, indicator, output, 0.0);
}
