// Driving the whole program in-process as a user would: events run to rest, modal dialogs
// answered from inside their loops, buttons pressed and menu commands sent.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <functional>

namespace tvltest {

/// Lets pending events and idle handlers run.
inline void settle(int rounds = 8)
{
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxYield();
    }
}

/// Answers modal dialogs as a user would: polls for the first dialog a step is waiting for and
/// acts on it from inside its modal loop.
class DialogDriver : public wxTimer {
public:
    using Step = std::function<bool(wxDialog&)>;
    DialogDriver() { Start(20); }
    void expect(Step step) { pending = std::move(step); }
    bool idle() const { return !pending; }
    void Notify() override
    {
        if (!pending)
            return;
        for (wxWindow* w : wxTopLevelWindows) {
            auto* dlg = dynamic_cast<wxDialog*>(w);
            if (dlg && dlg->IsModal() && dlg->IsShown() && pending(*dlg)) {
                pending = nullptr;
                return;
            }
        }
    }

private:
    Step pending;
};

/// Clicks a button of the dialog.
inline void press(wxDialog& dlg, int id)
{
    auto* button = wxDynamicCast(dlg.FindWindow(id), wxButton);
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

/// The window itself or its first descendant of that class, or null.
template <class T>
T* findChild(wxWindow* window)
{
    if (auto* found = dynamic_cast<T*>(window))
        return found;
    for (wxWindow* child : window->GetChildren())
        if (T* found = findChild<T>(child))
            return found;
    return nullptr;
}

/// A menu command; a check item's command carries the item's new state, as the toolkit's does.
inline void command(wxFrame* frame, int id, int checked = -1)
{
    wxCommandEvent event(wxEVT_MENU, id);
    if (checked >= 0)
        event.SetInt(checked);
    event.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(event);
    settle();
}

} // namespace tvltest

#include <wx/uiaction.h>
#include <wx/utils.h>

namespace tvltest {

/// Types text into a control as a user does: focus, select all, keys (the control keeps the focus).
inline void typeText(wxWindow* control, const char* text)
{
    control->SetFocus();
    settle();
    wxUIActionSimulator sim;
    sim.KeyDown('A', wxMOD_CONTROL);
    sim.KeyUp('A', wxMOD_CONTROL);
    sim.Text(text);
    for (int i = 0; i < 6; ++i) {
        settle(2);
        wxMilliSleep(5);
    }
}

} // namespace tvltest

#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

namespace tvltest {

/// The texts under window that do not show whole at the toolkit's font: a label larger than
/// its control or a control reaching out of the window it is in, and a report list cell wider
/// than its column (the list cuts it short with an ellipsis).
inline std::vector<std::string> clippedTexts(wxWindow* window)
{
    std::vector<std::string> clipped;
    auto outside = [](wxWindow* control) {
        for (wxWindow* w = control; w && !w->IsTopLevel(); w = w->GetParent()) {
            wxWindow* parent = w->GetParent();
            const wxRect r(parent->ScreenToClient(w->GetScreenPosition()), w->GetSize());
            if (!wxRect(parent->GetClientSize()).Contains(r))
                return true;
        }
        return false;
    };
    std::function<void(wxWindow*)> visit = [&](wxWindow* w) {
        for (wxWindow* child : w->GetChildren()) {
            if (!child->IsShownOnScreen())
                continue;
            if (auto* text = dynamic_cast<wxStaticText*>(child)) {
                const wxString label = text->GetLabelText();
                wxClientDC dc(text);
                dc.SetFont(text->GetFont());
                const wxSize extent = dc.GetMultiLineTextExtent(label);
                if (!label.empty() && (extent.x > text->GetSize().x || extent.y > text->GetSize().y || outside(text)))
                    clipped.push_back(label.utf8_string());
            } else if (auto* list = dynamic_cast<wxListCtrl*>(child); list && list->InReportView()) {
                for (int column = 0; column < list->GetColumnCount(); ++column) {
                    wxListItem heading;
                    heading.SetMask(wxLIST_MASK_TEXT);
                    list->GetColumn(column, heading);
                    std::vector<wxString> cells{heading.GetText()};
                    for (long row = 0; row < list->GetItemCount(); ++row)
                        cells.push_back(list->GetItemText(row, column));
                    // The list keeps a few pixels of margin around a cell's text.
                    for (const wxString& cell : cells)
                        if (list->GetTextExtent(cell).x + 8 > list->GetColumnWidth(column))
                            clipped.push_back(cell.utf8_string());
                }
            }
            visit(child);
        }
    };
    visit(window);
    return clipped;
}

} // namespace tvltest
