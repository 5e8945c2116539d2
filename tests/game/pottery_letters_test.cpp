#include "game/game_fixture.h"
#include "support/unicode.h"
#include "templates/letters/spinner_chain/r_c_f_j.h"

namespace quimbor {
namespace {

// r and rr, c and q, f and j go on from b: each grid is written anew with the new row last, the earlier syllables keep
// their clips, a single r is said by the strong recording, and "Ru" and "Rru", which nothing says, are never offered.
TEST(PotterySpinnerTables, TheRCQFAndJLinksGoOnFromTheB) {
    struct Case {
        std::function<std::unique_ptr<ResourcePathSpinners>()> make;
        std::string letter;
        size_t rows, before, after;
        Strings last;
    };
    const Case cases[] = {
        {[] { return std::make_unique<RPW06R03A01>(); }, "b", 14, 49, 62, {"Ca", "Que", "Qui", "Co", "Cu"}},
        {[] { return std::make_unique<RPW06R03A05>(); }, "f", 15, 62, 67, ResourcePathSpinners::RowOf("F")},
        {[] { return std::make_unique<RPW06R03A09>(); }, "j", 16, 67, 72, ResourcePathSpinners::RowOf("J")},
    };
    const std::string folder = "Sounds/World06/Road03/Silabas/";
    for (const Case& link : cases) {
        SCOPED_TRACE(link.last.front());
        const std::unique_ptr<ResourcePathSpinners> table = link.make();
        EXPECT_EQ(table->introLetter, link.letter);
        ASSERT_EQ(table->textMatrix.size(), link.rows);
        EXPECT_EQ(table->textMatrix.at(10), ResourcePathSpinners::RowOf("B"));
        EXPECT_EQ(table->textMatrix.at(11), ResourcePathSpinners::RowOf("R"));
        EXPECT_EQ(table->textMatrix.at(12), ResourcePathSpinners::RowOf("Rr"));
        table->GenerateLastSyllableSet();
        EXPECT_EQ(table->lastSyllableSet, link.last);

        EXPECT_EQ(table->spinTextsPreload.size(), link.before);
        ASSERT_EQ(table->spinTexts.size(), link.after);
        EXPECT_EQ(Strings(table->spinTexts.begin(), table->spinTexts.begin() + 49), RPW05R03A05().spinTexts);
        EXPECT_EQ(table->spinInstAudios, table->spinHintAudios);
        EXPECT_EQ(table->spinInstAudios.at("Ba"), "Sounds/World05/Road03/Silabas/ba");
        for (const auto& [syllable, clip] : {std::pair("Ra", "rra"), {"Rra", "rra"}, {"Ro", "rro"}, {"Que", "que"}}) {
            EXPECT_EQ(table->spinInstAudios.at(syllable), folder + clip);
        }
        EXPECT_EQ(table->spinInstAudios.at(link.last.back()), folder + ToLower(link.last.back()));
        EXPECT_FALSE(table->spinInstAudios.contains("Ru"));
        EXPECT_FALSE(table->spinInstAudios.contains("Rru"));
        EXPECT_EQ(table->progressLimit, 8);
    }
}

}  // namespace
}  // namespace quimbor
