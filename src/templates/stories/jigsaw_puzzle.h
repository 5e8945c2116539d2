#pragma once

#include "activity_frame/base_game_logic.h"
#include "templates/stories/drag_tables.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {

class StageClock;

// The puzzles of one game, in their order of play: some of each size, but never all of either list. Throws when the
// table has too few.
Strings DrawPuzzles(const RPJigsawPuzzle& table);

// A series of jigsaws of four or six pieces, in a scene that extends Prefabs/Jigsaw/Activity. Wrong drops cost nothing.
// On the high level each puzzle has thirty seconds, and running out of them ends the game with one star.
class ActivityJigsawPuzzle : public GameLogic<RPJigsawPuzzle> {
protected:
    Routine<> LoadMedia() override;
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    Routine<> EndActivity() override;
    void EnableInteractions(bool enable) override;
    void Update() override;

    // Follows a finished puzzle.
    virtual Routine<> ToNextPuzzle();
    // Shows the current puzzle's board, with its pieces dealt down both sides at the places of its "Deal".
    virtual void StartPuzzle();
    // Gives the piece its picture and lets it be dragged.
    virtual void SetPuzzle4PiecesSprites(int index) { SetUpPiece(index); }
    virtual void SetPuzzle6PiecesSprites(int index) { SetUpPiece(index); }
    virtual void OnDragStart(Ref<Node> drag);
    virtual void OnDrop(Ref<Node> drop, const DropList& hits);
    // When a piece has reached its socket, or is back where it was picked up.
    virtual Routine<> DropMoveComplete();

    const std::string& Puzzle() const { return _selectedPuzzles.at(_progress); }
    bool IsPuzzle4Pieces(const std::string& puzzle) const;
    int PieceCount() const { return IsPuzzle4Pieces(Puzzle()) ? 4 : 6; }
    // The pieces are its first children, row by row.
    Ref<Node> Board() const { return IsPuzzle4Pieces(Puzzle()) ? _puzzle4 : _puzzle6; }
    bool BoardComplete() const { return _piecesPlaced == PieceCount(); }

    Strings _selectedPuzzles;
    // After the introduction he waits below the screen, inactive.
    Ref<Node> _quib;

private:
    Routine<> IntroSequence();
    void NextPuzzles();
    void SetUpPiece(int index);
    void EnableDropZones(bool enable);
    void CaptureObjectPosition(Ref<Node> piece) { _initPos = piece->localPosition; }
    // A piece let go on the bare table stays there, and is picked up from there next time.
    void SavePieceNewPosition(Ref<Node> piece);
    void PlacePiece(Ref<Node> piece, Ref<Node> socket);
    // Glides the piece to a place on its board.
    Routine<> MoveDropHash(Ref<Node> piece, Vec3 localPlace);

    Ref<Node> _puzzle4, _puzzle6;
    Ref<StageClock> _clock;
    Ref<IDragDrop2dTK> _dragDrop;
    // Where the held piece was picked up, on its board.
    Vec3 _initPos{0};
    int _piecesPlaced = 0;
};

}  // namespace quimbor
