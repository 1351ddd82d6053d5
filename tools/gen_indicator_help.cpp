// Writes the pages of the indicator reference (help/indicators/) from the indicators the
// program offers: one page per indicator, a contents file, an index and the project file.
// Run by hand after the offered indicators change; the pages are kept in the repository.
#include "ct_indicator.h"
#include "ct_talib_indicator.h"

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/string.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Escapes text for HTML. The ampersand goes first; otherwise the one in a fresh &lt; would be
// escaped again into &amp;lt;.
std::string html(const wxString& text)
{
    wxString s = text;
    s.Replace("&", "&amp;");
    s.Replace("<", "&lt;");
    s.Replace(">", "&gt;");
    return std::string(s.utf8_str());
}

// Makes a folder name from a group: "Some Group" becomes "some_group". Characters other than
// spaces are only lowered.
std::string slug(const wxString& text)
{
    wxString s = text.Lower();
    s.Replace(" ", "_");
    return std::string(s.utf8_str());
}

// What the lists need to know of a page already written. The display text is stored escaped, so it
// is written out as it is; page is relative to the root folder and begins with "topics/".
struct Entry {
    std::string name, display, page;
};

} // namespace

// Works in two passes: the first writes a page for each indicator and collects the entries by
// group, the second writes the welcome page, contents, index and project file from those entries.
// The lists can therefore only name pages the first pass went through.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s HELP_INDICATORS_FOLDER\n", argv[0]);
        return 2;
    }
    wxInitializer init;
    const std::string root = argv[1];
    // The map sorts the groups by name, so their order in the lists does not depend on the order
    // of the indicators. Within a group the entries keep the order in which createTaLibIndicators
    // gave them.
    std::map<std::string, std::vector<Entry>> groups;
    std::map<std::string, std::string> groupNames;
    for (const auto& indicator : createTaLibIndicators()) {
        const wxString group = wxString(indicator->getGroup());
        const wxString name = wxString(indicator->getName());
        const std::string dir = "topics/" + slug(group);
        // Runs again for each indicator of a group; with the full flag an existing folder is no
        // error. The folder has to be there before the stream below opens, as a stream creates
        // none.
        wxFileName::Mkdir(wxString(root + "/" + dir), 0777, wxPATH_MKDIR_FULL);
        // An indicator ABC in "Some Group" gets topics/some_group/abc.htm.
        const std::string page = dir + "/" + std::string(name.Lower().utf8_str()) + ".htm";
        std::ofstream out(root + "/" + page);
        out << "<html>\n<head><title>" << html(indicator->getDisplayText()) << "</title></head>\n<body>\n";
        out << "<h2>" << html(indicator->getDisplayText()) << " (" << html(name) << ")</h2>\n";
        out << "<p>Group: " << html(group) << ". ";
        out << (indicator->getZoneType() == eIndicatorZone ? "It is drawn in a zone of its own below the price."
                                                           : "It is drawn over the price in the main zone.")
            << "</p>\n";
        const auto& params = indicator->getOptParamInfos();
        // An indicator without parameters gets no heading and no empty table; outputs are treated
        // the same way below.
        if (!params.empty()) {
            out << "<h3>Parameters</h3>\n<table border=\"1\" cellpadding=\"3\">\n"
                   "<tr><th>Parameter</th><th>Default</th><th>Meaning</th></tr>\n";
            for (const CtOptParam& p : params)
                out << "<tr><td>" << html(wxString(p.name)) << "</td><td>" << html(valueToText(p.value))
                    << "</td><td>" << html(p.description) << "</td></tr>\n";
            out << "</table>\n";
        }
        const auto& outputs = indicator->getOutputNames();
        if (!outputs.empty()) {
            out << "<h3>Outputs</h3>\n<ul>\n";
            for (const CtAtom& o : outputs)
                out << "<li>" << html(wxString(o)) << "</li>\n";
            out << "</ul>\n";
        }
        out << "<p>Add it with <b>Chart &gt; Add Indicator...</b> and change its parameters and graphics "
               "in its configuration dialog.</p>\n</body>\n</html>\n";
        // The group's text is the key as it stands, not escaped, so it is escaped each time it is
        // written.
        groups[std::string(group.utf8_str())].push_back(
            {std::string(name.utf8_str()), html(indicator->getDisplayText()), page});
        groupNames[std::string(group.utf8_str())] = slug(group);
    }

    std::ofstream welcome(root + "/topics/welcome.htm");
    welcome << "<html>\n<head><title>Tavelor indicators</title></head>\n<body>\n<h2>Tavelor indicators</h2>\n"
               "<p>Every indicator that a chart can show, by group.</p>\n";
    for (const auto& [group, entries] : groups) {
        welcome << "<h3>" << html(wxString::FromUTF8(group)) << "</h3>\n<ul>\n";
        for (const Entry& e : entries)
            welcome << "<li><a href=\"" << e.page.substr(7) << "\">" << e.display << "</a></li>\n";
        welcome << "</ul>\n";
    }
    welcome << "</body>\n</html>\n";

    std::ofstream hhc(root + "/contents.hhc");
    hhc << "<html><body>\n<ul>\n<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Tavelor "
           "indicators\"><param name=\"Local\" value=\"topics/welcome.htm\"></object>\n<ul>\n";
    std::ofstream hhk(root + "/index.hhk");
    hhk << "<html><body>\n<ul>\n";
    std::ofstream hhp(root + "/tavelor_indicators.hhp");
    // [FILES] comes last because the loop below goes on adding a page per line to it.
    hhp << "[OPTIONS]\nCompatibility=1.1 or later\nContents file=contents.hhc\nIndex file=index.hhk\n"
           "Default topic=topics/welcome.htm\nTitle=Tavelor indicators\n\n[FILES]\ntopics/welcome.htm\n";
    for (const auto& [group, entries] : groups) {
        // A group has a name but no Local value, so it is a heading without a page of its own. The
        // list opened here holds its entries and is closed after them.
        hhc << "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" << html(wxString::FromUTF8(group))
            << "\"></object>\n<ul>\n";
        // One loop fills all three files, which keeps them to the same set of pages. The contents
        // show the display text, the index the indicator's name.
        for (const Entry& e : entries) {
            hhc << "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" << e.display
                << "\"><param name=\"Local\" value=\"" << e.page << "\"></object>\n";
            hhk << "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" << e.name
                << "\"><param name=\"Local\" value=\"" << e.page << "\"></object>\n";
            hhp << e.page << "\n";
        }
        hhc << "</ul>\n";
    }
    // Closes two lists, the one of groups under the welcome entry and the outermost one.
    hhc << "</ul>\n</ul>\n</body></html>\n";
    hhk << "</ul>\n</body></html>\n";
    return 0;
}
