// What a picture of a window shows of a chart frame inside it.
#pragma once

#include "ct_chart.h"
#include "ct_chart_config.h"
#include "ct_chart_view.h"
#include "ct_zone.h"
#include "screenshot.h"
#include "wnd_chart_frame.h"

#include <wx/image.h>

namespace tvltest {

/// A zone's rectangle in the chart area of the frame's view, as the view shows it.
inline wxRect zoneInChartArea(WndChartFrame* frame, unsigned zone)
{
    CtChartView* view = frame->getChartView();
    const CtZone* z = view->getChart()->zoneAt(zone);
    return wxRect(z->getOrigin().x, z->getOrigin().y - view->vertScroll().pos, z->getWidth(), z->getHeight());
}

/// A zone's rectangle in a picture of shotOf (the frame or a window holding it).
inline wxRect zoneInShot(WndChartFrame* frame, wxWindow* shotOf, unsigned zone)
{
    const wxRect r = zoneInChartArea(frame, zone);
    return wxRect(r.GetPosition() + placeInShot(frame->getChartView(), shotOf).GetPosition(), r.GetSize());
}

/// What a picture of shotOf shows of the frame's chart area.
inline wxImage chartAreaInShot(const wxImage& shot, WndChartFrame* frame, wxWindow* shotOf)
{
    CtChartView* view = frame->getChartView();
    return partOfShot(shot, view, shotOf, view->chartAreaSize());
}

/// Pixels of the region in the colours of rising and falling candle bodies.
inline int candleBodyPixels(const wxImage& image, const wxRect& region)
{
    return pixelsOfColour(image, region, gChartAllConfig.priceObj.candleUpColor) +
           pixelsOfColour(image, region, gChartAllConfig.priceObj.candleDownColor);
}

} // namespace tvltest
