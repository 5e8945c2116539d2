#include <array>

#include "activity_frame/base_game_logic.h"
#include "core/utils/collections.h"
#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "karaoke/karaoke_station.h"

namespace quimbor {
namespace {

// One question of the quiz: what its options A, B and C are worth, where the tick points after a wrong answer, and the
// tap areas of its text and of its three options, which the texts fill from the left.
struct EcoQuestion {
    std::array<int, 3> points;
    Vec2 tick;
    Vec2 textCentre, textSize;
    // Centre x and width of options A, B and C; each area is on its row, as high as a finger needs.
    std::array<Vec2, 3> options;
};

constexpr float kOptionHeight = 80;

const std::array<EcoQuestion, 8> kQuestions{{
    {{0, 2, 1}, {65, -216}, {-92, -2}, {813, 156}, {{{120, 440}, {154, 504}, {66, 333}}}},
    {{1, 0, 2}, {-89, -315}, {-135, 26}, {731, 88}, {{{74, 352}, {73, 344}, {77, 352}}}},
    {{2, 1, 0}, {-53, -121}, {-104, 18}, {790, 88}, {{{93, 393}, {239, 677}, {21, 240}}}},
    {{0, 1, 2}, {284, -315}, {-122, -2}, {750, 147}, {{{286, 786}, {258, 727}, {262, 730}}}},
    {{2, 1, 0}, {148, -121}, {-70, 18}, {863, 89}, {{{195, 595}, {391, 991}, {352, 904}}}},
    {{0, 2, 1}, {54, -216}, {-120, 17}, {755, 91}, {{{48, 300}, {148, 503}, {259, 720}}}},
    {{0, 2, 1}, {168, -216}, {-189, 19}, {619, 101}, {{{230, 659}, {204, 610}, {68, 341}}}},
    {{1, 2, 0}, {428, -216}, {-159, 16}, {683, 88}, {{{79, 362}, {334, 871}, {108, 413}}}},
}};

struct RPW08R02A03 : ResourcePathsActivity {
    RPW08R02A03() {
        SetOpening("instruccion", "instruccion",
                   "Elige la alternativa que te parezca mejor para cuidar el mundo que nos rodea.");
        for (size_t i = 0; i < kQuestions.size(); ++i) {
            const EcoQuestion& question = kQuestions[i];
            const std::string n = std::to_string(i + 1);
            optionScores.push_back(question.points);
            questionAudios.push_back(audiosPath + "question" + n);
            questionSprites.push_back("question" + n);
            optionAudiosA.push_back(audiosPath + "optiona" + n);
            optionAudiosB.push_back(audiosPath + "optionb" + n);
            optionAudiosC.push_back(audiosPath + "optionc" + n);
            tickPositions.push_back(question.tick);
            questionColliderPositions.push_back(question.textCentre);
            questionColliderSizes.push_back(question.textSize);
            const auto area = [&](int option, std::vector<Vec2>& centres, std::vector<Vec2>& sizes) {
                centres.push_back({question.options.at(option).x, 0});
                sizes.push_back({question.options.at(option).y, kOptionHeight});
            };
            area(0, optionColliderPositionsA, optionColliderSizesA);
            area(1, optionColliderPositionsB, optionColliderSizesB);
            area(2, optionColliderPositionsC, optionColliderSizesC);
        }
        // The question's clips are played by their paths.
        for (const Strings* paths : {&questionAudios, &optionAudiosA, &optionAudiosB, &optionAudiosC}) {
            for (const std::string& path : *paths) clips[path] = path;
        }
        AddClipsByName({"intro1", "intro2", "intro3", "intro4", "intro5", "intro6", "outro1", "outro2", "outro3"});
        AddClips({{"perfectOption", "2estrellas"}, {"goodOption", "1estrella"}});
    }

    std::vector<std::array<int, 3>> optionScores;
    Strings questionAudios;
    // In the question pictures' collection.
    Strings questionSprites;
    Strings optionAudiosA, optionAudiosB, optionAudiosC;
    std::vector<Vec2> tickPositions;
    std::vector<Vec2> questionColliderPositions, questionColliderSizes;
    std::vector<Vec2> optionColliderPositionsA, optionColliderSizesA;
    std::vector<Vec2> optionColliderPositionsB, optionColliderSizesB;
    std::vector<Vec2> optionColliderPositionsC, optionColliderSizesC;
};

using Subtitles = std::vector<std::shared_ptr<const TextAsset>>;

// The eco quiz. EcoQuib asks eight questions about caring for the world around us, in a new order each run. Each has a
// picture and three options, and the question and every option light up letter by letter as they are read; a tap on a
// text reads it again. The child answers with an option's paw, from two seconds into the question: the best option
// earns 2, the next 1 and the last nothing, when the tick points out the best. There is no second try. From 10 points
// on EcoQuib comes back to close the quiz.
class W08R02A03 : public GameLogic<RPW08R02A03> {
public:
    // By question, in the table's order.
    Subtitles _questionSubtitles, _optionSubtitlesA, _optionSubtitlesB, _optionSubtitlesC;
    PictureRef _animBackgroundSprite, _activityBackgroundSprite;

    void Declare(Schema& schema) override {
        GameLogic::Declare(schema);
        schema.Field("_questionSubtitles", _questionSubtitles);
        schema.Field("_optionSubtitlesA", _optionSubtitlesA);
        schema.Field("_optionSubtitlesB", _optionSubtitlesB);
        schema.Field("_optionSubtitlesC", _optionSubtitlesC);
        schema.Field("_animBackgroundSprite", _animBackgroundSprite);
        schema.Field("_activityBackgroundSprite", _activityBackgroundSprite);
        schema.Message("ButtonKaraoke", &W08R02A03::ButtonKaraoke);
        schema.Message("ButtonWord", &W08R02A03::ButtonWord);
        schema.Message("ButtonCheck", &W08R02A03::ButtonCheck);
    }

private:
    static constexpr Color kDefaultSubtitlingColor = colors::kRed;
    // Letters that a stopped reading still paints take the text's own black.
    static constexpr Color kMaskedSubtitlingColor = colors::kBlack;
    static constexpr Vec2 kParked{1000, 1000};

    // The question on screen.
    int Question() const { return _questionIndexes.at(_progress); }
    Ref<Node> QuestionText() const { return _textObject->Child(0); }

    Routine<> LoadGameObjectsScripts() override {
        _textObject = node->Child("TextFrame");
        _optionObject = node->Child("OptionFrame");
        _spriteObject = node->Child("SpriteFrame");
        _activityBackground = node->Child("ActivityBackground");
        _tick = node->Child("Tick");
        _textCollider = QuestionText()->Get<BoxCollider>();
        _optionButtons = _optionObject->Children();
        _optionColliders.clear();
        for (const Ref<Node>& option : _optionButtons) _optionColliders.push_back(option->Get<BoxCollider>());
        for (const Ref<Node>& frame : {_textObject, _optionObject, _spriteObject, _tick})
            Utils::RenderGameObjectAndChilds(frame, false);
        _activityBackground->Get<Sprite>()->SetPicture(_animBackgroundSprite);
        Place(_tick, kParked);

        _quib = co_await BringMascot("EcoQuib", Vec2{0, -248}, "EcoQuib");
        _questionIndexes = Utils::ShuffleList(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7});
        _optionScores = Table().optionScores;
        co_await GameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _progress = 0;
        _progressLimit = 8;
        EnableInteractions(false);
        EnableOptionButtons(false);
        co_await GameLogic::StartActivity();
        co_await Seconds(0.25f);

        static constexpr std::array kPauses{0.125f, 0.2f, 0.2f, 0.125f, 0.3f, 0.75f};
        for (size_t i = 0; i < kPauses.size(); ++i) co_await Say(_quib, "intro" + std::to_string(i + 1), kPauses[i]);
        co_await InstructAndLeave(_quib, 1);
        _activityBackground->Get<Sprite>()->SetPicture(_activityBackgroundSprite);
        NextTurn();
    }

    void NextTurn() override { StartRoutine(LoadQuestion()); }

    // Shows the question, and reads it and its options; the paws answer from two seconds on.
    Routine<> LoadQuestion() {
        const int q = Question();
        PreloadKaraokeSubtitles();
        EnableOptionButtons(false);
        EnableInteractions(false);
        StartRoutine(EnableOptionsDelayed(2));
        _storedQuestionAudio = Clip(Table().questionAudios.at(q));
        _storedOptionAudios = {Clip(Table().optionAudiosA.at(q)), Clip(Table().optionAudiosB.at(q)),
                               Clip(Table().optionAudiosC.at(q))};
        co_await Seconds(0.1f);

        for (const Ref<Node>& frame : {_optionObject, _textObject, _spriteObject})
            Utils::RenderGameObjectAndChilds(frame, true);
        SetArea(_textCollider, Table().questionColliderPositions.at(q), Table().questionColliderSizes.at(q));
        const std::array<const std::vector<Vec2>*, 3> centres{
            &Table().optionColliderPositionsA, &Table().optionColliderPositionsB, &Table().optionColliderPositionsC};
        const std::array<const std::vector<Vec2>*, 3> sizes{
            &Table().optionColliderSizesA, &Table().optionColliderSizesB, &Table().optionColliderSizesC};
        for (size_t k = 0; k < _optionButtons.size(); ++k) {
            const Vec2 centre = centres.at(k)->at(q), size = sizes.at(k)->at(q);
            SetArea(_optionColliders[k], centre, size);
            // The option's card is its tap area.
            const Ref<Node> card = _optionButtons[k]->Child("Card");
            card->localPosition = Vec3(centre, card->localPosition.z);
            card->Get<Sprite>()->size = size;
        }
        _spriteObject->Child(0)->Get<Sprite>()->SetSprite(Table().questionSprites.at(q));
        _currentQuestionKaraokeSequence = StartRoutine(ReadQuestionAndOptions());
    }

    // A child who cannot read yet hears each option too, as it lights up, after the question.
    Routine<> ReadQuestionAndOptions() {
        co_await PlayTextKaraoke(QuestionText(), _storedQuestionAudio);
        for (const Ref<Node>& option : _optionButtons) co_await PlayOptionKaraoke(option->Child("Text"));
    }

    // Every text shows its words, still uncoloured.
    void PreloadKaraokeSubtitles() {
        const int q = Question();
        const auto attach = [this](Ref<Node> text, const std::shared_ptr<const TextAsset>& subtitle) {
            const Ref<KaraokeStation> station = text->Get<KaraokeStation>();
            station->archivoSubtitulo = subtitle;
            StartRoutine(station->LoadSubtitle());
        };
        attach(QuestionText(), _questionSubtitles.at(q));
        const std::array<const Subtitles*, 3> options{&_optionSubtitlesA, &_optionSubtitlesB, &_optionSubtitlesC};
        for (size_t k = 0; k < _optionButtons.size(); ++k)
            attach(_optionButtons[k]->Child("Text"), options.at(k)->at(q));
    }

    Routine<> EnableOptionsDelayed(float delay) {
        co_await Seconds(delay);
        for (const Ref<Node>& option : _optionButtons) EnablePaw(option, true);
    }

    Routine<> PlayTextKaraoke(Ref<Node> container, AudioClipRef clip) {
        BeginReading();
        _currentQuestionKaraoke = container->Get<KaraokeStation>();
        co_await Read(_currentQuestionKaraoke, std::move(clip));
        co_await While([this] { return _audSour->IsPlaying(); });
        co_await EndReading(_currentQuestionKaraoke);
    }

    Routine<> PlayOptionKaraoke(Ref<Node> container) {
        BeginReading();
        _currentOptionKaraoke = container->Get<KaraokeStation>();
        co_await Read(_currentOptionKaraoke, SelectOptionAudio(container->Parent()));
        co_await While([] { return Utils::LiveAudios(); });
        co_await EndReading(_currentOptionKaraoke);
    }

    // While a text is read, the other texts do not answer; the paws do.
    void BeginReading() {
        _state = AUDIO_VO;
        for (const Ref<Node>& option : _optionButtons) option->Get<Button>()->SetEnabled(false);
        _textCollider->SetEnabled(false);
    }

    Routine<> Read(Ref<KaraokeStation> station, AudioClipRef clip) {
        station->karaokeColor = kDefaultSubtitlingColor;
        co_await station->LoadSubtitle();
        _audSour->clip = std::move(clip);
        co_await station->StartSubtitlingPerCharacter(_audSour);
    }

    // Every text and paw answers again, and so does the mascot's button.
    Routine<> EndReading(Ref<KaraokeStation> station) {
        co_await Seconds(0.5f);
        station->UndoColoring();
        OpenTurn();
        _textCollider->SetEnabled(true);
        EnableOptionButtons(true);
    }

    // The clip of option A, B or C on screen; none for anything else.
    AudioClipRef SelectOptionAudio(Ref<Node> option) const {
        const auto found = std::ranges::find(_optionButtons, option);
        if (found == _optionButtons.end()) return nullptr;
        return _storedOptionAudios.at(found - _optionButtons.begin());
    }

    // A tap on the question's first letter, or beside its letters, reads nothing.
    void ButtonKaraoke(Ref<Node> origin) {
        if (origin->Get<RichText>()->CharacterAt(Input::WorldPosition(), false) < 1) return;
        origin->Get<Collider>()->SetEnabled(false);
        StopForReading();
        _currentQuestionKaraokeSequence = StartRoutine(PlayTextKaraoke(QuestionText(), _storedQuestionAudio));
    }

    void ButtonWord(Ref<Node> origin) {
        origin->Get<Collider>()->SetEnabled(false);
        StopForReading();
        _currentOptionKaraokeSequence = StartRoutine(PlayOptionKaraoke(origin->Child("Text")));
    }

    void StopForReading() {
        CancelInstruction();
        EnableInteractions(false);
        Utils::StopLiveAudios();
    }

    void ButtonCheck(Ref<Node> origin) {
        const auto found = std::ranges::find(_optionButtons, origin);
        if (found == _optionButtons.end()) return;
        EnableOptionButtons(false);
        CloseTurn();
        std::exchange(_currentOptionKaraokeSequence, {}).Stop();
        std::exchange(_currentQuestionKaraokeSequence, {}).Stop();
        for (const Ref<KaraokeStation>& station : {_currentQuestionKaraoke, _currentOptionKaraoke}) {
            if (!station) continue;
            station->karaokeColor = kMaskedSubtitlingColor;
            station->UndoColoring();
        }
        StartRoutine(Judge(_optionScores.at(Question()).at(found - _optionButtons.begin())));
    }

    // Her answer's points, with the star and praise for any; after none the tick shows the best option.
    Routine<> Judge(int points) {
        BeginTurn(points);
        if (points > 0) {
            co_await Right(0.5f);
            co_await Say(points == 2 ? "perfectOption" : "goodOption");
        } else {
            co_await Miss(0.25f);
            Utils::RenderGameObjectAndChilds(_tick, true);
            Place(_tick, Table().tickPositions.at(Question()));
            co_await Seconds(2);
        }
        co_await Seconds(1);
        if (LastTurn()) {
            co_await QuibOutro();
        } else {
            Utils::RenderGameObjectAndChilds(_tick, false);
            Place(_tick, kParked);
        }
        co_await NextOrFinish();
    }

    // From 10 points on EcoQuib comes back and closes the quiz.
    Routine<> QuibOutro() {
        EnableInteractions(false);
        if (Score() < 10) co_return;
        EnableOptionButtons(false);
        _textCollider->SetEnabled(false);
        for (const Ref<Node>& frame : {_textObject, _optionObject, _spriteObject})
            Utils::RenderGameObjectAndChilds(frame, false);
        _activityBackground->Get<Sprite>()->SetPicture(_animBackgroundSprite);
        const Vec3 seated{0, -248, _quib->node->Position().z};
        co_await Tween::MoveTo(_quib->node, seated, {.time = 1, .ease = Ease::InOutQuad});
        _scoreScreen->perfectScore = Clips({"QuibToNextChallenge", "QuibPressFlashingArrow"});
        _scoreScreen->goodScore = Clips({"QuibToNextGame", "QuibPressFlashingArrow"});
        co_await Say(_quib, "outro1", 0.2f);
        co_await Say(_quib, "outro2", 0.2f);
        co_await Say(_quib, "outro3", 1);
    }

    // Options' buttons and tap areas, their paws, and the question's button.
    void EnableOptionButtons(bool enable) {
        for (size_t k = 0; k < _optionButtons.size(); ++k) {
            _optionButtons[k]->Get<Button>()->SetEnabled(enable);
            _optionColliders[k]->SetEnabled(enable);
            EnablePaw(_optionButtons[k], enable);
        }
        QuestionText()->Get<Button>()->SetEnabled(enable);
    }

    static void EnablePaw(Ref<Node> option, bool enable) {
        const Ref<Node> paw = option->Child("PawButton");
        paw->Get<Button>()->SetEnabled(enable);
        paw->Get<Collider>()->SetEnabled(enable);
    }

    static void SetArea(Ref<BoxCollider> area, Vec2 centre, Vec2 size) {
        area->center = Vec3(centre, 0);
        area->size = Vec3(size, 0);
    }

    static void Place(Ref<Node> thing, Vec2 at) { thing->SetPosition(Vec3(at, thing->Position().z)); }

    std::vector<int> _questionIndexes;
    std::vector<std::array<int, 3>> _optionScores;
    AudioClipRef _storedQuestionAudio;
    std::array<AudioClipRef, 3> _storedOptionAudios;
    Ref<KaraokeStation> _currentQuestionKaraoke, _currentOptionKaraoke;
    RoutineHandle _currentQuestionKaraokeSequence, _currentOptionKaraokeSequence;
    std::vector<Ref<Node>> _optionButtons;
    std::vector<Ref<BoxCollider>> _optionColliders;
    Ref<BoxCollider> _textCollider;
    Ref<Node> _textObject, _optionObject, _spriteObject, _activityBackground, _tick;
    Ref<QuimborHeadFront> _quib;
};

QUIMBOR_COMPONENT(W08R02A03);
QUIMBOR_SLOT(W08R02A03, RPW08R02A03);

}  // namespace
}  // namespace quimbor
