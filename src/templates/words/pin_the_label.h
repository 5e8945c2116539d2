#pragma once

#include "activity_frame/base_game_logic.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "templates/words/word_tables.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {

class KaraokeStationMini;

// The child reads the word on a label and drags it onto the one of three pictures that shows it. A first miss sends
// the label back and reads it while its letters light up; at the second the label pins itself. A tap on a picture
// says its word.
class PinTheLabel : public GameLogic<RPPinTheLabel> {
public:
    void Declare(Schema& schema) override;

protected:
    void Start() override;
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    void EnableInteractions(bool enable) override;
    void NextTurn() override;
    Routine<> ShowAnswer() override;

    // Shows the exercise's three pictures, and its word on the label.
    virtual void PrepararCuadrosEtiqueta();

    // Seconds between a first miss and the reading of the label.
    float tiempoAudioKaraoke = 0;
    int juegoActual = 0;
    // Word numbers: in the order in which they are asked, and those on the three pictures.
    std::vector<int> _seleccionar, _almacenandoJuego;
    // A word number's key, which names its clip; each key's label, and its picture, named like its clip's file.
    std::map<int, std::string> _palabras;
    StringMap _textos, _dibujos;

private:
    Routine<> Inicio();
    // Lays out the next exercise and opens it.
    void SiguienteJuego();
    Routine<> Correcto(Ref<Node> drag);
    Routine<> Error(Ref<Node> drag);
    Routine<> PlayKaraokePalabra(float time);
    void SonidoCuadro(Ref<Node> frame);
    void OnDropDraggables(Ref<Node> drag, const DropList& hits);
    void VolverPosicionOriginal();
    void PosicionOk();
    void BotonesAudios(bool habilitado);
    const std::string& Palabra() const { return _palabras.at(juegoActual); }

    Ref<IDragDrop2dTK> _DragDrop;
    Ref<QuimborHeadFront> _quimbor;
    Ref<Node> DropZoneValido;
    Ref<RichText> _dragText, _finalText;
    Ref<KaraokeStationMini> karaokeNombre;
    std::vector<Ref<Sprite>> _sprites;
    std::vector<Ref<Node>> _frames;
};

}  // namespace quimbor
