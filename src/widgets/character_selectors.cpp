/*
 * Turns a tap on a text into a message for another node. Update finds the tapped character, the
 * virtual OnTap decides what it means, and Report sends it. The marking selector must first be
 * given its targets through SetCharactersToMark, which records where they lie and in which text.
 * Taps, blinking and cleaning then all work on that record, in which each character of a find is
 * either found or not.
 */
#include "widgets/character_selectors.h"

#include "engine/input/input.h"
#include "support/unicode.h"

namespace quimbor {

QUIMBOR_COMPONENT(ITMPCharacterSelector);
QUIMBOR_COMPONENT(ITMPVowelSelector);
QUIMBOR_COMPONENT(ITMPMarkCharacterSelector);

void ITMPCharacterSelector::Declare(Schema& schema) {
    schema.Field("callback", callback);
    schema.Field("targetGameObject", targetGameObject);
    schema.Field("selectFromString", selectFromString);
    schema.Field("reach", reach);
}

void ITMPCharacterSelector::Update() {
    if (!Input::Down()) return;
    if (const int index = Text()->CharacterNear(Input::WorldPosition(), reach); index >= 0) OnTap(index);
}

void ITMPCharacterSelector::OnTap(int index) {
    const TextCharacter& tapped = Text()->Character(index);
    if (!tapped.visible) return;
    // Both texts are counted in whole characters, not bytes, so that an accented letter does not
    // shift the index. With "xyz" here, a tap on index 1 reports "y"; an index past its end
    // reports nothing.
    const std::u32string parallel = ToUtf32(selectFromString);
    if (parallel.empty()) return Report(callback, ToUtf8(tapped.character));
    if (index < std::ssize(parallel)) Report(callback, ToUtf8(parallel.at(index)));
}

void ITMPCharacterSelector::Report(const std::string& message, std::string argument) const {
    if (targetGameObject && !message.empty()) targetGameObject->Send(message, std::move(argument));
}

void ITMPVowelSelector::OnTap(int index) {
    // Each pair takes two characters and a gap: 0 and 1 are letters, 2 is a gap, 3 and 4 are
    // letters, 5 is a gap.
    const bool isGap = index % 3 == 2;
    if (!isGap) ITMPCharacterSelector::OnTap(index);
}

void ITMPMarkCharacterSelector::Declare(Schema& schema) {
    ITMPCharacterSelector::Declare(schema);
    schema.Field("wrongCharCallback", wrongCharCallback);
    schema.Field("markColor", markColor);
}

std::u32string ITMPMarkCharacterSelector::SearchText() const {
    std::u32string text;
    // Every shown character gives exactly one here, a sprite a space, so a position in this text
    // is also the index to paint.
    for (const TextCharacter& shown : Text()->Characters()) text += shown.isSprite ? U' ' : ToLower(shown.character);
    return text;
}

int ITMPMarkCharacterSelector::SetCharactersToMark(const std::vector<std::string>& charToMark) {
    _finds.clear();
    _coloredCharacters.clear();
    const std::u32string& text = _searched.emplace(SearchText());
    for (const std::string& target : charToMark) {
        const std::u32string sought = ToUtf32(target);
        // An empty target is skipped, since it would match without moving `end` and the loop would
        // not finish.
        for (size_t first = 0, end = 0; !sought.empty() && (first = text.find(sought, end)) != text.npos;) {
            end = first + sought.size();
            // Seeking "l" in "calle" finds index 2 and takes in index 3, one find of length 2.
            // Three in a row make two finds, of lengths 2 and 1.
            if (text.compare(end, sought.size(), sought) == 0) end += sought.size();
            // A match that starts inside an earlier find is dropped: after "l" has taken both
            // letters of "calle", "ll" adds nothing.
            if (_coloredCharacters.contains(static_cast<int>(first))) continue;
            _finds.push_back({static_cast<int>(first), static_cast<int>(end - first), target});
            for (size_t index = first; index < end; ++index) _coloredCharacters[static_cast<int>(index)] = false;
        }
    }
    return static_cast<int>(_finds.size());
}

void ITMPMarkCharacterSelector::OnTap(int index) {
    // Once the text differs from the one searched, or before a first search, the indices mean
    // nothing, so the tap is not even reported as wrong.
    if (_searched != SearchText()) return;
    const auto find = std::ranges::find_if(_finds, [&](const Find& candidate) {
        return index >= candidate.first && index < candidate.first + candidate.length;
    });
    // The map holds every index of a find, so `at` is reached only with a key that exists.
    if (find == _finds.end() || _coloredCharacters.at(index))
        return Missmatch(ToUtf8(Text()->Character(index).character));

    for (int found = find->first; found < find->first + find->length; ++found) {
        _coloredCharacters.at(found) = true;
        MarkCharacter(found);
    }
    Match(find->target);
}

void ITMPMarkCharacterSelector::Match(const std::string& charac) const {
    Report(callback, ToLower(charac));
}

Routine<> ITMPMarkCharacterSelector::ShowUnmarkedCharacters() {
    // Even passes paint red and odd ones the text's colour, so the sixth leaves the text unmarked.
    // The state is read anew on each pass, and a character found meanwhile keeps its mark.
    for (int blink = 0; blink < 6; ++blink) {
        for (const auto& [index, found] : _coloredCharacters) {
            // The text may have become shorter since the search.
            if (!found && index < Text()->CharacterCount())
                MarkCharacter(index, blink % 2 == 0 ? colors::kRed : Text()->color);
        }
        co_await Seconds(1);
    }
}

void ITMPMarkCharacterSelector::CleanCharacters() {
    for (auto& [index, found] : _coloredCharacters) {
        // The finds themselves stay, so the same ones can be tapped again without a new search.
        found = false;
        if (index < Text()->CharacterCount()) MarkCharacter(index, Text()->color);
    }
}

}  // namespace quimbor
