#pragma once

#include "activity_frame/base_game_logic.h"
#include "karaoke/karaoke_station.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {

// The scene that a clue, a drop zone or a companion picture of the rain story belongs to.
class W04R02A03Object : public Component {
public:
    int objectID = 0;
    // On a drop zone: the story has shown it.
    bool isRevealed = false;

    // Sits in the middle of that node, upright and at its scale, where nothing can pick it up again.
    void SnapToTarget(Ref<Node> inputTransform);

    void Declare(Schema& schema) override;
};

// The tray of sound clues. It keeps the templates still in play under "PooledDrags" and fills every slot of the wheel
// with a copy of one, the templates repeating round the wheel.
class W04R02A03Scroll : public Component {
public:
    // The wheel; its children are the slots.
    Ref<Node> _dragCarousel;
    Ref<Node> dragPool;
    std::vector<Ref<Node>> _drags;
    std::vector<Ref<Node>> checkList;
    std::vector<Ref<Node>> spawnedDrags;
    std::vector<Ref<Node>> carouselPositions;
    // The wheel turns only while this is true.
    bool canScroll = true;

    void GenerateDrags();
    std::vector<Ref<Node>> RetrieveDragList() const { return spawnedDrags; }
    // Takes the clue's scene out of play and fills the wheel again; the clue itself, seated in its scene, stays.
    void RemoveDrag(Ref<Node> dragSample);
    void RegenerateDrags();
    // A slot shows its clue only while the clue lies wholly on the tray, so that the strip stays inside its panel.
    void ShowOnlyCluesOnTheTray();

    void Declare(Schema& schema) override;

private:
    void OnCreate() override;
    void Start() override;

    Ref<Node> _tray;
};

// The wheel: it rolls in from the right and turns while the pointer is dragged anywhere, its slots kept upright.
class W04R02A03Rotate : public Component {
public:
    Ref<W04R02A03Scroll> _scrollData;
    Vec2 mousePosition{0};
    Vec2 mouseInitPosition{0};
    float mouseDistance = 0;

    // Where the wheel stands once it has rolled in, and how it is turned then.
    static constexpr float kCentreX = 1274;
    static constexpr float kStartDegrees = 11;
    static constexpr float kRolledInDegrees = 145;

    void OnDrag();
    Routine<> AnimStart();

private:
    void OnCreate() override;
    void Update() override;
};

struct RPW04R02A03 : ResourcePathsActivity {
    RPW04R02A03();

    std::string _lluviaSong = audiosPath + "outroSong";
    std::string _outro1 = audiosPath + "outro1";
    std::string _outro2 = audiosPath + "outro2";
    std::string _outroPostSong = audiosPath + "outroPostSong";
    std::string _historia01 = audiosPath + "historia01";
    std::string _historia02 = audiosPath + "historia02";
    std::string _historia03 = audiosPath + "historia03";
    std::string _historia04 = audiosPath + "historia04";
    std::string _historia05 = audiosPath + "historia05";
    std::string _historia06 = audiosPath + "historia06";
    std::string _historia07 = audiosPath + "historia07";
    std::string _historia08 = audiosPath + "historia08";
    std::string _historia09 = audiosPath + "historia09";
    std::string _historia4_1 = audiosPath + "historia04_1";
    std::string _historia4_2 = audiosPath + "historia04_2";
    std::string _sonido01 = audiosPath + "sonido01";
    std::string _sonido02 = audiosPath + "sonido02";
    std::string _sonido03 = audiosPath + "sonido03";
    std::string _sonido04 = audiosPath + "sonido04";
    std::string _sonido05 = audiosPath + "sonido05";
    std::string _sonido06 = audiosPath + "sonido06";
    std::string _sonido07 = audiosPath + "sonido07";
    std::string _sonido08 = audiosPath + "sonido08";
    std::string _pista01 = audiosPath + "pista01";
    std::string _pista02 = audiosPath + "pista02";
    std::string _pista03 = audiosPath + "pista03";
    std::string _pista04 = audiosPath + "pista04";
    std::string _pista05 = audiosPath + "pista05";
    std::string _pista06 = audiosPath + "pista06";
    std::string _pista07 = audiosPath + "pista07";
    std::string _pista08 = audiosPath + "pista08";
    std::string _lluviaFondo = audiosPath + "_Rain";
};

// A rainy afternoon told through its sounds. Quimbor tells it over the rain, and as each of its eight scenes comes
// the scene grows into view with the thing that makes its sound. Then those things vanish, a wheel of sound clues rolls
// in, and the child drags each clue to the scene it belongs to; a clue placed wrongly twice is placed for her. At the
// end the rain song is sung with its words lighting up.
class W04R02A03Main : public GameLogic<RPW04R02A03> {
public:
    static constexpr int kScenes = 8;
    // A clue let go nearer than this to where it was picked up was only tapped.
    static constexpr float kTapDistance = 10;

    bool isWaitingForPlayer = false;
    bool shouldPlayRain = false;
    bool isRainPlaying = false;
    bool isOutroFinished = false;
    int totalTargets = 0;
    int _dragSortOverride = 5;
    float inGameFrameScale = 1.2f;
    std::shared_ptr<const TextAsset> _songSubtitle;
    Vec3 inGameFramePosition{-50, 0, 0};

    // Whether a clue placed wrongly twice is on its way to its scene.
    bool GivingSolution() const { return _solving; }
    int ErrorsOf(int id) const { return TargetMisses(id); }

    void Declare(Schema& schema) override;

private:
    void OnCreate() override;
    void Start() override;
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;

    void InitVariables();
    Routine<> LerpPlaySpace(Vec3 targetPosition, float targetScale, float overtime);
    Routine<> IntroQuib();
    Routine<> PlayBackgroundRain(bool rainInput);
    Routine<> PreActivity();
    Routine<> Outro();
    Routine<> PlaySongKaraoke(AudioClipRef inputAudio);
    Routine<> RevealStorySprite(int targetID, Vec3 target, float overTime);
    void HideInteractables();
    void FindAndShowDropZone(int searchID);
    void EnableDraggables();
    void OnDragStart(Ref<Node> drag);
    void SetupDragSortingLayer(Ref<Node> drag, bool isDragging);
    void CaptureOriginalPosition(Ref<Node> target);
    Routine<> ReturnToOriginalPosition(Ref<Node> target);
    void AltOnDropDraggables(Ref<Node> drag, const DropList& hits);
    Routine<> OnDropClueSound(int soundID);
    Routine<> Correct(Ref<Node> drag, Ref<Node> correctDropZone);
    Routine<> Wrong(Ref<Node> drag, Ref<Node> correctDropZone);
    Routine<> GiveSolution(Ref<Node> drag);

    // Dragging and the wheel come back, and the paw if `paw`; never while a clue is being placed for her.
    void Unlock(bool paw);
    // A part of the story told: the clip, and a wait of its length and `pause` more.
    Wait Tell(const std::string& key, float pause = 0) { return Seconds(PlayAudioClip(Clip(key), false, 1) + pause); }
    Routine<> Reveal(int scene, std::string sound, int times, float pause);
    Routine<> MoveQuib(Vec3 to, float wait);
    Ref<Node> FindWithID(const std::vector<Ref<Node>>& nodes, int id) const;
    static int IdOf(Ref<Node> node);

    Ref<W04R02A03Scroll> _scrollData;
    Ref<Node> _quib, workFrame, scrollFrame, _songStand, _lyricObject, _backgroundObject;
    Ref<QuimborHeadFront> _quibHead;
    std::vector<Ref<Node>> _draggables, _dropZones, _subDrops;
    Ref<KaraokeStation> _songKaraoke;
    Ref<IDragDrop2dTK> _dragDrop;
    Vec3 _draggableInitPosition{0};
    bool _solving = false;
};

}  // namespace quimbor
