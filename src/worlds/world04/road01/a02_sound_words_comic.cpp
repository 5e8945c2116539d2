/*
 * Runs a comic activity as a chain of coroutines that share one panel index, _progress.
 * LoadComicFrame brings in the panel at that index and fills its words, PlayKaraokeOracion reads
 * the sentence and opens play, and a drop on a zone leads to Correcto or Error. Once a panel is
 * done, either of them steps _progress and hands over to Siguiente, which loads the next panel or
 * starts the outro. The sliding itself happens in Update, which talks with the coroutines through
 * the two canFrameTranslate flags. _comicScreens, _seleccionarJuego and Table().panels are
 * parallel lists, so their orders must agree.
 */
#include "activity_frame/base_game_logic.h"
#include "core/components/game_object_table.h"
#include "core/utils/collections.h"
#include "core/utils/objects.h"
#include "engine/audio/audio_source.h"
#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "karaoke/simple_karaoke.h"
#include "login/admin_sesion_kvt.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {
namespace {

struct ResourcePathsW04R01A02 : ResourcePathsActivity {
    struct Panel {
        // The words in the order shown, the right one first; the sprite that answers the panel.
        Strings words;
        // When set, Start shuffles its own copy of the words. The table keeps its order, because
        // PlayKaraokeOracion takes words.front() as the right answer.
        bool shuffled = false;
        std::string answer;
    };

    ResourcePathsW04R01A02() {
        SetOpening("introduccion", "instruccion", "Arrastra el sonido a cada personaje.");
        backgroundColor = Color{1.0409836f, 0.92156863f, 0.76862746f, 1};
        // A right word says the same clip as its panel's answer, so one file may be played under two keys.
        for (const auto& [file, keys] : clipFiles) {
            // The file "Correcta_bla" ends up under both "Correcta_1" and "alternativa_bla", each
            // pointing to the same path. The loop can rely on clipFiles, since member initializers
            // run before the constructor's body.
            for (const std::string& key : keys) clips[key] = audiosPath + file;
        }
    }

    std::string comicObject = prefabPath + "ComicObject";

    // Each entry is a file stem and the keys it is played under. Several keys are built in code
    // from the panel number, such as "comic_" or "Correcta_" plus _progress + 1, and the words'
    // keys double as their sprite names. Renaming a key here therefore means changing the panels
    // below or the code that builds it.
    std::vector<std::pair<std::string, Strings>> clipFiles{
        {"onomatoExplain", {"onomatoExplain"}},
        {"introQuib1", {"quibIntro1"}},
        {"introQuib2", {"quibIntro2"}},
        {"Comic_1", {"comic_1"}},
        {"Comic_2", {"comic_2"}},
        {"Comic_3", {"comic_3"}},
        {"Comic_4", {"comic_4"}},
        {"Comic_5", {"comic_5"}},
        {"Comic_6", {"comic_6"}},
        {"Comic_7", {"comic_7"}},
        {"Comic_8", {"comic_8"}},
        {"Correcta_bla", {"Correcta_1", "alternativa_bla"}},
        {"Correcta_bla2", {"Correcta_1b"}},
        {"Correcta_ay", {"Correcta_2", "alternativa_ay"}},
        {"Correcta_notas", {"Correcta_3", "alternativa_notas"}},
        {"Correcta_pregunta", {"Correcta_4", "alternativa_pregunta"}},
        {"Correcta_ampolleta", {"Correcta_5", "alternativa_ampolleta"}},
        {"Correcta_clik", {"Correcta_6", "alternativa_clik"}},
        {"Correcta_snif", {"Correcta_7"}},
        {"Correcta_auch", {"Correcta_8", "alternativa_auch"}},
        {"snif", {"alternativa_snif"}},
        {"ding-dong", {"alternativa_dingdong"}},
        {"toc-toc", {"alternativa_toctoc"}},
        {"splash", {"alternativa_splash"}},
        {"pum", {"alternativa_pum"}},
        {"paff", {"alternativa_paf"}},
        {"bang", {"alternativa_bang"}},
        {"jajaja", {"alternativa_ja"}},
        {"crack", {"alternativa_crack"}},
        {"grr", {"alternativa_gr"}},
        {"oink", {"oink"}},
        {"tictoc", {"tictoc"}},
        {"crac", {"crac"}},
        {"pop", {"pop"}},
        {"splashSound", {"splashSound"}},
        {"twinkle", {"twinkle"}},
    };

    // By panel, from the first; the ninth only has sounds to hear.
    std::vector<Panel> panels{
        {{"alternativa_bla", "alternativa_dingdong", "alternativa_snif"}, true, "correcta_bla"},
        {{"alternativa_ay", "alternativa_toctoc", "alternativa_splash"}, false, "correcta_ay"},
        {{"alternativa_notas", "alternativa_snif", "alternativa_paf"}, true, "correcta_notas"},
        {{"alternativa_pregunta", "alternativa_ay", "alternativa_pum"}, true, "correcta_pregunta"},
        {{"alternativa_ampolleta", "alternativa_bang", "alternativa_ja"}, true, "correcta_ampolleta"},
        {{"alternativa_clik", "alternativa_bang", "alternativa_crack"}, false, "correcta_clik"},
        {{"alternativa_snif", "alternativa_gr", "alternativa_ja"}, true, "correcta_snif"},
        {{"alternativa_auch", "alternativa_crack", "alternativa_splash"}, true, "correcta_auch"},
        {{"oink", "pop", "crac", "tictoc", "splashSound"}, false, ""},
    };
};

// A comic of nine panels, shown one at a time. In each of the first eight the sentence is read with karaoke and the
// child drags the right one of three sound words onto the picture; a word pressed and let go where it lies says its
// sound. A first wrong drop plays the right sound and reads the sentence again, a second shows the answer. Then
// Quimbor explains what these words are, a light bulb blinks until it is tapped, and a last panel has five sounds to
// hear; the Next button ends the activity.
class W04R01A02 : public GameLogic<ResourcePathsW04R01A02> {
    using Panel = ResourcePathsW04R01A02::Panel;

    static constexpr Vec3 kMascotPlace{0, -248, -3};
    static constexpr float kMascotAway = -1000;
    // Serves both as the zero-based index of the ninth panel and as the number of panels that are
    // scored, 0 to 7.
    static constexpr int kLastPanel = 8;
    // A word let go closer than this to its home was tapped, not dragged.
    static constexpr float kTapDistance = 40;
    // SetOrders gives a bubble the stated order and its word one more. A resting option uses 4 and
    // 5, a lifted one 5 and 6, so the lifted word is drawn over the resting ones.
    static constexpr int kOptionOrder = 4, kLiftedOrder = 5;
    static constexpr int kOverVeil = 10;

    void Declare(Schema& schema) override {
        GameLogic::Declare(schema);
        schema.Message("SonidoPalabra", &W04R01A02::SonidoPalabraMessage);
        schema.Message("ReceiveBulbButtonPress", &W04R01A02::ReceiveBulbButtonPress);
        schema.Message("ReceiveNextButtonPress", &W04R01A02::ReceiveNextButtonPress);
    }

    void Start() override {
        IBaseGameLogic::Start();
        if (!actRes) return;
        _progress = 0;
        // The limit is 8 although there are nine panels, as the last one asks nothing.
        _progressLimit = kLastPanel;
        NextPanelTurn();
        juego_Total = 0;
        for (const Panel& panel : Table().panels) {
            // The push copies the words, so the shuffle below touches this activity's list and not
            // the table. Every panel gets an entry, shuffled or not, which keeps the index equal
            // to the panel's number.
            _seleccionarJuego.push_back(panel.words);
            if (panel.shuffled) Utils::ShuffleArray(_seleccionarJuego.back());
        }
    }

    Routine<> LoadGameObjectsScripts() override {
        // The comic lives under the activity, so that the score screen takes its place with the rest.
        _comicObject = Instantiate(Table().comicObject, node);
        _comicObject->name = "ComicObject";
        _comicObject->SetPosition({0, 0, 0});
        // Panels are later picked by index, so the children of the prefab must stand in the same
        // order as Table().panels.
        _comicScreens = _comicObject->Children();
        // The panels wait to the right of the view, at 2524 for a view 1024 pixels wide. Update
        // draws each one from there to x = 0 and leaves its height alone.
        const float offScreen = Camera::Main()->PixelSize().x + 1500;
        for (const Ref<Node>& panel : _comicScreens) {
            const Vec3 at = panel->Position();
            panel->SetPosition({offScreen, at.y, at.z});
            const Ref<Node> text = panel->Child("FrameImage/Text");
            // The button passes this node along with its message, and SonidoPalabra knows the
            // sentence by the node's name, "Text".
            text->Get<Button>()->origin = text;
        }

        _DragDrop = node->Get<IDragDrop2dTK>();
        _DragDrop->OnDropCallback = [this](Ref<Node> drag, const DropList& hits) { OnDropDraggables(drag, hits); };
        _DragDrop->OnDragStartCallback = [this](Ref<Node> drag) { OnStartDrag(drag); };

        _lightBulb = AdminSesionKVT::FindAnywayPossible("LightBulb");
        _bulbOutline = AdminSesionKVT::FindAnywayPossible("BulbOutline");
        _nextButton = AdminSesionKVT::FindAnywayPossible("NextButton");
        _dimVeil = AdminSesionKVT::FindAnywayPossible("DimVeil");
        _bulbOutline->Get<Renderer>()->visible = false;
        _lightBulb->SetActive(false);
        _nextButton->SetActive(false);
        // The veil starts fully clear; DimComic changes its alpha in the outro.
        _dimVeil->Get<Sprite>()->color = Color{1, 1, 1, 0};
        _lightBulb->Get<Button>()->target = node;
        _nextButton->Get<Button>()->target = node;

        _quimbor = Instantiate(kMascotPrefab, node);
        _quimbor->name = "Quimborn";
        _quimbor->SetPosition(kMascotPlace);
        // He speaks in front of the veil that whitens the comic.
        for (const Ref<Renderer>& part : _quimbor->GetAllInTree<Renderer>()) part->order += kOverVeil;
        _mascot = _quimbor->Get<QuimborHeadFront>();
        // The body is loaded after the mascot reports that he is ready, so this wait has to stay
        // ahead of LoadBody.
        co_await Until([this] { return _mascot->Ready(); });
        _mascot->LoadBody("Uniformado");
        co_await IBaseGameLogic::LoadGameObjectsScripts();

        for (const Ref<Node>& text : Scene::FindAllWithTag("KaraokeTexto")) {
            if (!text->Active()) continue;
            text->Get<Renderer>()->visible = true;
            text->Get<Button>()->target = node;
            // The sentence can't be tapped until it has been read once; PlayKaraokeOracion enables
            // the button at its end.
            text->Get<Button>()->SetEnabled(false);
        }
        for (const Ref<Node>& option : Scene::FindAllWithTag(kDraggableTag)) {
            if (!option->Active()) continue;
            option->Get<Renderer>()->visible = true;
            option->Get<BoxCollider>()->SetEnabled(true);
        }
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        co_await IBaseGameLogic::StartActivity();
        _DragDrop->enable = false;
        StartRoutine(IntroActivity());
        // IntroActivity runs as its own routine and raises this flag as the mascot starts to
        // leave, without waiting for his one-second tween. The first panel therefore slides in
        // while he slides out.
        co_await Until([this] { return isIntroFinished; });
        StartRoutine(LoadComicFrame(_progress));
    }

    Routine<> IntroActivity() {
        // Kept for OutroActivity, which switches off this node's collider.
        _quibButtonHook = AdminSesionKVT::FindAnywayPossible("MenuBar/QuibButton");
        co_await Say(_mascot, "quibIntro1", 0.1f);
        co_await Say(_mascot, "quibIntro2", 0.5f);
        _menuBar->ShowInstructions(true);
        _menuBar->EnableQuibButton(false);
        // The mascot starts moving his mouth once the instruction bubble is open, and stops when
        // no sound is left playing.
        co_await Until([this] { return _menuBar->Open(); });
        _mascot->PlayHappyTalk();
        co_await While(Utils::LiveAudios);
        _mascot->PlayHappyShut();
        co_await Seconds(1);
        _menuBar->ShowInstructions(false);
        Tween::MoveTo(_quimbor, {0, kMascotAway}, {.time = 1, .ease = Ease::InOutQuad});
        isIntroFinished = true;
    }

    // Slides the current panel in, or out to the left and away.
    void Update() override {
        if (!_currentComicFrame) return;
        // Each frame covers a share of the distance that is left, about 0.083 at 60 frames per
        // second. The clamp matters for frames longer than 0.2 s, which would otherwise carry the
        // panel past its goal.
        const float t = Clamp01(Time::Delta() * 5);
        Vec3 at = _currentComicFrame->Position();
        if (canFrameTranslateIn) _currentComicFrame->SetPosition(Lerp(at, Vec3{0, at.y, 0}, t));
        at = _currentComicFrame->Position();
        // The easing gets ever closer to 0 without arriving, so below 1 the panel is snapped into
        // place. From 2524 this takes about 1.5 s at 60 frames per second. Clearing the flag is
        // what lets LoadComicFrame go on.
        if (at.x < 1 && !canFrameTranslateOut) {
            _currentComicFrame->SetPosition({0, at.y, 0});
            canFrameTranslateIn = false;
        }
        // Moves whichever panel is current, so the slide must be over before LoadComicFrame
        // changes _currentComicFrame, or the new panel would be dragged out too. From 0 to -2498
        // takes about 1.4 s at 60 frames per second, and Correcto and Siguiente together wait 2 s.
        if (canFrameTranslateOut) _currentComicFrame->SetPosition(Lerp(at, Vec3{-2500, at.y, 0}, t));
        at = _currentComicFrame->Position();
        if (at.x < -2498 && !canFrameTranslateIn) {
            _currentComicFrame->SetPosition({-3000, at.y, 0});
            _currentComicFrame->SetActive(false);
            canFrameTranslateOut = false;
        }
    }

    Routine<> LoadComicFrame(int comicIndex) {
        _currentComicFrame = _comicScreens.at(comicIndex);
        _answerObject = _currentComicFrame->Child("FrameImage/Respuesta");
        canFrameTranslateIn = true;
        co_await Seconds(0.2f);
        // Update clears the flag on arrival. Filling the words afterwards means that each option's
        // home is stored with the panel at rest.
        co_await Until([this] { return !canFrameTranslateIn; });
        co_await Seconds(0.2f);
        const Strings& words = _seleccionarJuego.at(comicIndex);
        if (_progress != kLastPanel) {
            FillOptions(words);
            StartRoutine(PlayKaraokeOracion());
            // The reading has been started but not awaited, so the words appear as it begins,
            // while dragging is still off.
            ShowWords(std::ssize(words), true);
            co_return;
        }
        // The ninth panel has no sentence to read and no answer to judge. Its picture is hidden,
        // and the options' buttons are pointed at the activity so that a press reaches
        // SonidoPalabra.
        _currentComicFrame->Child("FrameImage")->Get<Renderer>()->visible = false;
        FillOptions(words);
        for (int n = 1; n <= std::ssize(words); ++n) Option(n)->Get<Button>()->target = node;
        ShowWords(std::ssize(words), true);
    }

    // Options are numbered from 1 and words from 0. The same string names the sprite and the clip:
    // the sprite's name is later compared with respuesta, and audioPieza is what a tap says.
    void FillOptions(const Strings& words) {
        for (int n = 1; n <= std::ssize(words); ++n) {
            const Ref<Node> option = Option(n);
            tableReference = option->Get<GameObjectTable>();
            option->Child(0)->Get<Sprite>()->SetSprite(words.at(n - 1));
            tableReference->audioPieza = words.at(n - 1);
            // The home position, from which VolverPosicionOriginal measures a tap and to which it
            // sends the option back.
            tableReference->posiciones = option->Position();
        }
    }

    void ShowWords(int count, bool show) {
        for (int n = 1; n <= count; ++n) Option(n)->Child(0)->Get<Renderer>()->visible = show;
    }

    // Play is open while the child may drag, tap a word or the sentence, or press the paw.
    void OpenPlay() {
        _state = GAME;
        _DragDrop->enable = true;
        _menuBar->EnableQuibButton(true);
    }

    // Leaves the paw button as it is; callers that also want it off switch it themselves.
    void ClosePlay() {
        _state = INTRO;
        _DragDrop->enable = false;
    }

    // Reads the sentence of the current panel and then opens play. It runs when a panel arrives,
    // when the sentence is tapped and after a first wrong drop, so all three begin with dragging
    // closed and end with it open.
    Routine<> PlayKaraokeOracion() {
        ClosePlay();
        _menuBar->EnableQuibButton(false);
        co_await Seconds(0.1f);
        karaokeActual = Sentence()->Get<ISimpleKaraokeTMP>();
        if (_progress < kLastPanel) {
            oracion_actual = Clip("comic_" + std::to_string(_progress + 1));
            // Taken from the table, where the right word is first, and not from the shuffled copy.
            // For panel 0 this is "alternativa_bla", wherever that word stands on screen.
            respuesta = Table().panels.at(_progress).words.front();
        }
        co_await Until([this] { return karaokeActual->ActiveAndEnabled(); });
        karaokeActual->karaokeTextColor = Color{1, 0, 0, 1};
        const float started = static_cast<float>(Time::Now());
        tiempoAudioKaraoke = _audSour->Play(oracion_actual);
        while (Utils::LiveAudios()) {
            // Follows the source's own position while it plays; when it is silent but another
            // sound is live, the clock since the start stands in.
            const float heard =
                _audSour->IsPlaying() ? _audSour->Position() : static_cast<float>(Time::Now()) - started;
            // A clip of no length counts as fully read, which avoids dividing by zero.
            karaokeActual->SetProgress(tiempoAudioKaraoke > 0 ? heard / tiempoAudioKaraoke : 1);
            co_await NextFrame();
        }
        // The last frame of the loop may fall short of the end, and stopping the sound leaves the
        // loop early, so the text is completed here.
        karaokeActual->SetProgress(1);
        Sentence()->Get<Button>()->SetEnabled(true);
        OpenPlay();
    }

    void SonidoPalabraMessage(Ref<Node> obj) { StartRoutine(SonidoPalabra(obj)); }

    Routine<> SonidoPalabra(Ref<Node> obj) {
        // A tap made while any sound is playing is dropped, so words don't talk over each other.
        if (Utils::LiveAudios()) co_return;
        _menuBar->ShowInstructions(false);
        if (obj->name == "Text") {
            // The button comes back on when PlayKaraokeOracion ends, which prevents a second
            // reading from starting inside the first.
            obj->Get<Button>()->SetEnabled(false);
            _menuBar->EnableQuibButton(false);
            Utils::StopLiveAudios();
            StartRoutine(PlayKaraokeOracion());
            co_return;
        }
        _menuBar->EnableQuibButton(false);
        Utils::StopLiveAudios();
        co_await Say(obj->Get<GameObjectTable>()->audioPieza);
        _menuBar->EnableQuibButton(true);
    }

    // Picking up a word silences what is playing and lifts it over the others; ordenInicial lowers
    // it after a drop on a zone.
    void OnStartDrag(Ref<Node> drag) {
        Utils::StopLiveAudios();
        _menuBar->ShowInstructions(false);
        SetOrders(drag, kLiftedOrder);
    }

    void OnDropDraggables(Ref<Node> drag, const DropList& hits) {
        Utils::StopLiveAudios();
        ClosePlay();
        // No list and an empty list both mean that the word landed on nothing. It goes home, play
        // opens again and no miss is counted.
        if (!hits || hits->empty()) {
            VolverPosicionOriginal(drag);
            OpenPlay();
            return;
        }
        DropZoneHit(*hits);
        _menuBar->EnableQuibButton(false);
        StartRoutine(ordenInicial(drag));
        // Whichever of the panel's zones it was.
        if (drag->Child(0)->Get<Sprite>()->Name() == respuesta) {
            StartRoutine(Correcto(drag));
        } else {
            // Tapping the sentence now would read it and let her drag again in the middle of the hint.
            Sentence()->Get<Button>()->SetEnabled(false);
            StartRoutine(Error(drag));
        }
    }

    static bool DropZoneHit(const std::vector<Ref<Node>>& hits) {
        return !hits.empty() && hits.front()->tag == kDropZoneTag;
    }

    // Let go 25 units from home, the option says its word and glides back; let go 60 units away,
    // it just glides back. Exactly at home there is nothing to move, so no tween is started.
    void VolverPosicionOriginal(Ref<Node> drag) {
        const Vec3 home = drag->Get<GameObjectTable>()->posiciones;
        if (glm::distance(drag->Position(), home) < kTapDistance) StartRoutine(SonidoPalabra(drag));
        if (drag->Position() != home) Tween::MoveTo(drag, home, {.time = 0.5f, .ease = Ease::InOutQuad});
    }

    Routine<> ordenInicial(Ref<Node> drag) {
        // Lasts as long as the tween home, so the option stays above the others until it has
        // settled.
        co_await Seconds(0.5f);
        SetOrders(drag, kOptionOrder);
    }

    // A panel is worth two points on the first try or the second, and nothing after.
    void NextPanelTurn() { BeginTurn(2, 0); }

    static void SetOrders(Ref<Node> option, int order) {
        option->Get<Sprite>()->order = order;
        option->Child(0)->Get<Sprite>()->order = order + 1;
    }

    // The order of steps matters: the turn is scored before NextPanelTurn begins another, and
    // ShowAnswer reads _progress, so the index moves after it. The dragged option is hidden first
    // and goes home unseen.
    Routine<> Correcto(Ref<Node> drag) {
        _DragDrop->enable = false;
        drag->Get<Renderer>()->visible = false;
        drag->Child(0)->Get<Renderer>()->visible = false;
        DisableWrongBubbles(drag);
        Sentence()->Get<Button>()->SetEnabled(false);
        _menuBar->ShowInstructions(false);
        ScoreTurn();
        _particles->Play();
        co_await Seconds(PlaySFXGood() + 1);
        co_await ShowAnswer();
        co_await Seconds(0.5f);
        canFrameTranslateOut = true;
        co_await Seconds(1);
        VolverPosicionOriginal(drag);
        NextPanelTurn();
        // Both counters move together: juego_Total tells Siguiente when the scored panels are
        // done, while _progress picks the panel.
        juego_Total += 1;
        _progress += 1;
        StartRoutine(Siguiente());
    }

    // The answer bubble, with the answer's sound.
    Routine<> ShowAnswer() override {
        const Panel& panel = Table().panels.at(_progress);
        _answerObject->Get<Sprite>()->SetSprite(panel.answer);
        _answerObject->Get<Renderer>()->visible = true;
        co_await Say("Correcta_" + std::to_string(_progress + 1));
    }

    // Finds the other two options by child index, so Opt_1 to Opt_3 must be children 1 to 3 of the
    // panel. Dragging Opt_2 switches off children 1 and 3; any other name changes nothing.
    void DisableWrongBubbles(Ref<Node> correctBubble) {
        static const std::map<std::string, std::pair<int, int>> kOthers{
            {"Opt_1", {2, 3}}, {"Opt_2", {1, 3}}, {"Opt_3", {1, 2}}};
        const auto others = kOthers.find(correctBubble->name);
        if (others == kOthers.end()) return;
        _currentComicFrame->Child(others->second.first)->SetActive(false);
        _currentComicFrame->Child(others->second.second)->SetActive(false);
    }

    Routine<> Error(Ref<Node> drag) {
        _menuBar->ShowInstructions(false);
        _DragDrop->enable = false;
        // Counted before the test below, so a value of 1 there means that this was the panel's
        // first wrong drop.
        CountMiss();
        VolverPosicionOriginal(drag);
        co_await Seconds(PlaySFXBad() + 0.5f);
        if (TurnMisses() == 1) {
            co_await Say("Correcta_" + std::to_string(_progress + 1));
            // Ends by opening play again, which gives the child the second try.
            StartRoutine(PlayKaraokeOracion());
            co_await Seconds(0.5f);
            co_return;
        }
        co_await Seconds(0.5f);
        Ref<Node> highlight;
        // The options may have been shuffled, so the right one is looked up by its sprite. Its
        // second child is the highlight, and the search stops at the first match.
        for (int n = 1; n <= 3 && !highlight; ++n) {
            if (Option(n)->Child(0)->Get<Sprite>()->Name() == respuesta) highlight = Option(n)->Child(1);
        }
        co_await Seconds(0.3f);
        if (highlight) highlight->Get<Renderer>()->visible = true;
        co_await ShowAnswer();
        co_await Seconds(1);
        NextPanelTurn();
        juego_Total += 1;
        // The index can move before the slide out, because Update works on _currentComicFrame and
        // not on _progress. ShowAnswer above still needed the old value.
        _progress += 1;
        canFrameTranslateOut = true;
        co_await Seconds(1);
        StartRoutine(Siguiente());
    }

    Routine<> Siguiente() {
        // After the third panel both counters are 3, and the panel at index 3 is loaded; after the
        // eighth the count is 8 and the outro starts.
        if (juego_Total >= kLastPanel) {
            StartRoutine(OutroActivity());
            co_return;
        }
        NextPanelTurn();
        // Gives the slide out time to finish before the panel is switched off and replaced.
        co_await Seconds(1);
        _currentComicFrame->SetActive(false);
        _DragDrop->enable = false;
        StartRoutine(LoadComicFrame(_progress));
    }

    Routine<> OutroActivity() {
        _state = OUTRO;
        _menuBar->EnableQuibButton(false);
        _menuBar->LockQuibButton(true);
        // The hook was found in IntroActivity; its collider is optional, hence the test.
        if (const Ref<Collider> collider = _quibButtonHook->TryGet<Collider>()) collider->SetEnabled(false);
        StartRoutine(DimComic(false));
        _DragDrop->enable = false;
        Tween::MoveTo(_quimbor, {kMascotPlace.x, kMascotPlace.y}, {.time = 1, .ease = Ease::InOutQuad});
        co_await Seconds(1);
        co_await Say(_mascot, "QuibYouDidIt", 0.5f);
        co_await Say(_mascot, "onomatoExplain");
        _lightBulb->SetActive(true);
        _nextButton->SetActive(true);
        inputLock = true;
        // _progress is 8 here, so this is the last panel, still parked on the right. It must be
        // current before Option is used, since Option looks inside the current panel. Hiding the
        // bubbles leaves just the words to be seen.
        _currentComicFrame = _comicScreens.at(_progress);
        for (int n = 1; n <= std::ssize(_seleccionarJuego.back()); ++n) Option(n)->Get<Renderer>()->visible = false;
        // Each blink lasts 1.4 s but a new one starts every 0.3 s, so they overlap. Once under
        // way, the outline is hidden for 0.1 s and shown for 0.2 s in turn. BulbPressed ends the
        // loop by clearing inputLock.
        while (inputLock) {
            StartRoutine(LoopLightBulb());
            co_await Seconds(0.3f);
        }
        canFrameTranslateIn = true;
        StartRoutine(DimComic(true));
        StartRoutine(LoadComicFrame(kLastPanel));
        Tween::MoveTo(_quimbor, {0, kMascotAway}, {.time = 1, .ease = Ease::InOutQuad});
        co_await Seconds(1);
        co_await NextFrame();
    }

    Routine<> LoopLightBulb() {
        const Ref<Renderer> outline = _bulbOutline->Get<Renderer>();
        outline->visible = false;
        co_await Seconds(0.7f);
        outline->visible = true;
        co_await Seconds(0.7f);
    }

    // Fades the veil over one second, to opaque white or back to clear.
    Routine<> DimComic(bool isReverse) {
        const Ref<Sprite> veil = _dimVeil->Get<Sprite>();
        const float target = isReverse ? 0 : 1;
        const double start = Time::Now();
        while (!Time::HasReached(start + 1)) {
            const float elapsed = static_cast<float>(Time::Now() - start);
            // Blends from the alpha already reached, with the elapsed time as the share, so the
            // fade runs ahead of a straight line. Towards 1, with frames at 0.1, 0.2 and 0.3 s, it
            // gives 0.1, 0.28 and about 0.5.
            veil->color = Color{1, 1, 1, Lerp(veil->color.a, target, elapsed)};
            co_await NextFrame();
        }
    }

    void ReceiveBulbButtonPress() { StartRoutine(BulbPressed()); }

    // Clearing the lock lets OutroActivity leave its blinking loop and bring in the last panel;
    // the bulb goes a moment later.
    Routine<> BulbPressed() {
        inputLock = false;
        co_await Seconds(0.1f);
        _lightBulb->SetActive(false);
    }

    // Only the first press counts: a second within the wait would end the activity twice.
    void ReceiveNextButtonPress() {
        if (_nextPressed) return;
        _nextPressed = true;
        _nextButton->Get<Button>()->SetEnabled(false);
        StartRoutine(NextPressed());
    }

    Routine<> NextPressed() {
        Utils::StopLiveAudios();
        DisableComicRenders();
        co_await Seconds(0.3f);
        co_await EndActivity();
    }

    void DisableComicRenders() {
        for (int n = 1; n <= 5; ++n) {
            // Goes up to five because the last panel has that many words; FindChild with the test
            // skips numbers that a panel lacks.
            if (const Ref<Node> word = _currentComicFrame->FindChild("Opt_" + std::to_string(n) + "/Alternativa")) {
                word->Get<Renderer>()->visible = false;
            }
        }
    }

    // Numbered from 1 and looked up in the current panel, so it can't be used before
    // _currentComicFrame is set.
    Ref<Node> Option(int n) const { return _currentComicFrame->Child("Opt_" + std::to_string(n)); }
    Ref<Node> Sentence() const { return _currentComicFrame->Child("FrameImage/Text"); }

    Ref<GameObjectTable> tableReference;
    Ref<Node> _comicObject, _answerObject, _dimVeil, _bulbOutline, _lightBulb, _nextButton, _quimbor;
    Ref<Node> _currentComicFrame, _quibButtonHook;
    Ref<QuimborHeadFront> _mascot;
    int juego_Total = 0;
    // Sprite name of the right word for the current panel, set when its sentence is read and
    // compared on each drop.
    std::string respuesta;
    float tiempoAudioKaraoke = 0;
    Ref<IDragDrop2dTK> _DragDrop;
    // The words of each panel in the order they are shown, by panel index.
    std::vector<Strings> _seleccionarJuego;
    std::vector<Ref<Node>> _comicScreens;
    AudioClipRef oracion_actual;
    Ref<ISimpleKaraokeTMP> karaokeActual;
    bool isIntroFinished = false;
    // Raised by the coroutines and lowered by Update when the slide has arrived.
    bool canFrameTranslateIn = false;
    bool canFrameTranslateOut = false;
    // Holds the outro at the blinking bulb; it does not block input in general.
    bool inputLock = false;
    bool _nextPressed = false;
};

QUIMBOR_COMPONENT(W04R01A02);
QUIMBOR_SLOT(W04R01A02, ResourcePathsW04R01A02);

}  // namespace
}  // namespace quimbor
