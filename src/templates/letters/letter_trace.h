#pragma once

#include <deque>

#include "engine/audio/audio_source.h"
#include "engine/collision/collider.h"
#include "engine/render/line_renderer.h"

namespace quimbor {

// A letter that writes itself and that the child then writes with a finger. She takes the cursor and must pass near
// each of a row of targets in turn. Lifting the finger too soon, moving away from the next target or touching the
// walls around the letter is an error, and the letter starts again.
//
// The scene gives one SVG path for each stroke, in the cursive font's units. Each "M" in it begins a section, which
// has a spoken clip of its own. The road, the targets and the walls are derived from those paths.
class LetterTrace : public Component {
public:
    struct Section {
        // In the node's space.
        Curve curve;
        // The finger may lift after it.
        bool endsStroke = false;
    };

    std::function<void()> onCompleted, onError;
    // How far the finger may fall back from its target, as a multiple of the target's reach.
    float distanceFactor = 2.4f;

    const std::vector<Section>& Sections() const { return _sections; }
    // One for each section.
    void SetTraceAudios(std::vector<AudioClipRef> clips) { _traceAudioClips = std::move(clips); }

    // The demonstration: each section takes as long as its clip.
    Routine<> StartAutoTrace();
    // Wipes the ink, puts the cursor at the letter's start and drops the clips still to come.
    void ResetTrace();
    // Ends a stroke in progress, and resets.
    void StopTrace();
    // A section's clip is playing, or waits for the one before.
    bool Speaking() const;
    // Whether a press on the cursor starts a stroke.
    void SetTraceInteractive(bool interactive) { _grip->SetEnabled(interactive); }

    void Declare(Schema& schema) override;

private:
    // What a section leaves on the paper.
    struct Ink {
        Ref<LineRenderer> line;
        Ref<Node> startMarker, endMarker;
    };

    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void ReadStrokes();
    void DrawRoad(const Curve& curve);
    Ink MakeInk();

    void StartTrace(Vec2 finger);
    void ContinueTrace(Vec2 finger);
    void Judge();
    void NextPointInSection();
    void NextSectionInPath();
    void NextPath();
    void TraceCompleted();
    void TraceError();

    void Rewind();
    void BeginSection();
    void SpeakNextHint();
    float HintLength() const;
    void EndSection();
    void MoveCursor(Vec2 point);
    Vec2 Cursor() const { return _cursor->localPosition; }
    float DistanceToTarget() const { return glm::distance(Cursor(), _targets.at(_targetIndex)); }
    float Reach() const;
    bool IsDot() const;

    std::vector<std::string> _strokes;
    // Where the font's origin lies on the paper, and the length of one of its units.
    Vec2 _origin{0};
    float _unit = 1;

    std::vector<Section> _sections;
    std::vector<Ink> _ink;
    std::vector<AudioClipRef> _traceAudioClips;
    // Clips of sections begun while another still played.
    std::deque<AudioClipRef> _hints;
    // When the child's trace may begin to speak.
    double _hintsFrom = 0;
    Ref<Node> _cursor;
    Ref<CircleCollider2D> _grip;

    size_t _sectionIndex = 0;
    std::vector<Vec2> _targets;
    size_t _targetIndex = 0;
    // The nearest that the finger has come to its target.
    float _lastDistance = 0;
    // The farthest that it has moved in one frame of this stroke.
    float _longestStride = 0;
    bool _mouseDown = false;
    // The target is the first of a stroke.
    bool _firstTarget = false;
};

}  // namespace quimbor
