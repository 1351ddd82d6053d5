// The bounds that outside XML files must keep before the toolkit's parser sees them.
#include "ct_xml_file.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <wx/xml/xml.h>

#include <fstream>
#include <string>

namespace {

std::string repeat(const std::string& piece, unsigned times)
{
    std::string s;
    for (unsigned i = 0; i < times; ++i)
        s += piece;
    return s;
}

// Opens every level before closing any, so the depth reached equals levels: nested(2) gives
// <a><a></a></a>.
std::string nested(unsigned levels, const std::string& open = "<a>", const std::string& close = "</a>")
{
    return repeat(open, levels) + repeat(close, levels);
}

// Passes the size along with the pointer, so a NUL inside the text is part of what is checked.
bool within(const std::string& text, const CtXmlLimits& limits = CtXmlLimits())
{
    return ctXmlWithinLimits(text.data(), text.size(), limits);
}

TEST(XmlLimits, DepthCountsElementsOnly)
{
    const CtXmlLimits limits;
    // Built from the default limit so that the cases follow it. Wrapping this text in one more
    // element makes it one level too deep.
    const std::string deepest = nested(limits.maxDepth);
    // The NUL case gives its length of 8, because a string made from the bare literal would end at
    // the first NUL and hold only "<".
    struct Case {
        const char* what;
        std::string text;
        bool ok;
    } cases[] = {
        {"at the depth limit", deepest, true},
        {"one level more", "<r>" + deepest + "</r>", false},
        {"self-closed siblings do not add up", "<r>" + repeat("<b x='1'/>", 5000) + "</r>", true},
        {"markup in comments, CDATA, instructions and values is no element",
         "<?xml version=\"1.0\"?><r><!--" + nested(100) + "--><![CDATA[" + nested(100) + "]]><?pi " +
             repeat("<a>", 100) + "?><b v=\"&lt;/b&gt;&gt;/\" w='>'/></r>",
         true},
        {"unclosed elements count (the parser built them before it failed)", repeat("<a>", 100), false},
        {"doctype without subset", "<!DOCTYPE r SYSTEM \"r.dtd\"><r/>", true},
        {"doctype with an internal subset", "<!DOCTYPE r [<!ENTITY e \"<a><a></a></a>\">]><r>&e;</r>", false},
        {"NUL byte (UTF-16 text)", std::string("<\0r\0/\0>\0", 8), false},
        {"empty", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(within(c.text), c.ok) << c.what;
}

TEST(XmlLimits, LongTokensAndLargeFilesAreRefused)
{
    CtXmlLimits limits;
    // Leaves 12 characters for the markup: 6 before the value and 3 after it, so the whole tag is
    // 3 short of maxToken.
    const std::string longest(limits.maxToken - 12, 'x');
    struct Case {
        const char* what;
        std::string text;
        bool ok;
    } cases[] = {
        {"attribute value at the limit", "<r a=\"" + longest + "\"/>", true},
        {"attribute value past it", "<r a=\"" + longest + "xxxxxxxxxxxxx\"/>", false},
        {"text run past it", "<r>" + std::string(limits.maxToken + 1, 'y') + "</r>", false},
        {"text lines past it", "<r>" + repeat("abc\n", limits.maxToken / 4 + 1) + "</r>", false},
        {"comment past it", "<r><!--" + std::string(limits.maxToken, ' ') + "--></r>", false},
        {"many attributes in one tag", "<r" + [&] {
             std::string s;
             // Each attribute adds at least 6 characters and more from a10 on, so the tag as a
             // whole grows too long while each attribute stays tiny.
             for (unsigned i = 0; i < limits.maxToken / 6; ++i) s += " a" + std::to_string(i) + "=''";
             return s;
         }() + "/>",
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(within(c.text), c.ok) << c.what;

    limits.maxBytes = 100;
    // The tags take 3 + 4 characters, so 93 spaces make exactly 100 bytes and 94 make 101.
    EXPECT_TRUE(within("<r>" + std::string(93, ' ') + "</r>", limits));
    EXPECT_FALSE(within("<r>" + std::string(94, ' ') + "</r>", limits));
}

TEST(XmlLimits, FilesAreReadOnlyWithinTheLimits)
{
    tvltest::TempDir dir;
    // The stream is a temporary that closes at the end of its statement, so the text is in the
    // file before its path goes to the loader.
    auto write = [&](const char* name, const std::string& text) {
        std::ofstream(dir.file(name), std::ios::binary) << text;
        return wxString(dir.file(name));
    };
    wxXmlDocument doc;
    ASSERT_TRUE(ctLoadXmlFile(write("ok.xml", "<r><a b='1'/></r>"), doc));
    EXPECT_EQ(doc.GetRoot()->GetName(), "r");

    CtXmlLimits small;
    small.maxBytes = 64;
    // The whole file counts, whatever of it would parse.
    EXPECT_FALSE(ctLoadXmlFile(write("big.xml", "<r/>" + std::string(61, ' ')), doc, small));
    // "<r/>" is 4 bytes: with 60 spaces the file has exactly the 64 allowed, with 61 it is one
    // over.
    EXPECT_TRUE(ctLoadXmlFile(write("fits.xml", "<r/>" + std::string(60, ' ')), doc, small));
    EXPECT_FALSE(ctLoadXmlFile(write("deep.xml", nested(140000)), doc));
    // Small and shallow enough for the limits, but not well-formed: a parser failure must come
    // back as false too.
    EXPECT_FALSE(ctLoadXmlFile(write("broken.xml", "<r><a></r>"), doc));
    EXPECT_FALSE(ctLoadXmlFile(wxString(dir.file("missing.xml")), doc));
    EXPECT_FALSE(ctLoadXmlFile(wxString(dir.path().string()), doc)) << "a folder";
    EXPECT_FALSE(ctLoadXmlFile("/dev/zero", doc)) << "a device never ends";
}

} // namespace
