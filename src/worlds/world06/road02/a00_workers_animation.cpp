#include "activity_frame/base_game_logic.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "login/velmoria_fb.h"

namespace quimbor {
namespace {

struct RPW06R02A00 : ResourcePathsActivity {
    RPW06R02A00() {
        audioQuibIntro = audioQuibGameObjective = audiosPath + "audiointro";
        textQuibGameObjective = "Mira quiénes trabajan en el pueblo.";
        outroCustomAudio = audiosPath + "outroaudio";
        Narrate(0.5f, "oficios");
        const Strings workers = {"bombero",  "campesino", "carabinero", "carpintero", "chofer",     "dentista",
                                 "gasfiter", "jardinero", "medico",     "profesor",   "recolector", "zapatero"};
        for (int k = 0; const std::string& worker : workers) Narrate(kFirstWorker + kPerWorker * k++, worker);
        Narrate(kFirstWorker + kPerWorker * std::ssize(workers), "gracias");
    }

    // Where each worker's turn begins in the sequence, and how long it lasts.
    static constexpr float kFirstWorker = 7, kPerWorker = 6;

    std::string outroCustomAudio;
    // Each line of the narration, by the moment of the sequence at which it is said.
    std::vector<std::pair<float, std::string>> narration;

private:
    void Narrate(float at, const std::string& line) {
        narration.emplace_back(at, line);
        AddClipsByName({line});
    }
};

// The road opens with an animation that the child watches: the people of the village at work, one job after the
// other. The score screen's replay plays it again in place, so the end leaves the scene as it is.
class W06R02A00 : public GameLogic<RPW06R02A00> {
    // A replay starts just after the first moment, which shows the empty street.
    static constexpr float kRestartPoint = 0.2f;

    void OnCreate() override {
        IBaseGameLogic::OnCreate();
        if (const Ref<Camera> camera = Camera::Main()) _initCameraPos = camera->node->Position();
    }

    Routine<> LoadMedia() override {
        LoadClip("outro", Table().outroCustomAudio);
        co_await IBaseGameLogic::LoadMedia();
    }

    Routine<> LoadGameObjectsScripts() override {
        _animDirector = node->Child("IntroAniProfOf")->Get<Animation>();
        co_await IBaseGameLogic::LoadGameObjectsScripts();
        _scoreScreen->OnReplayBttn = [this] { OnRestartAnimation(); };
    }

    Routine<> WaitForLoad() override {
        co_await IBaseGameLogic::WaitForLoad();
        _scoreScreen->perfectScore = _scoreScreen->goodScore = _scoreScreen->badScore = Clips({"outro"});
    }

    Routine<> StartActivity() override {
        co_await IBaseGameLogic::StartActivity();
        ScoreWhole(Globals::maxScore);
        co_await PlayAnimation();
    }

    Routine<> PlayAnimation() {
        _state = GAME;
        _menuBar->EnableButtons(false);
        _menuBar->EnableQuibButton(false, false);
        _menuBar->EnableHomeButton(true);
        if (const Ref<Camera> camera = Camera::Main()) camera->node->SetPosition(_initCameraPos);

        _animDirector->Play();
        if (_isRestarted) _animDirector->SetPosition(kRestartPoint);
        const auto& narration = Table().narration;
        auto next = std::ranges::find_if(narration, [&](const auto& line) { return line.first >= Position(); });
        while (_animDirector->Playing()) {
            if (next != narration.end() && Time::HasReached(next->first, Position())) Play((next++)->second);
            co_await NextFrame();
        }
        co_await Seconds(1);
        _animDirector->Stop();
        co_await EndActivity();
    }

    float Position() const { return _animDirector->Position(); }

    // A replay is a visit of its own: it opens a new usage record and sends a result with its own start time.
    void OnRestartAnimation() {
        StopAllRoutines();
        Utils::StopLiveAudios();
        _animDirector->node->SetActive(true);
        _animDirector->Stop();
        _isRestarted = true;
        VelmoriaFB::StartActivityTimestamp();
        startTime = Time::Calendar();
        endTime.reset();
        StartRoutine(PlayAnimation());
    }

    // The frame's end, which may run again after a replay, and which leaves the animation where it is.
    Routine<> EndActivity() override {
        _state = END;
        _menuBar->ShowMenuBar(false);
        endTime = Time::Calendar();
        SendResult();
        SaveStars();
        _scoreScreen->ScoreCatch(Score());
        co_await Until([this] { return _scoreScreen->ScoreComplete(); });
    }

    Ref<Animation> _animDirector;
    Vec3 _initCameraPos{0};
    bool _isRestarted = false;
};

QUIMBOR_COMPONENT(W06R02A00);
QUIMBOR_SLOT(W06R02A00, RPW06R02A00);

}  // namespace
}  // namespace quimbor
