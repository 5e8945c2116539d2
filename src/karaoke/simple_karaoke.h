#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"

namespace quimbor {

// Something that is painted as far as a fraction says, and clears itself a moment after it was last told one.
class ProgressKaraoke : public Component {
public:
    Color karaokeTextColor = colors::kRed;
    // Whether it is painted and counting down to clearing itself.
    bool reset = false;

    // From 0 to 1.
    void SetProgress(float progress);
    void UndoColoring();
    // Plays the clip and paints in step with it; with `undoAfter`, it then waits that long and clears itself.
    Routine<> Follow(Ref<AudioSource> source, AudioClipRef clip, std::optional<float> undoAfter = {});

    void Declare(Schema& schema) override { schema.Field("karaokeTextColor", karaokeTextColor); }

protected:
    // It never clears itself without a limit.
    explicit ProgressKaraoke(std::optional<float> tintTimeLimit) : _tintTimeLimit(tintTimeLimit) {}
    virtual void PaintUpTo(float progress) = 0;
    virtual void Clear() = 0;

private:
    void Update() override;

    std::optional<float> _tintTimeLimit;
    float _tintTime = 0;
};

// Tag wraps the painted beginning in a colour tag; Vertex colours the characters and leaves the text alone.
enum class ColoringType { Tag, Vertex };
void Read(const Data& data, ColoringType& type);

// The read-along colourer of most activities, beside a RichText. The texts of the node's children count towards the
// progress, but only its own is painted. It is ready at once.
class ISimpleKaraokeTMP : public ProgressKaraoke {
public:
    ColoringType coloringType = ColoringType::Tag;

    ISimpleKaraokeTMP() : ProgressKaraoke(1) {}

    // As it was last set, without any paint.
    const std::string& Text() const { return _myText; }
    void SetText(std::string text);
    const std::vector<std::string>& Texts() const { return _myTexts; }
    void SetTexts(std::vector<std::string> texts);
    // Takes what the node's text shows now as the one that was set.
    void asignarTMpro() { _myText = node->Get<RichText>()->text; }

    void ColorAt(int charIndex, Color color) { ColorCharacterVertexAt(*node->Get<RichText>(), charIndex, color); }
    void ColorAll() { ColorAll(karaokeTextColor); }
    void ColorAll(Color color);
    Color NormalTextColor() const { return node->Get<RichText>()->color; }
    void SetNormalTextColor(Color color);

    void Declare(Schema& schema) override;

protected:
    explicit ISimpleKaraokeTMP(std::optional<float> tintTimeLimit) : ProgressKaraoke(tintTimeLimit) {}

    void OnCreate() override;
    void PaintUpTo(float progress) override;
    void Clear() override;
    virtual void ColorTagString(int count);
    void ColorCharacterVertex(int count);
    virtual void ColorCharacterVertexAt(RichText& text, int charIndex, Color color) { text.Paint(charIndex, color); }
    // Lays the texts out and counts them, as the painting measures them.
    virtual void UpdateTotalLength();
    // The node's own, then its children's.
    std::vector<Ref<RichText>> TextObjects() const;

private:
    std::string _myText;
    std::vector<std::string> _myTexts;
    int _totalLength = 0;
};

// For a text with inline pictures, which keep their own colours.
class ISimpleKaraokeTMPSprite : public ISimpleKaraokeTMP {
public:
    ISimpleKaraokeTMPSprite() { coloringType = ColoringType::Vertex; }

protected:
    void OnCreate() override;
    void ColorCharacterVertexAt(RichText& text, int charIndex, Color color) override;
};

// For a word with a gap: each inline picture is a drop zone, with a BoxCollider.
class ISimpleKaraokeTMPSpriteDropZone : public ISimpleKaraokeTMPSprite {
public:
    // None when the text has no picture; otherwise a bad index throws.
    Ref<Node> GetDropZone(int index) const { return _dropZones.empty() ? nullptr : _dropZones.at(index); }

private:
    void UpdateTotalLength() override;

    std::vector<Ref<Node>> _dropZones;
};

// For cursive, in which a lead-in stroke is never painted without its letter.
class ISimpleKaraokeTMPSpecialCursive : public ISimpleKaraokeTMP {
    void ColorTagString(int count) override;
};

// For a paragraph of several texts: the paint runs on from one to the next, and stays until it is undone.
class ISimpleKaraokeTMPUGUI : public ISimpleKaraokeTMP {
public:
    ISimpleKaraokeTMPUGUI() : ISimpleKaraokeTMP(std::nullopt) {}

    void UndoTint() { UndoColoring(); }
    void PaintAll(Color color) { ColorAll(color); }

private:
    void ColorTagString(int count) override;
};

// For a row of letters that are pictures: the sprites of the node's children.
class ISimpleKaraokeSprite : public ProgressKaraoke {
public:
    ISimpleKaraokeSprite() : ProgressKaraoke(3) {}

    std::vector<Ref<Sprite>> Sprites() const;
    // The sprites' names, joined.
    std::string Text() const;
    void ColorCharacterSprite(float progress);
    void ColorCharacterSpriteAt(int spriteIndex, Color color) { Sprites().at(spriteIndex)->color = color; }
    void ColorAll() { ColorAll(karaokeTextColor); }
    void ColorAll(Color color);
    Color NormalTextColor() const { return _myNormalColor; }
    void SetNormalTextColor(Color color) { ColorAll(_myNormalColor = color); }

private:
    void PaintUpTo(float progress) override { ColorCharacterSprite(progress); }
    void Clear() override { ColorAll(_myNormalColor); }

    Color _myNormalColor = colors::kInk;
};

}  // namespace quimbor
