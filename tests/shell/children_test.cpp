// The children through the real scenes: the title's pictures, and the grown-ups'
// page that adds, names, pictures and removes them.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/history.h"
#include "platform/profiles.h"
#include "platform/store.h"
#include "shell/children_page.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

TEST(Children, OneChildPlaysWithoutAChoiceAndSeveralPickTheirPicture) {
    test::App app({}, true);
    app.script("expect active Play == true\nexpect active Child0 == false\n");
    profiles::add("Mia", 1);
    // The launcher is loaded again after the add, so the pictures are checked on a screen built
    // with both children. Until then there was one child, and Play showed in place of the
    // pictures.
    app.script("load Launcher\n"
               "expect active Play == false\nexpect active Child0 == true\nexpect active Child1 == true\n"
               "expect active Child2 == false\nexpect text Child1/Name == \"Mia\"\n"
               "tap Child1\nframes 2\nexpect scene == TopicsScreen\n");
    // Picture slots count from 0 and child ids from 1, so a tap on Child1 chooses id 2.
    EXPECT_EQ(profiles::chosen(), 2);
}

TEST(Children, EachChildKeepsTheirOwnStore) {
    test::App app({}, true);
    app.script("set Score 7\n");
    const int mia = profiles::add("Mia", 1);
    profiles::choose(mia);
    app.script("expect store Score == none\nset Score 2\n");
    // Id 1 is the child who was there before the add. The 7 was written before Mia was chosen, and
    // her own 2 must not have replaced it.
    profiles::choose(1);
    app.script("expect store Score == 7\n");
}

TEST(Children, TheGrownUpsAddNameAndPictureAChild) {
    test::App app({}, true);
    // The keys give "Mia " and then J, which Erase takes back before R, leaving "Mia R". Only the
    // first letter and the one after the space come out as capitals.
    app.script("load GrownUps_Children\nframes 1\nexpect active Child0 == true\nexpect active AskRemove == false\n"
               "tap Add\nframes 1\nexpect active namePanel == true\n"
               "tap LetterM\ntap LetterI\ntap LetterA\ntap LetterSpace\ntap LetterJ\ntap Erase\ntap LetterR\n"
               "expect text nameEntry == \"Mia R\"\ntap NameDone\nframes 1\n"
               "expect active namePanel == false\nexpect text name == \"Mia R\"\nexpect text Child1/Name == \"Mia R\"\n"
               "tap NextPicture\nexpect active AskRemove == true\n");
    const auto list = profiles::list();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].name, "Mia R");
    // The new child starts with picture 1, and the single tap on NextPicture moves it to 2.
    EXPECT_EQ(list[1].animal, 2);      // the first picture no child had, then the next
    EXPECT_EQ(profiles::chosen(), 1);  // the grown-ups' page chooses nobody to play
}

TEST(Children, RemovingAChildAsksFirstThenTakesTheirFolder) {
    test::App app({}, true);
    const int mia = profiles::add("Mia", 1);
    const std::string folder = app.dataDir() + "/data/profiles/" + std::to_string(mia);
    // Mia must be chosen before the answer and the score are written, so that both land in her
    // store and go with it.
    profiles::choose(mia);
    history::answer({"Addition", "3+4", "7", true, 2, 3});
    app.script("set Score 5\nload GrownUps_Children\nframes 1\ntap Child1\ntap AskRemove\nframes 1\n"
               "expect text removePanel/question == \"Remove Mia with their scores and history?\"\n"
               "tap removePanel/no\nframes 1\nexpect active removePanel == false\n");
    EXPECT_TRUE(std::filesystem::exists(folder + "/history.db"));
    // Child1 is not tapped again, so the selection has to outlast the No. After the Yes, the
    // chosen child falls back to id 1, who never had a score, so the 5 must be gone.
    app.script("tap AskRemove\nframes 1\ntap removePanel/yes\nframes 1\n"
               "expect active Child1 == false\nexpect text name == \"No name yet\"\nexpect active AskRemove == false\n"
               "expect store Score == none\n");
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(profiles::chosen(), 1);
    EXPECT_EQ(profiles::list().size(), 1u);
}

TEST(Children, AYesWithTheQuestionClosedRemovesNobody) {
    test::App app({}, true);
    profiles::add("Mia", 1);
    profiles::add("Leo", 2);
    app.script("load GrownUps_Children\nframes 1\ntap Child1\n");
    // This reference is used again after the removal below, so the script in between must not load
    // another scene.
    auto& page = *find("ChildrenPage")->get<ChildrenPage>();
    page.yes();  // a stray yes, as a second press in the frame the question closed
    // Three are the first child, Mia and Leo: selecting Child1 alone must not arm the yes.
    EXPECT_EQ(profiles::list().size(), 3u);
    app.script("tap AskRemove\nframes 1\ntap removePanel/yes\nframes 1\n");
    // The question was answered and closed, so this second yes must leave the count at 2, not 1.
    page.yes();
    EXPECT_EQ(profiles::list().size(), 2u) << "only the child asked about is removed";
}

TEST(Children, TheCornerLeadsToTheChildrenAndTheirProgress) {
    test::App app({}, true);
    // Back from the progress page leads to the children's page, and only a second Back reaches the
    // corner.
    app.script("load GrownUps\ntap Children\nframes 2\nexpect scene == GrownUps_Children\n"
               "tap Progress\nframes 2\nexpect scene == GrownUps_Progress\ntap Back\nframes 2\nexpect scene == GrownUps_Children\n"
               "tap Back\nframes 2\nexpect scene == GrownUps\n");
}

}  // namespace
}  // namespace mm
