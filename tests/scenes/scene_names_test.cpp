// Scene names: each game names its scenes once, in its scene_names.h, and every
// scene it loads is one of those and in the build list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "scenes/scenes.h"

namespace mm {
namespace {

namespace fs = std::filesystem;
const fs::path kRoot = fs::path(MM_ASSET_DIR) / "..";

std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::set<std::string> buildListNames() {
    std::set<std::string> names;
    for (const auto& entry : scenes::buildList()) names.insert(entry.name);
    return names;
}

// Every constant of every scene_names.h (the games' and, in games/common/, the
// screens around them), by file.
std::map<std::string, std::string> namedScenes() {
    std::vector<fs::path> files;
    for (const auto& game : fs::directory_iterator(kRoot / "games"))
        if (fs::exists(game.path() / "scene_names.h")) files.push_back(game.path() / "scene_names.h");
    const std::regex constant(R"re(char \w+\[\] = "([^"]+)";)re");
    std::map<std::string, std::string> named;
    for (const auto& file : files) {
        const std::string text = read(file);
        for (std::sregex_iterator m(text.begin(), text.end(), constant), end; m != end; ++m)
            named[(*m)[1]] = fs::relative(file, kRoot).string();
    }
    return named;
}

TEST(SceneNames, EveryGameNamesItsScenesOnceAndEachIsInTheBuildList) {
    const std::set<std::string> built = buildListNames();
    const std::map<std::string, std::string> named = namedScenes();
    for (const auto& game : fs::directory_iterator(kRoot / "games")) {
        if (!game.is_directory() || game.path().filename() == "common") continue;
        EXPECT_TRUE(fs::exists(game.path() / "scene_names.h")) << game.path().filename();
    }
    for (const auto& [name, file] : named) EXPECT_TRUE(built.count(name)) << name << " of " << file;
    for (const std::string& name : built) EXPECT_TRUE(named.count(name)) << name << " is in no scene_names.h";
}

// A scene's quoted name may stand in a line of code only as the name of an object it creates.
void expectOnlyAsObjectNames(const std::string& code, const std::string& quoted, const std::string& where) {
    for (auto at = code.find(quoted); at != std::string::npos; at = code.find(quoted, at + 1)) {
        const std::string before = code.substr(0, at);
        EXPECT_TRUE(before.ends_with("create(") || before.ends_with("addChild(")) << where << ": " << quoted;
    }
}

// Loading goes through the constants: no source of a game, the shell or the scenes
// writes a scene's name as a literal, but as the name of an object it creates.
TEST(SceneNames, NoSourceWritesASceneNameButItsSceneNames) {
    const std::set<std::string> built = buildListNames();
    for (const char* layer : {"games", "shell", "scenes"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / layer)) {
            const fs::path& p = entry.path();
            if (p.filename() == "scene_names.h" || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
            std::istringstream lines(read(p));
            const std::string file = fs::relative(p, kRoot).string();
            std::string line;
            for (int number = 1; std::getline(lines, line); ++number) {
                const std::string code = line.substr(0, line.find("//"));
                const std::string where = file + ":" + std::to_string(number);
                for (const std::string& name : built) expectOnlyAsObjectNames(code, "\"" + name + "\"", where);
            }
        }
    }
}

}  // namespace
}  // namespace mm
