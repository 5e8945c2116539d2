#pragma once

#include <array>
#include <vector>

#include "engine/collision/collider.h"
#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/text/rich_text.h"

// The slogan poster's board and its save screen. None of them reads input by itself: the activity polls each once a
// frame.
namespace quimbor::W08Aids {

// The slogan of the poster: one of five, in a size and a colour, previewed in the chooser.
class SloganPicker : public Component {
public:
    static constexpr int kSlogans = 5, kSizes = 4, kColors = 3;
    static constexpr std::array<const char*, kSlogans> kTexts{
        "A reciclar, a reciclar, ¡muchos árboles vamos a salvar!",
        "En tus manos está nuestro mundo. ¡RECICLA!",
        "Vamos a reciclar, ¡ven a ayudar!",
        "Reciclando me hago GRANDE",
        "Reciclando, reciclando... vamos avanzando",
    };
    static constexpr auto kNoSlogan = "Elige un eslogan";
    static constexpr std::array<float, kSizes> kTextSizes{33, 36, 39, 42};
    static constexpr std::array<Color, kColors> kColours{Color{0, 0, 0, 1}, Color{1, 0, 0, 1},
                                                         Color{0, 0.39607844f, 0.7764706f, 1}};

    // -1 while none is chosen.
    int _SelectedSlogan = -1, _SelectedSize = 0, _SelectedColor = 0;
    Ref<RichText> _TargetText, _PreviewText;
    Ref<Collider> _Next, _Previous, _Size, _Color, _Erase;
    // The font of each slogan; with none chosen the first.
    std::vector<Font> _Fonts;

    // At most one tap: next, previous, erase, size, colour. True when one changed the slogan.
    bool InputCheck();
    // Shows the chosen slogan in both texts, and its size and colour on the poster.
    void SetSlogan();

    void Declare(Schema& schema) override;
};

// The poster's picture: one of five, which the child moves, resizes and turns.
class PosterImagePicker : public Component {
public:
    static constexpr int kPictures = 5;
    static constexpr std::array<float, 4> kScales{0.5f, 0.625f, 0.85f, 1.0f};

    std::vector<Ref<Collider>> _Opts;
    Ref<Collider> _SizeButton, _RotateButton, _EraseButton;
    // A press inside it takes hold of the picture.
    Ref<Collider> _TargetBox;
    std::vector<PictureRef> _OptSprites;
    // The picture's place without and with a picture.
    PictureRef Empty, NotEmpty;
    // No picture shown is no picture chosen.
    Ref<Sprite> _TargetRenderer;
    Ref<Sprite> _BG;
    Ref<Node> _TargetTransform;
    int _SizeMode = 0;

    // At most one tap: a picture, size, turn or erase. True when the picture was chosen, resized or turned.
    bool InputCheck();
    void TickSize();
    void TickRotation();
    bool HasPicture() const { return _TargetRenderer->GetPicture() != nullptr; }

    void Declare(Schema& schema) override;
};

// The save screen: a strip of nine ready-made posters, browsed with two arrows. A tapped one is saved as
// Pindaral/Poster<N>.png under the first storage root that takes the folder, and a poster already there stays as it is.
class SavePosterToFile : public Component {
public:
    static constexpr int kPosters = 9;
    static constexpr float kStep = 922.5f, kEnd = 3690;

    static constexpr auto kSavedAt = "Póster guardado en: ";
    static constexpr auto kNoPermission = "No se puede obtener permisos de escritura.";
    static constexpr auto kNoRoot = "Directorio raíz no pudo ser seleccionado.";
    static constexpr auto kNoFolder = "Directorio 'Pindaral' no pudo ser creado.";
    static constexpr auto kNotWritten = "Póster no pudo ser creado o guardado en el dispositivo.";

    // The poster last tapped, 1 to 9; 0 before the first.
    int _Selected = 0;
    Ref<Collider> _DoneButton;
    std::vector<Ref<Collider>> _Ops;
    std::vector<PictureRef> _OpSprites;
    Ref<Collider> _Left, _Right;
    // The strip, which stops at every step from -kEnd to kEnd, one poster in the middle at each.
    Ref<Node> _MoveMe;

    bool saving() const { return _saving; }
    bool success() const { return _success; }
    const std::string& path() const { return _path; }
    const std::string& message() const { return _message; }

    // At most one tap: a poster (true) or an arrow (false).
    bool Input();
    // Saves poster `_Selected`, a step a frame; `saving` is true from its first step to its last.
    Routine<> SaveTextureToFile();
    void Clear();
    void SaveToFile(int id) { _Selected = id; }

    void Declare(Schema& schema) override;

private:
    bool _saving = false, _success = false;
    std::string _path, _message;
};

}  // namespace quimbor::W08Aids
