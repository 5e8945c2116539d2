#pragma once

#include <array>
#include <map>
#include <string>

#include "core/save_manager.h"
#include "engine/audio/audio_source.h"

namespace quimbor {

// The keys of the app's scenes.
struct Scenes {
    static constexpr const char* QuimborIntro = "_Scenes/QuimborIntro";
    static constexpr const char* LoginScene = "0_KVT_Login/Scenes/LoginAnimalKVT";
    static constexpr const char* MenuScene = "_Scenes/MenuScene";
    static constexpr const char* ActivitySelection = "_Scenes/World01/World01Bk";
    static constexpr const char* Activity = "_Scenes/ActivityScene";
};

// What the app remembers from scene to scene, and the one way to change scene. Every variable here starts afresh with
// each engine; Reset gives the first values.
class Globals {
public:
    enum class Menus { QuimborIntro, Login, WorldSelection, ActivitySelection };
    enum class ACTIVITY_STATES {
        INITIATING,
        INTRO,
        OUTRO,
        INSTRUCTION,
        END,
        PAUSE,
        GAME,
        HINT,
        AUTO_COMPLETE,
        AUDIO_VO,
        WAIT_FOR_USER,
        SKIP,
        CORRECT,
        ERROR,
    };
    enum class ACTIVITY_PHASE { PHASE00, PHASE01, PHASE02, PHASE03, PHASE04 };
    enum class DIFFICULTY { NONE, LOW, MEDIUM, HIGH };

    // The least scores that earn two and three stars.
    static constexpr int minScore = 10, maxScore = 16;
    static constexpr float minFont = 33, midFont = 38, maxFont = 43;
    static constexpr int frameTimeLimit = 30;
    // The design screen, and half its height.
    static constexpr int screenWidth = 1280, screenHeight = 720, screenSize = screenHeight / 2;
    static constexpr Color defaultCameraBackgroundColor = Color::Hex(0xBADAB5);
    static constexpr const char* appPublicFolderName = "Pindaral";

    // The menu last asked for. Only LoadMenu changes it.
    static inline Menus currentMenu;
    // Two digits each; the activity may also be "Key" or "Outro".
    static inline std::string currentWorld, currentRoad, currentActivity;
    // Where the key activities and world introductions leave the pupil.
    static inline std::string CurrentActivityRoad01, CurrentActivityRoad02, CurrentActivityRoad03, CurrentLastWorld;
    static inline std::string CurrentLastRoadWorld01, CurrentLastRoadWorld02, CurrentLastRoadWorld03,
        CurrentLastRoadWorld04, CurrentLastRoadWorld05, CurrentLastRoadWorld06, CurrentLastRoadWorld07,
        CurrentLastRoadWorld08, CurrentLastRoadWorld09;
    // The fields above of a world ("05"; a later world's has no name of its own) and of a road ("02").
    static std::string& CurrentLastRoadWorld(std::string_view world);
    static std::string& CurrentActivityRoad(std::string_view road);

    // None until ForceSaveInstance.
    static inline Ref<SaveManager> save;
    // The device's screen in pixels, half its height and its shape, as the first scene found them.
    static inline int originalScreenWidth, originalScreenHeight, originalScreenSize;
    static inline float originalScreenAspect;
    static inline float maxZoomFactor;
    // Whether the map has yet to welcome the pupil in this run.
    static inline bool mainWelcome;

    // Stops tweens and sound, ends a pause and replaces the scene at the end of this step.
    static void LoadScene(std::string scene);
    static void LoadMenu(Menus menu);
    // Also records in the pupil's progress that the activity was opened, unless it is a world's introduction.
    static void LoadActivity(std::string world = "01", std::string road = "01", std::string activity = "01");
    // Loads again, a frame later, the scene last given to LoadScene.
    static Routine<> LoadSceneAsync();
    static bool IsLoadingScene() { return _isLoadingScene; }
    // A scene is read within one step, so no load is ever seen part of the way.
    static float LoadProgress() { return 0; }

    // Plays the clip over whatever else is sounding and gives its length in seconds. Throws for no clip.
    static float PlayClip(const AudioClipRef& clip, bool stopAudios = false, float volume = 1) {
        return StartClip(clip, stopAudios, volume).Length();
    }
    static Sound StartClip(const AudioClipRef& clip, bool stopAudios = false, float volume = 1);
    // The source on which PlayClip plays; without one it uses a spare.
    static Ref<AudioSource> GetAudioSource() { return _audioSource; }
    static void SetAudioSource(Ref<AudioSource> source);

    // Game time and all sound.
    static void Pause();
    static void Resume();

    static void ForceSaveInstance();
    // Loads the record of the first known pupil, or else makes one under this name.
    static void InitializeSave(std::string_view saveFileName);
    static const std::string& GetUsername() { return save->UserName(); }

    // The size of instruction texts. It snaps to minFont, midFont or maxFont.
    static float FontSize() { return _fontSize; }
    static void SetFontSize(float size);

    static int StarsForScore(int score) { return score < minScore ? 1 : score < maxScore ? 2 : 3; }

    static void Reset();

private:
    static inline std::map<std::string, std::string, std::less<>> _currentLastRoadOfLaterWorlds;
    static inline Ref<AudioSource> _audioSource;
    static inline float _fontSize;
    static inline std::string _nextScene;
    static inline bool _isLoadingScene;
};

// "WAIT_FOR_USER"
std::string_view NameOf(Globals::ACTIVITY_STATES state);

}  // namespace quimbor
