// The folders of the program include only their own floor and the floors below it, in the
// order the README's Layout table gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lowest first. chart/ and indicators/ are one engine (zones hold indicators, indicators hold
// drawables) and share a floor; tests/, bench/ and tools/ stand above everything.
const std::map<std::string, int> kFloors = {{"alloc", 0},      {"core", 1},    {"plugins", 2},
                                            {"chart", 3},      {"indicators", 3}, {"dialogs", 4},
                                            {"gui", 5},        {"tests", 99},  {"bench", 99},
                                            {"tools", 99}};

bool isSource(const fs::path& p)
{
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

struct Scan {
    std::size_t files = 0;
    std::vector<std::string> climbs;
};

// Includes are written by file name (every folder is on the include path), so a name stands for
// every file of that name; an include climbs when any of them sits on a higher floor.
Scan scanIncludes(const fs::path& root)
{
    std::map<std::string, std::vector<std::string>> foldersOfName;
    std::vector<std::pair<fs::path, std::string>> sources;
    for (const auto& [folder, floor] : kFloors) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / folder)) {
            if (!e.is_regular_file() || !isSource(e.path()))
                continue;
            foldersOfName[e.path().filename().string()].push_back(folder);
            sources.emplace_back(e.path(), folder);
        }
    }
    const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
    Scan scan;
    for (const auto& [path, folder] : sources) {
        const int mine = kFloors.at(folder);
        if (mine == 99)
            continue;
        ++scan.files;
        std::ifstream in(path);
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, m, include))
                continue;
            const std::string name = fs::path(m[1].str()).filename().string();
            for (const std::string& theirs : foldersOfName[name])
                if (theirs != folder && kFloors.at(theirs) > mine)
                    scan.climbs.push_back(fs::relative(path, root).string() + " -> " + theirs + "/" + name);
        }
    }
    return scan;
}

} // namespace

TEST(Layers, NoFolderIncludesAFloorAboveItsOwn)
{
    const Scan scan = scanIncludes(TVL_SOURCE_DIR);
    ASSERT_GT(scan.files, 100u) << "the program's sources were not found under " << TVL_SOURCE_DIR;
    std::string listed;
    for (const std::string& c : scan.climbs)
        listed += "\n  " + c;
    EXPECT_TRUE(scan.climbs.empty()) << scan.climbs.size() << " include(s) climb:" << listed;
}
