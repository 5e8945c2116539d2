/*
 * Each turn works on the first gap found: the words before it look up the missing word, which is
 * then compared with the text of each visible card to choose one to drag. With no gap, no known
 * sentence or no card chosen, the turn ends without a drag.
 */
#include "engine/text/rich_text.h"
#include "karaoke/simple_karaoke.h"
#include "players/player.h"

namespace quimbor {
namespace {

// The pupil knows both tales: the missing word of each sentence, by the words before its gap.
const std::map<std::string, std::string, std::less<>> kMissing{
    {"En un pueblito llamado", "Pomaire"},
    {"viven unos", "artesanos"},
    {"que trabajan con", "greda"},
    {"una tierra roja que sacan de las", "canteras"},
    {"El alfarero pone la greda en el", "torno"},
    {"lo hace girar y le da forma con sus", "manos"},
    {"Con la greda hace", "jarrones"},
    {"Y los mete al", "horno"},
};

std::string WordOf(Ref<Node> card) {
    return card->Child(0)->Get<ISimpleKaraokeTMP>()->Text();
}

void FillTheTales(Pupil& pupil) {
    const std::vector<Ref<Node>> gaps = Scene::FindAllWithTag("DropZone");
    if (gaps.empty()) return;
    const Ref<Node> gap = gaps.front();
    const std::string& sentence = gap->Parent()->Child(0)->Get<RichText>()->text;
    // The key ends before the space that precedes the tag: "viven unos <sprite" gives "viven
    // unos", which finds "artesanos". Without a tag, the whole text is the key.
    const auto missing = kMissing.find(sentence.substr(0, sentence.find(" <sprite")));
    if (missing == kMissing.end()) return;
    std::vector<Ref<Node>> cards;
    for (const Ref<Node>& card : Scene::FindAllWithTag("Draggable")) {
        if (card->Get<Renderer>()->visible) cards.push_back(card);
    }
    if (const Ref<Node> card = pupil.Choose(cards, [&](Ref<Node> card) { return WordOf(card) == missing->second; })) {
        pupil.Drag(card, gap);
    }
}

const bool added = AddPlayer({.slot = "W06R01A03", .turn = FillTheTales, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
