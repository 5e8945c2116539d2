#include "templates/letters/letter_trace.h"

#include "engine/clock.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace quimbor {
namespace {

constexpr float kTargetSpacing = 30;
// A target counts within this distance: anywhere on the road drawn under the letter is near enough, but a straight
// line is not, even across a small letter's turns. Where the stroke ends or turns back, the finger must come nearer.
constexpr float kReach = 40;
constexpr float kTipReach = 25;
// The first target of a stroke lies near the cursor, and she must find it: a stroke starts on the letter, not beside
// it.
constexpr float kFirstReach = 10;
// A stroke whose first target is almost its end leaves more room at its start.
constexpr float kShortStrokeAllowance = 5 * kFirstReach;
// How far the finger may stray from the letter before the cursor touches a wall.
constexpr float kLeeway = 70;
// A quick finger is followed in bits this long, so that it skips no target.
constexpr float kLongestStep = 10;
// A finger held this long on the cursor is tracing: a tap that lifts sooner hears only the wrong-answer sound, not the
// first syllable of a stroke's clip that the next touch says again.
constexpr double kHeldBeforeHint = 0.3;

std::vector<Vec3> Flat(const std::vector<Vec2>& points) {
    std::vector<Vec3> flat;
    for (const Vec2 point : points) flat.emplace_back(point, 0);
    return flat;
}

void Place(Ref<Node> node, Vec2 point) {
    node->localPosition = {point, node->localPosition.z};
}

Ref<Node> ShownCopy(Ref<Node> model) {
    const Ref<Node> copy = Clone(model, model->Parent());
    copy->SetActive(true);
    return copy;
}

Curve Placed(const Curve& curve, Vec2 origin, float unit) {
    Curve placed(origin + unit * curve.At(0));
    for (const Vec2 point : curve.Points()) placed.LineTo(origin + unit * point);
    return placed;
}

}  // namespace

QUIMBOR_COMPONENT(LetterTrace);

void LetterTrace::Declare(Schema& schema) {
    schema.Field("strokes", _strokes);
    schema.Field("origin", _origin);
    schema.Field("unit", _unit);
    schema.AfterFields([this] { ReadStrokes(); });
}

void LetterTrace::ReadStrokes() {
    for (const std::string& stroke : _strokes) {
        for (size_t start = 0, end = 0; end != stroke.npos; start = end) {
            end = stroke.find('M', start + 1);
            const Curve section = Curve::FromSvg(stroke.substr(start, end - start));
            _sections.push_back({Placed(section, _origin, _unit), end == stroke.npos});
        }
    }
    if (_sections.empty()) throw std::runtime_error("a letter needs a stroke");
}

void LetterTrace::OnCreate() {
    _cursor = node->Child("Cursor");
    _grip = _cursor->Get<CircleCollider2D>();

    std::vector<Curve> curves;
    for (const Section& section : _sections) {
        curves.push_back(section.curve);
        DrawRoad(section.curve);
        _ink.push_back(MakeInk());
    }
    const Ref<WallCollider2D> walls = node->Get<WallCollider2D>();
    walls->SetPaths(std::move(curves), 2 * (_grip->radius + kLeeway));
    walls->onTriggerEnter = [this](Ref<Collider> other) {
        if (_mouseDown && other->node == _cursor) TraceError();
    };
    ResetTrace();
}

void LetterTrace::DrawRoad(const Curve& curve) {
    ShownCopy(node->Child("Paths/Road"))->Get<LineRenderer>()->points = Flat(curve.Points());
    for (const Vec2 target : curve.PointsEvery(kTargetSpacing)) Place(ShownCopy(node->Child("Paths/Dot")), target);
}

LetterTrace::Ink LetterTrace::MakeInk() {
    const Ref<Node> marker = node->Child("EndPoints/Marker");
    return {ShownCopy(node->Child("PathsLines/Line"))->Get<LineRenderer>(), ShownCopy(marker), ShownCopy(marker)};
}

Routine<> LetterTrace::StartAutoTrace() {
    SetTraceInteractive(false);
    ResetTrace();
    for (; _sectionIndex < _sections.size(); ++_sectionIndex) {
        const Curve curve = _sections.at(_sectionIndex).curve;
        Place(_cursor, curve.At(0));
        const auto write = [this, curve](float fraction) { MoveCursor(curve.At(fraction)); };
        BeginSection();
        co_await Tween::Value(node, 0, 1, write, {.time = HintLength(), .ease = Ease::Linear});
        EndSection();
        co_await While([this] { return Speaking(); });
    }
}

bool LetterTrace::Speaking() const {
    return !_hints.empty() || node->Get<AudioSource>()->IsPlaying();
}

void LetterTrace::ResetTrace() {
    _hints.clear();
    Rewind();
}

void LetterTrace::StopTrace() {
    _mouseDown = false;
    ResetTrace();
}

void LetterTrace::Rewind() {
    Tween::Stop(node);
    _mouseDown = false;
    _sectionIndex = 0;
    for (const Ink& ink : _ink) {
        ink.line->points.clear();
        ink.startMarker->SetActive(false);
        ink.endMarker->SetActive(false);
    }
    Place(_cursor, _sections.front().curve.At(0));
    _cursor->SetActive(true);
}

void LetterTrace::Update() {
    SpeakNextHint();
}

void LetterTrace::SpeakNextHint() {
    const Ref<AudioSource> voice = node->Get<AudioSource>();
    if (_hints.empty() || voice->IsPlaying() || !Time::HasReached(_hintsFrom, Time::Now())) return;
    voice->Play(_hints.front());
    _hints.pop_front();
}

void LetterTrace::OnDisable() {
    _hints.clear();
}

void LetterTrace::FixedUpdate() {
    const Vec2 finger = node->ToLocal({Input::WorldPosition(), 0});
    if (!_mouseDown && Input::Held() && _grip->Enabled() && _grip->Contains(Input::WorldPosition())) StartTrace(finger);
    if (_mouseDown) ContinueTrace(finger);
    if (_mouseDown && !Input::Held()) TraceError();
}

// She may press anywhere on the cursor, which jumps under her finger. It stood on the stroke's first point, so she aims
// at the next.
void LetterTrace::StartTrace(Vec2 finger) {
    _mouseDown = true;
    _longestStride = 0;
    Place(_cursor, finger);
    _hintsFrom = Time::Now() + kHeldBeforeHint;
    BeginSection();
    _firstTarget = !IsDot();
    if (!_firstTarget) return;
    _targetIndex = 1;
    _lastDistance = DistanceToTarget();
    if (glm::distance(_targets.at(1), _targets.back()) <= kFirstReach) _lastDistance += kShortStrokeAllowance;
}

void LetterTrace::ContinueTrace(Vec2 finger) {
    const Vec2 from = Cursor();
    const float stride = glm::distance(from, finger);
    _longestStride = std::max(_longestStride, stride);
    const int steps = 1 + static_cast<int>(stride / kLongestStep);
    for (int step = 1; step <= steps && _mouseDown; ++step) {
        MoveCursor(Lerp(from, finger, static_cast<float>(step) / steps));
        Judge();
    }
}

void LetterTrace::Judge() {
    while (_mouseDown && DistanceToTarget() <= Reach()) NextPointInSection();
    if (!_mouseDown) return;
    _lastDistance = std::min(_lastDistance, DistanceToTarget());
    if (DistanceToTarget() > _lastDistance + Reach() * distanceFactor) TraceError();
}

bool LetterTrace::IsDot() const {
    return _sections.at(_sectionIndex).curve.Length() < kTipReach;
}

float LetterTrace::Reach() const {
    if (_firstTarget) return kFirstReach;
    const Section& section = _sections.at(_sectionIndex);
    if (IsDot() || _targetIndex + 1 < _targets.size()) return kReach;
    if (section.endsStroke) return kTipReach;
    const Vec2 onward = _sections.at(_sectionIndex + 1).curve.DirectionAt(0);
    if (glm::dot(section.curve.DirectionAt(1), onward) > 0) return kReach;
    // Between two frames, a quick finger can go half a stride up to the turn and come back unseen.
    return std::min(kReach, kTipReach + _longestStride / 2);
}

void LetterTrace::NextPointInSection() {
    _firstTarget = false;
    if (++_targetIndex < _targets.size()) {
        _lastDistance = DistanceToTarget();
        return;
    }
    EndSection();
    const bool endsStroke = _sections.at(_sectionIndex).endsStroke;
    if (++_sectionIndex == _sections.size()) return TraceCompleted();
    endsStroke ? NextPath() : NextSectionInPath();
}

// The stroke goes on without lifting.
void LetterTrace::NextSectionInPath() {
    BeginSection();
}

// The stroke is over: she lifts, and presses again at the next one's start.
void LetterTrace::NextPath() {
    _mouseDown = false;
    Place(_cursor, _sections.at(_sectionIndex).curve.At(0));
}

// The clean letter takes the place of the child's own line.
void LetterTrace::TraceCompleted() {
    SetTraceInteractive(false);
    Rewind();
    for (size_t index = 0; index < _sections.size(); ++index) {
        _ink.at(index).line->points = Flat(_sections.at(index).curve.Points());
    }
    _cursor->SetActive(false);
    if (onCompleted) onCompleted();
}

void LetterTrace::TraceError() {
    ResetTrace();
    if (onError) onError();
}

// A quick finger begins a section before the last one's clip has ended: its clip waits, so that she hears each whole.
void LetterTrace::BeginSection() {
    _targets = _sections.at(_sectionIndex).curve.PointsEvery(kTargetSpacing);
    _targetIndex = 0;
    _lastDistance = DistanceToTarget();

    const Ink& ink = _ink.at(_sectionIndex);
    ink.line->points = {{Cursor(), 0}};
    Place(ink.startMarker, Cursor());
    ink.startMarker->SetActive(true);
    _hints.push_back(_traceAudioClips.at(_sectionIndex));
    SpeakNextHint();
}

float LetterTrace::HintLength() const {
    const AudioClipRef& clip = _traceAudioClips.at(_sectionIndex);
    return clip ? clip->Length() : 0;
}

void LetterTrace::EndSection() {
    const Ref<Node> marker = _ink.at(_sectionIndex).endMarker;
    Place(marker, Cursor());
    marker->SetActive(true);
}

void LetterTrace::MoveCursor(Vec2 point) {
    if (point != Cursor()) _ink.at(_sectionIndex).line->points.emplace_back(point, 0);
    Place(_cursor, point);
}

}  // namespace quimbor
