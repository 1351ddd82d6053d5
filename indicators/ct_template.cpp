#include "ct_template.h"

#include "ct_application.h"
#include "ct_errors.h"
#include "ct_file_dialog.h"
#include "ct_indicator_xml.h"
#include "ct_message_box.h"
#include "ct_preferences.h"
#include "ct_talib_indicator.h"
#include "ct_xml_file.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>

CtObjectSmartPtr<CtTemplate> gDefaultTemplate;

namespace {

void loadDefaultTemplate(const wxString& fileName)
{
    // A template that does not load is reported and skipped: it must neither stop the
    // program from starting nor pose as the default for every new chart.
    CtObjectSmartPtr<CtTemplate> t(new CtTemplate);
    const int rc = t->loadFromFile(wxFileName(fileName));
    if (rc == eNoError) {
        setDefaultTemplate(t);
        warnOfIndicatorsDrawingNothing(indicatorsOf(*t));
    } else
        ctMessageBox(wxString::Format(_("The default template could not be loaded:\n%s\n%s%s"),
                                      fileName, _("Error description: "), ctErrorDesc(rc)),
                     CT_PRODUCT_TITLE, wxOK | wxICON_ERROR);
}

// The preferences only name the default template: loading and holding it is ours. Every
// program links the whole app library, so this runs before anything reads the preferences.
[[maybe_unused]] const bool kDefaultTemplateStepsGiven =
    (setDefaultTemplateSteps({&loadDefaultTemplate, [] { setDefaultTemplate(nullptr); }}), true);

} // namespace

void setDefaultTemplate(CtTemplate* t)
{
    gDefaultTemplate = t;
}

CtTemplate::CtTemplate() = default;

CtTemplate::CtTemplate(const CtTemplate& other) : CtObject(other), modified(true)
{
    for (const CtObjectSmartPtr<CtIndicator>& ind : other.indicators)
        if (ind) indicators.push_back(CtObjectSmartPtr<CtIndicator>(ind->clone(7)));
}

CtTemplate& CtTemplate::operator=(const CtTemplate& other)
{
    if (this != &other) {
        indicators = other.indicators;
        modified = other.modified;
    }
    return *this;
}

CtTemplate::~CtTemplate() = default;

unsigned CtTemplate::numIndics() const
{
    return static_cast<unsigned>(indicators.size());
}

const CtIndicator* CtTemplate::indicAt(unsigned index) const
{
    return index < indicators.size() ? indicators[index].get() : nullptr;
}

int CtTemplate::addIndicator(CtIndicator* indicator, unsigned position)
{
    if (!indicator) return eInvalidInput;
    CtObjectSmartPtr<CtIndicator> held(indicator);
    if (position < indicators.size())
        indicators.insert(indicators.begin() + position, held);
    else
        indicators.push_back(held);
    modified = true;
    return eNoError;
}

int CtTemplate::addIndicators(const Corv_vector<CtObjectSmartPtr<CtIndicator>>& list)
{
    for (const CtObjectSmartPtr<CtIndicator>& ind : list) {
        if (!ind) return eInvalidInput;
        indicators.push_back(ind);
        modified = true;
    }
    return eNoError;
}

int CtTemplate::removeAt(unsigned index)
{
    if (index >= indicators.size()) return eInvalidIndex;
    // Taken out of the list before it is released, so a release hook sees a consistent list.
    CtObjectSmartPtr<CtIndicator> removed = indicators[index];
    indicators.erase(indicators.begin() + index);
    return eNoError;
}

int CtTemplate::loadFromFile(const wxFileName& file)
{
    wxXmlDocument doc;
    // A missing, malformed, too large or too deeply nested file is answered with a code; a
    // file past the limits never reaches the parser.
    if (!ctLoadXmlFile(file.GetFullPath(), doc))
        return eErrorInOpeningTemplateFile;
    // Read aside first: a file whose list the reader rejects must not leave an empty
    // template that looks loaded.
    Corv_vector<CtObjectSmartPtr<CtIndicator>> read;
    if (readIndicatorsXml(doc.GetRoot(), read) != eNoError) return eSyntaxErrorInTemplateFile;
    indicators.swap(read);
    modified = false;
    return eNoError;
}

int CtTemplate::saveToFile(const wxFileName& file) const
{
    if (indicators.empty()) return eEmptyIndicatorList;
    wxXmlDocument doc;
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, "TavelorTemplate");
    root->AddAttribute("Version", "1");
    doc.SetRoot(root);
    writeIndicatorsXml(root, indicators);

    wxLogNull quiet;
    // Written beside the target and renamed over it: a save that fails half-way leaves the
    // earlier template whole.
    wxTempFileOutputStream out(file.GetFullPath());
    if (!out.IsOk() || !doc.Save(out, 2) || !out.Commit()) {
        out.Discard();
        return eErrorInSavingTemplate;
    }
    modified = false;
    return eNoError;
}

std::vector<const CtIndicator*> indicatorsOf(const CtTemplate& tmpl)
{
    std::vector<const CtIndicator*> list;
    for (unsigned i = 0; i < tmpl.numIndics(); ++i)
        list.push_back(tmpl.indicAt(i));
    return list;
}

wxString chooseTemplateToOpen(wxWindow* parent)
{
    CtFileRequest request;
    request.parent = parent;
    request.message = _("Open Template");
    request.wildcard = _("Tavelor Template (*.tvlt)|*.tvlt");
    request.style = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    return ctChooseFile(request);
}
