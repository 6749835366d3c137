// The names the editor's saves choose, and paths as stage files store them.
#include <gtest/gtest.h>

#include "editor/EditorFiles.h"
#include "editor/StoredPath.h"

namespace vh::editor {
namespace {

// An overwrite save writes a current file of this version at once and
// proposes its name with the save extension otherwise; "save as" proposes a
// name only for a file of the older generation.
TEST(EditorFiles, OverwriteTargetsAndProposedNames) {
  struct Case {
    const char* current;
    bool overwritesAtOnce;
    const char* proposedByOverwrite;
    const char* proposedBySaveAs;
  };
  const Case cases[] = {
      {"", false, "", ""},
      {"/data/user_data/stg3/x.stg3p432", true, "x.stg3p432", ""},
      {"/data/user_data/stg3/x.stg3_120", false, "x.stg3p432", "x.stg3p432"},
      {"/data/user_data/stg3/x.stg3p400", false, "x.stg3p432", ""},
      {"/data/user_data/rpl3/run_00.rpl3p432", false, "run_00.stg3p432", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    EXPECT_EQ(OverwriteTarget(c.current).has_value(), c.overwritesAtOnce);
    EXPECT_EQ(ProposedStageName(c.current, false), c.proposedByOverwrite);
    EXPECT_EQ(ProposedStageName(c.current, true), c.proposedBySaveAs);
  }
}

TEST(EditorFiles, StoredPathsAreRelativeWithBackslashesAndFitTheirField) {
  EXPECT_EQ(StoredPath("midi/Stage02.mid"), "midi\\Stage02.mid");
  EXPECT_EQ(StoredPath("user_data/plt3/./a.plt3p"), "user_data\\plt3\\a.plt3p");
  EXPECT_EQ(StoredPath("midi/\u66f2.mid"), "midi\\\x8b\xc8.mid") << "names are stored as Shift-JIS";
  EXPECT_FALSE(StoredPath("/abs/file.mid"));
  EXPECT_FALSE(StoredPath("../outside.mid"));
  EXPECT_FALSE(StoredPath(""));
  EXPECT_FALSE(StoredPath(std::string(300, 'a')));
}

}  // namespace
}  // namespace vh::editor
