#pragma once

#include <map>

#include "engine/input/reach.h"
#include "engine/text/rich_text.h"

namespace quimbor {

// Reports the character that the child taps in its node's text. Its switch is SetEnabled.
class ITMPCharacterSelector : public Component {
public:
    // The message, with the character as its argument, and the node that gets it. Without both nothing is sent.
    std::string callback;
    Ref<Node> targetGameObject;
    // When not empty, what is reported is this text's character at the tapped index.
    std::string selectFromString;
    // However narrow a character is, a tap within this distance of its middle counts for it, unless another lies
    // nearer.
    float reach = kLeastReach;

    void Declare(Schema& schema) override;

protected:
    virtual void OnTap(int index);
    void Report(const std::string& message, std::string argument) const;
    Ref<RichText> Text() const { return node->Get<RichText>(); }

private:
    void Update() override;
};

// The same on the banner of five vowel pairs, whose gaps do not answer.
class ITMPVowelSelector : public ITMPCharacterSelector {
    void OnTap(int index) override;
};

// The find-the-letter game: each sought letter or group that the child taps is coloured and reported by `callback`.
// Any other tap, or one on what is already found, is reported by `wrongCharCallback`.
class ITMPMarkCharacterSelector : public ITMPCharacterSelector {
public:
    std::string wrongCharCallback;
    Color markColor = colors::kBlue;

    // Takes lower-case letters or groups, and gives how many finds the text holds. A doubled letter is one find.
    int SetCharactersToMark(const std::vector<std::string>& charToMark);
    // The index of each character that belongs to a find, and whether it has been found.
    const std::map<int, bool>& ColoredCharacters() const { return _coloredCharacters; }

    void MarkCharacter(int charIndex) { MarkCharacter(charIndex, markColor); }
    void MarkCharacter(int charIndex, Color color) { Text()->Paint(charIndex, color); }
    void Match(const std::string& charac) const;
    void Missmatch(const std::string& charac) const { Report(wrongCharCallback, charac); }
    // Blinks what is not found yet, for six seconds.
    Routine<> ShowUnmarkedCharacters();
    void CleanCharacters();
    void ResetMarks() { CleanCharacters(); }

    void Declare(Schema& schema) override;

private:
    struct Find {
        int first = 0;
        int length = 0;
        std::string target;
    };

    void OnTap(int index) override;
    std::u32string SearchText() const;

    std::vector<Find> _finds;
    std::map<int, bool> _coloredCharacters;
    // What the finds were looked for in; none before the first search.
    std::optional<std::u32string> _searched;
};

}  // namespace quimbor
