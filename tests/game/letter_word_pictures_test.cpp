#include <set>

#include "activity_frame/activity_registry.h"
#include "activity_frame/slot.h"
#include "core/utils/text.h"
#include "game/game_fixture.h"
#include "templates/letters/letter_tables.h"
#include "templates/letters/written_forms.h"

namespace quimbor {
namespace {

using enum WrittenForm;

// The words that each collection of written words must hold, by the letters that name its folder.
std::map<std::string, std::set<std::string>> WordsByCollection() {
    std::map<std::string, std::set<std::string>> wanted;
    for (const Slot& slot : ActivityRegistry::Slots()) {
        slot.MakeCurrent();
        const std::unique_ptr<ResourcePathsActivity> made = ActivityRegistry::MakeActivityTable();
        const auto* table = dynamic_cast<const RPPlayWithCharacter*>(made.get());
        if (!table) continue;
        // Each letter's row shows its intro word and its ship; a board of several letters chooses one at a time.
        for (const auto& [letter, ship] : table->wordsByCharacter) {
            if (table->introWord.contains(letter)) wanted[letter].insert(table->introWord.at(letter));
            wanted[letter].insert(ship.begin(), ship.end());
        }
        // A pair's bottom row shows every word but the first letter's intro word.
        if (table->characters.size() != 2) continue;
        const std::string pair = table->characters.at(0) + table->characters.at(1);
        wanted[pair].insert(table->introWord.at(table->characters.at(1)));
        for (const std::string& letter : table->characters) {
            for (const std::string& word : table->wordsByCharacter.at(letter)) wanted[pair].insert(word);
        }
    }
    return wanted;
}

// Every word that a letter board can show has its picture in each of the four forms, in the collection that its
// row loads.
TEST_F(GameTest, EveryWordOfTheLetterBoardsIsWrittenInEachForm) {
    Do("open W02R02A00");
    const std::map<std::string, std::set<std::string>> wanted = WordsByCollection();
    ASSERT_GT(wanted.size(), 25);
    const RPPlayWithCharacter table;
    Strings missing;
    for (const auto& [letters, words] : wanted) {
        const Ref<Node> collection = Instantiate(table.LetterPrefab(letters, "words"));
        const Ref<Sprite> sprite = collection->Get<Sprite>();
        for (const std::string& word : words) {
            for (const WrittenForm form : {CursiveCapital, CursiveSmall, PrintCapital, PrintSmall}) {
                const std::string name = Utils::NormalizeString(word) + std::string(SuffixOf(form));
                if (!sprite->HasSprite(name)) missing.push_back(sprite->Collection() + "/" + name);
            }
        }
        Destroy(collection);
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace quimbor
