#include "app/DataFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace data_folder_test {
namespace {

namespace fs = std::filesystem;

/// A scratch folder with a program folder in it, and data folders laid out on demand.
struct Layout {
    support::TempFolder folder{"data-folder"};
    fs::path root = folder.path();

    Layout() { fs::create_directories(root / "prefix" / "bin"); }
    fs::path Program() const { return root / "prefix" / "bin"; }
    fs::path WithScene(const fs::path& folder) const {
        fs::create_directories(folder);
        std::ofstream(folder / app::DataFolder::kMarker) << "{}";
        return folder;
    }
};

TEST(DataFolderTest, FindsTheDataANamedFolderBesideThenAboveTheProgram) {
    struct Case {
        const char* what;
        bool named, beside, installed;
        const char* expected;  // relative to the scratch root
    };
    const Case cases[] = {
        {"installed: <prefix>/bin reads <prefix>/share/skyputt", false, false, true,
         "prefix/share/skyputt"},
        {"a build tree: its own share/skyputt", false, true, false, "prefix/bin/share/skyputt"},
        {"beside the program comes first", false, true, true, "prefix/bin/share/skyputt"},
        {"the named folder comes before both", true, true, true, "elsewhere"},
        {"a named folder is taken even without a scene", true, false, false, "elsewhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made inside the loop so that its destructor empties the tree before the next case; a
        // folder left from one row would change which one the next row finds.
        Layout layout;
        if (c.beside) layout.WithScene(layout.Program() / "share" / "skyputt");
        if (c.installed) layout.WithScene(layout.root / "prefix" / "share" / "skyputt");
        // In the last row the named folder is not even created, and Find must still return it.
        if (c.named && c.beside) layout.WithScene(layout.root / "elsewhere");
        std::optional<fs::path> named;
        if (c.named) named = layout.root / "elsewhere";
        // Both sides are normalised, so a result spelled with ".." in it still compares equal to
        // the plain path.
        EXPECT_EQ(app::DataFolder::Find(named, layout.Program()).lexically_normal(),
                  (layout.root / c.expected).lexically_normal());
    }
}

TEST(DataFolderTest, NoDataFolderIsAnErrorNamingWhereItLookedAndTheVariable) {
    Layout layout;
    // A folder without the scene is no data folder.
    fs::create_directories(layout.root / "prefix" / "share" / "skyputt");
    try {
        app::DataFolder::Find(std::nullopt, layout.Program());
        FAIL() << "no error";
    } catch (const app::DataFolderError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find((layout.Program() / "share" / "skyputt").string()),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find((layout.root / "prefix" / "share" / "skyputt").string()),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("SKYPUTT_DATA_DIR"), std::string::npos) << message;
    }
    EXPECT_THROW(app::DataFolder::Find(std::nullopt, ""), app::DataFolderError)
        << "a program that does not know its own folder needs the variable";
}

TEST(DataFolderTest, ATestProgramOfTheBuildTreeReadsTheTreesDataAndItsFonts) {
    // With the variable set, the folder need not be the one beside the program, and the comparison
    // below would not hold.
    if (std::getenv(app::DataFolder::kEnvironment)) GTEST_SKIP() << "SKYPUTT_DATA_DIR is set";
    const fs::path folder = app::DataFolder::Path();
    EXPECT_EQ(folder, app::DataFolder::ProgramFolder() / "share" / "skyputt");
    EXPECT_TRUE(fs::is_regular_file(app::DataFolder::File("adverts.json")));
    for (app::FontWeight weight : {app::FontWeight::Regular, app::FontWeight::Bold}) {
        const fs::path font = app::DataFolder::FontFile(weight);
        EXPECT_EQ(font.parent_path(), folder / "fonts");
        EXPECT_TRUE(fs::is_regular_file(font)) << font;
    }
}

}  // namespace
}  // namespace data_folder_test
