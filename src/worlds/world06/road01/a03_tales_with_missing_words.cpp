#include <array>

#include "activity_frame/base_game_logic.h"
#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "karaoke/karaoke_station.h"
#include "karaoke/simple_karaoke.h"
#include "support/unicode.h"
#include "templates/stories/tale_gaps.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

// Two tales of the pottery village, four sentences each, and five word cards to each tale: four that fill its gaps
// and one that fills none.
struct RPW06R01A03 : ResourcePathsActivity {
    struct Sentence {
        std::string game, final, word;
        Vec2 drop, colliderOffset;
    };

    RPW06R01A03() {
        SetOpening("instruccion", "instruccion", "Arrastra las palabras que faltan al espacio que corresponde.");
        for (const std::string& word :
             {"artesano", "artesanos", "canteras", "greda", "horno", "jarrones", "manos", "pomaire", "torno"}) {
            AddClips({{word, word}});
            if (word != "artesano") AddClips({{word + "Solution", word + "solution"}});
        }
        AddClipsByName({"tale1_full", "tale1_full1", "tale1_full2", "tale2_full", "tale2_full1", "tale2_full2",
                        "tale2_section4_1", "tale2_section4_2"});
        for (const int tale : {1, 2}) {
            for (int s = 1; s <= 4; ++s) AddClipsByName({SectionClip(tale, s - 1)});
        }
    }

    const std::vector<Sentence>& Sentences(int tale) const { return tale == 1 ? tale1 : tale2; }
    const Strings& CorrectWords(int tale) const { return tale == 1 ? tale1CorrectWords : tale2CorrectWords; }
    static std::string SectionClip(int tale, int sentence) {
        return fmt::format("tale{}_section{}", tale, sentence + 1);
    }
    std::string SectionSubtitle(int tale, int sentence) const { return subtitlesPath + SectionClip(tale, sentence); }
    std::string TaleSubtitle(int tale) const { return subtitlesPath + fmt::format("tale{}_full", tale); }

    std::string subtitlesPath = "Subtitulos/World06/Road01/Activity03/";
    // The fifth word of each tale is the card that fills none of its gaps.
    Strings tale1CorrectWords{"Pomaire", "artesanos", "greda", "canteras", "horno"};
    Strings tale2CorrectWords{"torno", "manos", "jarrones", "horno", "artesanos"};
    std::vector<Sentence> tale1{
        {"En un pueblito llamado <sprite name=drop> ,",
         "En un pueblito llamado <sprite name=pomaire>,",
         "Pomaire",
         {236, -10},
         {-170, 0}},
        {"viven unos <sprite name=drop> ,", "viven unos <sprite name=artesanos>,", "artesanos", {66, -11}, {-260, 0}},
        {"que trabajan con <sprite name=drop> ,",
         "que trabajan con <sprite name=greda>,",
         "greda",
         {175, -8},
         {-215, 0}},
        {"una tierra roja que sacan de las <sprite name=drop> .",
         "una tierra roja que sacan de las <sprite name=canteras>.",
         "canteras",
         {410, -10},
         {-110, 0}},
    };
    std::vector<Sentence> tale2{
        {"El alfarero pone la greda en el <sprite name=drop> ,",
         "El alfarero pone la greda en el <sprite name=torno>,",
         "torno",
         {333, -10},
         {-120, 0}},
        {"lo hace girar y le da forma con sus <sprite name=drop> .",
         "lo hace girar y le da forma con sus <sprite name=manos>.",
         "manos",
         {417, -11},
         {-90, 0}},
        {"Con la greda hace <sprite name=drop> .",
         "Con la greda hace <sprite name=jarrones>.",
         "jarrones",
         {195, -8},
         {-210, 0}},
        {"Y los mete al <sprite name=drop> para que se cuezan.",
         "Y los mete al <sprite name=horno> para que se cuezan.",
         "horno",
         {138, -10},
         {-100, 0}},
    };
};

// A card let go this near its home was only tapped.
constexpr float kTapRange = 30;
constexpr Vec3 kAway{1000, 1000, 0};
constexpr int kTales = 2;
constexpr int kSentences = 4;
// A sentence's tap box is as high as a finger needs, and no higher than its row.
constexpr float kLineTouchHeight = 80;

std::string KeyOf(const std::string& word) {
    return ToLower(Utils::NormalizeString(word));
}

// Two short tales of the pottery village are built up a sentence at a time. Each sentence is read with its gap, and
// the child drags the card of the missing word into it; a card that she only taps says its word, and a tap on the
// sentence reads it again. A gap gives 2 at the first try and 1 after one wrong card; after a second the right card
// blinks, its sentence is read whole, and the gap gives nothing. Each tale is then read whole.
class W06R01A03 : public GameLogic<RPW06R01A03> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Message("OnTextPressedSubtitledKaraoke", &W06R01A03::OnTextPressedSubtitledKaraoke);
    }

private:
    Routine<> LoadGameObjectsScripts() override {
        // One play in five starts with the second tale.
        _taleOrder = Random::Range(0, 10) >= 8 ? std::vector{2, 1} : std::vector{1, 2};
        _dragDrop = node->Get<IDragDrop2dTK>();
        AcceptDrops(*this, _dragDrop, &W06R01A03::OnDropDraggable, &W06R01A03::OnDragStart);
        for (const Ref<Node>& card : node->Child("TaleBody/Drags")->Children()) {
            _drags.push_back(card);
            card->tag = kDraggableTag;
            Utils::RenderGameObjectAndChilds(card, false);
        }
        for (const Ref<Node>& row : node->Child("TaleBody/Drops")->Children()) {
            _dropZones.push_back(row->Child(1));
            Utils::RenderGameObjectAndChilds(row, false);
        }
        _taleContainer = node->Child("TaleBody/FullTale");
        _taleContainer->SetActive(false);
        // The village shows while Quimbor speaks; the page comes with the first tale.
        _page = node->Child("Pagina")->Get<Renderer>();
        _page->visible = false;
        _dragHighlight = node->Child("Highlight");
        _dragHighlight->Get<Renderer>()->visible = false;
        _dragHighlight->SetPosition(kAway);

        _quib = Instantiate(kMascotPrefab, node)->Get<QuimborHeadFront>();
        _quib->node->name = "Quibesano";
        _quib->node->SetPosition({0, -240, -3});
        _quib->LoadBody("Stripes");
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _progressLimit = kTales;
        EnableInteractions(false);
        co_await IBaseGameLogic::StartActivity();
        _state = INTRO;
        _menuBar->EnableQuibButton(false);
        co_await InstructAndLeave(_quib);
        co_await Seconds(1);
        NextTale();
    }

    void EnableInteractions(bool enable) override {
        _dragDrop->enable = enable;
        IBaseGameLogic::EnableInteractions(enable);
    }

    int Tale() const { return _taleOrder.at(_progress); }
    const RPW06R01A03::Sentence& Current() const { return Table().Sentences(Tale()).at(_subProgress); }
    Ref<Node> SentenceText(int sentence) const { return _dropZones.at(sentence)->Parent()->Child(0); }

    // The tale's five words over the cards, none of them where the table lists it.
    void NextTale() {
        _page->visible = true;
        _subProgress = 0;
        _taleContainer->localPosition.x = Tale() == 1 ? 0 : 150;
        Strings words = Table().CorrectWords(Tale());
        Utils::ShuffleArray(words);
        for (size_t i = 0; i < _drags.size(); ++i) {
            const Ref<Node> card = _drags.at(i);
            card->Child(0)->Get<ISimpleKaraokeTMP>()->SetText(words.at(i));
            card->Child(0)->Get<RichText>()->text = words.at(i);
            card->tag = kDraggableTag;
            DragPiece::Of(card)->SnapHome();
            Utils::RenderGameObjectAndChilds(card, true);
        }
        StartRoutine(NextSentence());
    }

    // The sentence's row appears with its gap, and is read; then she may answer.
    Routine<> NextSentence() {
        BeginTurn(2, 1);
        const int s = _subProgress;
        const Ref<Node> zone = _dropZones.at(s);
        const Ref<Node> text = SentenceText(s);
        _currentWord = KeyOf(Current().word);
        const Ref<KaraokeStation> station = text->Get<KaraokeStation>();
        _currentSubtitleKaraoke = station;
        station->archivoSubtitulo = nullptr;
        _subtitle = Table().SectionSubtitle(Tale(), s);
        _storedSectionClip = RPW06R01A03::SectionClip(Tale(), s);
        text->Get<RichText>()->text = Current().game;
        zone->localPosition = {Current().drop, zone->localPosition.z};
        zone->tag = kDropZoneTag;
        zone->Get<Collider>()->SetEnabled(true);
        Utils::RenderGameObjectAndChilds(zone->Parent(), true);
        co_await PlayCurrentSubtitledKaraoke(text, _storedSectionClip, _subtitle);
    }

    // Reads a sentence or the tale, its letters lighting up as they are said. A sentence leaves her to answer.
    Routine<> PlayCurrentSubtitledKaraoke(Ref<Node> text, std::string clip, std::string subtitle) {
        _state = AUDIO_VO;
        EnableInteractions(false);
        const Ref<KaraokeStation> station = text->Get<KaraokeStation>();
        _currentSubtitleKaraoke = station;
        co_await station->LoadSubtitle(subtitle);
        if (text != _taleContainer) FitTapBox(text);
        station->UndoColoring();
        _audSour->clip = Clip(clip);
        co_await station->StartSubtitlingPerCharacter(_audSour, 0.5f, 0.8f);
        co_await Seconds(0.5f);
        station->UndoColoring();
        if (text != _taleContainer) OpenTurn();
    }

    // The gap stays where it belongs; the text moves so that its blank lies in it, and is touched all across.
    void FitTapBox(Ref<Node> text) {
        text->localPosition = {0, 0, text->localPosition.z};
        PutBlankOn(text, Vec2(_dropZones.at(_subProgress)->Position()));
        const Rect letters = text->Get<RichText>()->LocalRect();
        const Ref<BoxCollider> touch = text->Get<BoxCollider>();
        touch->size = Vec3(letters.Size().x, kLineTouchHeight, 10);
        touch->center = Vec3(letters.Center(), 0);
        touch->SetEnabled(true);
        text->Get<Button>()->SetEnabled(true);
    }

    void OnDragStart(Ref<Node>) { StopCurrentSubtitledKaraoke(); }

    // Silences the sentence being read and takes its colouring off.
    void StopCurrentSubtitledKaraoke() {
        if (_audSour->IsPlaying()) _audSour->Stop();
        if (_currentSubtitleKaraoke) _currentSubtitleKaraoke->UndoColoring();
    }

    void OnDropDraggable(Ref<Node> card, const DropList& hits) {
        const std::string word = card->Child(0)->Get<ISimpleKaraokeTMP>()->Text();
        if (glm::distance(Vec2(card->Position()), Vec2(DragPiece::Of(card)->home)) <= kTapRange) {
            ReturnDragToInitPosition(card);
            StartRoutine(PlayCurrentKaraoke(card, KeyOf(word)));
        } else if (FirstZone(hits)) {
            CloseTurn();
            StartRoutine(KeyOf(word) == _currentWord ? Correct(card) : Wrong(card));
        } else {
            ReturnDragToInitPosition(card);
        }
    }

    void ReturnDragToInitPosition(Ref<Node> card) { DragPiece::Of(card)->GlideHome(0.75f, Ease::InOutQuad); }

    // A tapped card says its word, lighting up as it is said.
    Routine<> PlayCurrentKaraoke(Ref<Node> card, std::string key) {
        CloseTurn();
        const Ref<ISimpleKaraokeTMP> karaoke = card->Child(0)->Get<ISimpleKaraokeTMP>();
        co_await karaoke->Follow(_audSour, Clip(key));
        co_await Seconds(0.5f);
        karaoke->UndoColoring();
        co_await Seconds(0.25f);
        OpenTurn();
    }

    void Fill(Ref<Node> card) {
        const Ref<Node> zone = _dropZones.at(_subProgress);
        card->tag = "Untagged";
        zone->tag = "Untagged";
        zone->Get<Collider>()->SetEnabled(false);
        SentenceText(_subProgress)->Get<Button>()->SetEnabled(false);
        SentenceText(_subProgress)->Get<RichText>()->text = Current().final;
        Utils::RenderGameObjectAndChilds(card, false);
        DragPiece::Of(card)->SnapHome();
    }

    Routine<> Correct(Ref<Node> card) {
        Fill(card);
        co_await Right();
        co_await Praise(1);
        co_await NextGap();
    }

    Routine<> Wrong(Ref<Node> card) {
        ReturnDragToInitPosition(card);
        if (co_await Miss(0.25f)) {
            co_await Say("QuibTryAgain");
            co_return OpenTurn();
        }
        const Ref<Node> right = *std::ranges::find_if(_drags, [this](Ref<Node> candidate) {
            return KeyOf(candidate->Child(0)->Get<ISimpleKaraokeTMP>()->Text()) == _currentWord;
        });
        _dragHighlight->SetPosition({right->Position().x, right->Position().y, _dragHighlight->Position().z});
        co_await Seconds(0.75f);
        StartRoutine(LoopHighLight());
        co_await Say(_currentWord + "Solution", 0.25f);
        Fill(right);
        _dragHighlight->SetPosition(kAway);
        co_await Seconds(0.75f);
        co_await NextGap();
    }

    Routine<> LoopHighLight() {
        const Ref<Renderer> marker = _dragHighlight->Get<Renderer>();
        for (int blink = 0; blink < 9; ++blink) {
            marker->visible = true;
            co_await Seconds(0.2f);
            marker->visible = false;
            co_await Seconds(0.2f);
        }
    }

    Routine<> NextGap() {
        if (++_subProgress < kSentences) co_return co_await NextSentence();
        co_await ReadTale();
    }

    // The tale, read whole, once its four gaps are filled.
    Routine<> ReadTale() {
        for (const Ref<Node>& card : _drags) {
            Utils::RenderGameObjectAndChilds(card, false);
            DragPiece::Of(card)->SnapHome();
        }
        for (const Ref<Node>& zone : _dropZones) {
            Utils::RenderGameObjectAndChilds(zone->Parent(), false);
            zone->Get<Collider>()->SetEnabled(false);
        }
        _taleContainer->SetActive(true);
        co_await PlayCurrentSubtitledKaraoke(_taleContainer, fmt::format("tale{}_full", Tale()),
                                             Table().TaleSubtitle(Tale()));
        co_await Seconds(1);
        _taleContainer->SetActive(false);
        co_await Seconds(0.25f);
        if (++_progress < _progressLimit) co_return NextTale();
        Finish();
    }

    // A tap on the sentence reads it again.
    void OnTextPressedSubtitledKaraoke(Ref<Node> text) {
        if (_state != GAME) return;
        CancelInstruction();
        StartRoutine(PlayCurrentSubtitledKaraoke(text, _storedSectionClip, _subtitle));
    }

    Ref<IDragDrop2dTK> _dragDrop;
    Ref<QuimborHeadFront> _quib;
    // The word cards, and the gap of each sentence row.
    std::vector<Ref<Node>> _drags, _dropZones;
    std::vector<int> _taleOrder;
    Ref<Node> _dragHighlight, _taleContainer;
    Ref<Renderer> _page;
    Ref<KaraokeStation> _currentSubtitleKaraoke;
    std::string _storedSectionClip, _subtitle, _currentWord;
    // The sentence of the tale being filled.
    int _subProgress = 0;
};

QUIMBOR_COMPONENT(W06R01A03);
QUIMBOR_SLOT(W06R01A03, RPW06R01A03);

}  // namespace
}  // namespace quimbor
