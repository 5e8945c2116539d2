/*
 * Runs each turn in two phases over the same buttons: first which animal is hidden, then what
 * covers it. The phase decides which sprite name counts as right, whether the glass can be dragged
 * and which sequence follows a press. A right animal leads to NextCover inside the same turn, and
 * only the second phase moves on to another animal. The animals are shuffled once in the table and
 * picked by the progress counter, while the frame switches between a veiled and a found view.
 */
#include "activity_frame/base_game_logic.h"
#include "engine/input/button.h"
#include "engine/text/rich_text.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {
namespace {

struct HiddenAnimal {
    // The key is the stem of the sprite names and also the clip key: "bat" gives "bat_mono",
    // "bat_color", "bat_picture" and "btn_bat". The name is what the child reads, and the cover
    // has to be one of the four in _covers, or no button would be right.
    std::string key, name, cover;
    // The clip that says what covers it.
    std::string audio;
    // The sky and the ground behind it, once it is found.
    unsigned topColor, bottomColor;
    // Animals that leave this out get their name on the left; the bat and the snake ask for the
    // right.
    Align nameSide = Align::Left;
};

struct RPW02R03A01 : ResourcePathsActivity {
    RPW02R03A01() {
        SetOpening("ins_lupa_pincha_alternativa_correcta", "ins_lupa_pincha_alternativa_correcta",
                   "Mueve la lupa y presiona la alternativa correcta.");
        backgroundColor = Color::Hex(0xBCDEB6);
        // These keys are the cover values of the animals and also the endings of the button
        // sprites, such as "btn_fur".
        AddClips({{"feathers", "plumas"}, {"fur", "pelo"}, {"scales", "escamas"}, {"skin", "piel"}});
        AddClips({{"instructionPHASE01", "de_que_esta_cubierto"}, {"lookAgain", "mira_su_cubierta_vuelve_intentarlo"}});
        AddClipsByName(congrats);
        for (const HiddenAnimal& animal : animals) AddClips({{animal.key, animal.audio}});
    }

    // Lists four pictures for each animal, 52 for the thirteen. A new animal needs files with all
    // four names.
    Strings OccasionalAssets() const override {
        Strings keys;
        for (const HiddenAnimal& animal : animals) {
            for (const char* view : {"_mono", "_color", "_picture"})
                keys.push_back(spritesPath + animal.key + view + ".png");
            keys.push_back(spritesPath + "btn_" + animal.key + ".png");
        }
        return keys;
    }

    std::string textPhase01 = "¿De qué está cubierto su cuerpo?";
    Strings congrats = {"eres_un_experto", "excelente", "felicitaciones", "genial",
                        "grandioso",       "muy_bien",  "te_felicito",    "te_pasaste"};
    std::vector<HiddenAnimal> animals = {
        {"bat", "Murciélago", "fur", "el_murcielago_cubierto_pelos", 0xCEECFB, 0x45637B, Align::Right},
        {"bear", "Oso", "fur", "el_oso_cubierto_pelos", 0xFFCC33, 0x884D11},
        {"cat", "Gato", "fur", "el_gato_cubierto_pelos", 0xFFEEEE, 0xFF9999},
        {"cow", "Vaca", "fur", "la_vaca_cubierta_pelos", 0xCCF0FF, 0x99CC33},
        {"dolphin", "Delfín", "skin", "el_delfin_cubierto_piel_gruesa", 0xCEECFB, 0x00ADEE},
        {"donkey", "Burro", "fur", "el_burro_cubierto_pelos", 0xFFFF99, 0xFF9900},
        {"duck", "Pato", "feathers", "el_pato_cubierto_plumas", 0xCEECFB, 0x00AD8A},
        {"elephant", "Elefante", "skin", "el_elefante_cubierto_piel_gruesa", 0xCEECFB, 0x009900},
        {"fish", "Pez", "scales", "el_pez_cubierto_escamas", 0xC4EEFF, 0x0066CC},
        {"giraffe", "Jirafa", "fur", "la_jirafa_cubierta_pelos", 0xFFCC66, 0x996633},
        {"hen", "Pollo", "feathers", "el_pollo_cubierto_plumas", 0xFFFFCC, 0xFF9933},
        {"snake", "Serpiente", "scales", "la_serpiente_cubierta_escamas", 0xC1D82F, 0x733000, Align::Right},
        {"tiger", "Tigre", "fur", "el_tigre_cubierto_pelos", 0xFFFF99, 0xDB8402},
    };
};

// Eight times the child searches the leaves with a magnifying glass, says which animal hides there, and then what
// covers its body. Only the covering scores: a first miss shows it close up, a second gives the answer.
class W02R03A01 : public GameLogic<RPW02R03A01> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Field("magGlass", _magGlass);
        schema.Field("mono", _animalSpriteMono);
        schema.Field("color", _animalSpriteColor);
        schema.Field("picture", _animalPicture);
        schema.Field("animalName", _animalNameTMP);
        schema.Message("OnButtonPressed", &W02R03A01::OnButtonPressed);
    }

    // The frame's pictures are dressed for each animal, so there is nothing to set beforehand.
    void SetArt() {}

private:
    enum Phase { kGuessAnimal, kGuessCover };
    static constexpr float kNameOffset = 105;

    Routine<> StartActivity() override {
        _state = INTRO;
        _progressLimit = 8;
        EnableInteractions(false);
        // Taking hold of the glass cuts the instruction short.
        node->Get<IDragDrop2dTK>()->OnDragStartCallback = [this](Ref<Node>) { StopInstructionCoroutinesKaraokes(); };
        // Animals() refers into the table, so the new order lasts the whole game. Eight of the
        // thirteen are played, with no repeats.
        Animals() = Utils::ShuffleList(Animals());
        co_await IBaseGameLogic::StartActivity();

        co_await GiveInstruction();
        NextAnimal();
    }

    void NextTurn() override { NextAnimal(); }

    // Only the covering scores.
    void NextAnimal() {
        BeginTurn();
        _phase = kGuessAnimal;
        // Set anew each turn, because NextCover left the question about the covering in its place.
        SetAudioTextInstruction(Table().textQuibGameObjective, Clip("QuibGameObjective"));
        DressFrame(Animal());
        ToggleAnimalSpriteColor(true);
        DealAnimals();
        OpenTurn();
    }

    void DealAnimals() {
        Strings keys;
        for (const HiddenAnimal& other : Animals()) {
            if (other.key != Animal().key) keys.push_back(other.key);
        }
        Random::Shuffle(keys);
        // The right animal overwrites one of the shuffled others, at a place drawn from the number
        // of buttons, since keys beyond that are never shown. With four buttons and a draw of 2,
        // the third button gets the animal and the key that was there is simply not offered. The
        // others exclude the animal beforehand, so it can't appear twice.
        keys.at(Random::Range(0, static_cast<int>(Buttons().size()))) = Animal().key;
        for (int place = 0; const Ref<Node>& button : Buttons()) Face(button)->SetSprite("btn_" + keys.at(place++));
    }

    Routine<> OnButtonPressed(Ref<Node> button) {
        CloseTurn();
        const bool right = IsRight(button);
        // Leaving GAME matters beyond the record: EnableInteractions refuses to enable anything in
        // another state.
        _state = right ? CORRECT : ERROR;
        Highlight(button, right);
        if (_phase == kGuessAnimal) {
            co_await (right ? CorrectSequencePhase00() : ErrorSequencePhase00());
        } else {
            co_await (right ? CorrectSequencePhase01() : ErrorSequencePhase01());
        }
    }

    Routine<> CorrectSequencePhase00() {
        ToggleAnimalSpriteColor(false);
        co_await Seconds(PlaySFXGood() + 0.5f);
        co_await Seconds(PlayQuibCongrats() + 0.5f);
        // The highlight belongs to the button and not to its picture, so it would otherwise stay
        // on when the covers are dealt.
        HideButtonsHighlights();
        co_await NextCover();
    }

    // She may look for the animal as long as she needs.
    Routine<> ErrorSequencePhase00() {
        // The result is ignored, so no number of misses gives the animal away; the turn just opens
        // again with the same buttons.
        co_await Miss(0, 0);
        co_await Say("QuibTryAgain");
        OpenTurn();
    }

    Routine<> NextCover() {
        // Changed before the turn reopens, because IsRight and EnableInteractions both go by it:
        // from here the buttons are judged by covering and the glass stays still.
        _phase = kGuessCover;
        // The animals are wiped off at once, and each covering then appears only as it is named,
        // lit up for as long as its clip is said.
        for (const Ref<Node>& button : Buttons()) Face(button)->SetSprite("small_square");
        _covers = Utils::ShuffleList(_covers);
        SetAudioTextInstruction(Table().textPhase01, Clip("instructionPHASE01"));
        co_await Say("instructionPHASE01", 0.5f);
        for (int place = 0; const std::string& cover : _covers) {
            const Ref<Node> button = Buttons().at(place++);
            Face(button)->SetSprite("btn_" + cover);
            Highlight(button, true);
            co_await Say(cover, 0.2f);
            Highlight(button, false);
        }
        // The buttons open after the last covering has been named, so the child can't answer
        // before hearing them all.
        OpenTurn();
    }

    Routine<> CorrectSequencePhase01() {
        co_await Right(0.5f);
        co_await Say(Random::Pick(Table().congrats));
        co_await TellCover();
        co_await NextOrFinish();
    }

    // A first miss shows the animal close up.
    Routine<> ErrorSequencePhase01() {
        const bool again = co_await Miss();
        // Shown after either miss. On the first it is hidden again before the retry; on the second
        // it stays until TellCover puts it away.
        ToggleAnimalSpritePicture(true);
        if (again) {
            co_await Say("lookAgain");
            ToggleAnimalSpritePicture(false);
            co_return OpenTurn();
        }
        co_await ShowAnswer();
        co_await NextOrFinish();
    }

    Routine<> ShowAnswer() override {
        // Goes over all the buttons, so the right one is lit and any other light is put out. The
        // phase is still kGuessCover, which makes IsRight look for the covering.
        for (const Ref<Node>& button : Buttons()) Highlight(button, IsRight(button));
        co_await TellCover();
    }

    // Shared by the right answer and the given one. After a right answer the close-up is already
    // hidden, and hiding it again changes nothing.
    Routine<> TellCover() {
        co_await Say(Animal().key, 3);
        ToggleAnimalSpritePicture(false);
        HideButtonsHighlights();
    }

    void EnableInteractions(bool enable) override {
        enable = enable && _state == GAME;
        // Stricter than the buttons: in the cover phase a call to enable turns the buttons on but
        // leaves the glass off.
        node->Get<IDragDrop2dTK>()->enable = enable && _phase == kGuessAnimal;
        for (const Ref<Node>& button : Buttons()) button->Get<Button>()->SetEnabled(enable);
        IBaseGameLogic::EnableInteractions(enable);
    }

    void DressFrame(const HiddenAnimal& animal) {
        _animalSpriteMono->SetSprite(animal.key + "_mono");
        _animalSpriteColor->SetSprite(animal.key + "_color");
        _animalPicture->SetSprite(animal.key + "_picture");
        _animalNameTMP->text = animal.name;
        SetBackgroundColors(animal);
    }

    // Between the veiled picture to guess and the animal found, with its name beside it.
    void ToggleAnimalSpriteColor(bool guessing) {
        const Align side = Animal().nameSide;
        _animalNameTMP->align = side;
        // The name sits 105 units to the left or right of the centre of its parent, with its
        // alignment set to the same side.
        _animalNameTMP->node->localPosition.x = side == Align::Left ? -kNameOffset : kNameOffset;
        ToggleAnimalGuessCover(guessing);
    }

    void SetBackgroundColors(const HiddenAnimal& animal) {
        node->Child("Frame/Found/BackgroundTopHalf")->Get<Sprite>()->color = Color::Hex(animal.topColor);
        node->Child("Frame/Found/BackgroundBottomHalf")->Get<Sprite>()->color = Color::Hex(animal.bottomColor);
    }

    void ToggleAnimalGuessCover(bool veiled) {
        node->Child("Frame/Veil")->SetActive(veiled);
        node->Child("Frame/Found")->SetActive(!veiled);
        // The glass comes and goes with the veil, and is put back at the frame each time, so a new
        // search doesn't begin where the last one stopped.
        _magGlass->SetActive(veiled);
        _magGlass->SetXY(node->Child("Frame")->Position());
    }

    // The close-up and the coloured animal take turns: exactly one of the two is visible after
    // each call.
    void ToggleAnimalSpritePicture(bool show) {
        _animalPicture->visible = show;
        _animalSpriteColor->visible = !show;
    }

    void HideButtonsHighlights() {
        for (const Ref<Node>& button : Buttons()) Highlight(button, false);
    }

    // Compares the button's sprite name with what the phase asks for. For the bat that is
    // "btn_bat" first and "btn_fur" afterwards, so the pictures must be dealt before a press is
    // judged.
    bool IsRight(Ref<Node> button) const {
        return Face(button)->Name() == "btn_" + (_phase == kGuessAnimal ? Animal().key : Animal().cover);
    }

    static void Highlight(Ref<Node> button, bool on) { button->Child("Highlight")->Get<Sprite>()->visible = on; }
    static Ref<Sprite> Face(Ref<Node> button) { return button->Child("Sprite")->Get<Sprite>(); }
    std::vector<Ref<Node>> Buttons() const { return node->Child("Buttons")->Children(); }
    std::vector<HiddenAnimal>& Animals() const { return Table().animals; }
    // A reference into the table, good for the whole turn because the list is shuffled only at the
    // start, before the first animal.
    const HiddenAnimal& Animal() const { return Animals().at(_progress); }

    // Shuffled again for each animal, so the child can't learn a covering by its place. There must
    // be at least as many buttons as entries here.
    Strings _covers = {"feathers", "fur", "scales", "skin"};
    Ref<Node> _magGlass;
    Ref<Sprite> _animalSpriteMono, _animalSpriteColor, _animalPicture;
    Ref<RichText> _animalNameTMP;
};

QUIMBOR_COMPONENT(W02R03A01);
QUIMBOR_SLOT(W02R03A01, RPW02R03A01);

}  // namespace
}  // namespace quimbor
