/*
 * Turns taps into changes on a poster and saves ready-made ones as PNG files. The slogan picker
 * changes its indexes and then redraws both texts from them, while the picture picker writes
 * straight to its sprites and node. The save screen's input only records which poster was tapped;
 * the caller then has to run the saving routine, which spans frames and leaves its outcome in the
 * success flag, path and message. Each Declare binds fields by name and checks the list lengths
 * that the indexing elsewhere relies on.
 */
#include "worlds/world08/road02/poster_aids.h"

#include "core/globals.h"
#include "core/utils/storage.h"
#include "engine/log.h"
#include "support/files.h"
#include "templates/typed/typed_answer_kit.h"

namespace quimbor::W08Aids {
namespace fs = std::filesystem;
namespace {

bool Tapped(const Ref<Collider>& control) {
    return W07Aids::WCH::Tapped(control);
}

// Throws on a list of the wrong length, with a message such as "_Fonts needs 5 entries, not 4".
void RequireCount(std::string_view field, size_t count, size_t wanted) {
    if (count != wanted) throw std::runtime_error(fmt::format("{} needs {} entries, not {}", field, wanted, count));
}

// What went wrong, for the console: the error, its kind and what it was about.
void LogFailure(const std::exception& error, const std::string& about) {
    Log::Warning("Error: {}", error.what());
    // typeid on a reference to a polymorphic class gives the thrown object's own type, so a
    // filesystem_error is logged as that and not as std::exception.
    Log::Warning("Error: {}", TypeName(typeid(error)));
    Log::Warning("Error: {}", about);
}

}  // namespace

bool SloganPicker::InputCheck() {
    if (Tapped(_Next)) {
        // From -1 (none) this gives 0, and from 4 it wraps to 0, so browsing never lands on
        // "none".
        _SelectedSlogan = _SelectedSlogan + 1 >= kSlogans ? 0 : _SelectedSlogan + 1;
    } else if (Tapped(_Previous)) {
        // Both 0 and -1 lead to 4, the last slogan; only erase brings back -1.
        _SelectedSlogan = _SelectedSlogan - 1 < 0 ? kSlogans - 1 : _SelectedSlogan - 1;
    } else if (Tapped(_Erase)) {
        _SelectedSlogan = -1;
    } else if (Tapped(_Size)) {
        _SelectedSize = (_SelectedSize + 1) % kSizes;
    } else if (Tapped(_Color)) {
        _SelectedColor = (_SelectedColor + 1) % kColors;
    } else {
        return false;
    }
    // Reached only after a tap changed an index, since the last branch has already returned.
    SetSlogan();
    return true;
}

void SloganPicker::SetSlogan() {
    // With no slogan the poster's text is empty while the preview shows a prompt, so the two texts
    // differ only in this case.
    if (_SelectedSlogan == -1) {
        _TargetText->text.clear();
        _PreviewText->text = kNoSlogan;
        _TargetText->font = _PreviewText->font = _Fonts.at(0);
    } else if (_SelectedSlogan >= 0 && _SelectedSlogan < kSlogans) {
        _TargetText->text = _PreviewText->text = kTexts.at(_SelectedSlogan);
        _TargetText->font = _PreviewText->font = _Fonts.at(_SelectedSlogan);
    }
    // Size and colour go to the poster text alone and are applied even with no slogan, so they are
    // in place when one is chosen. An index out of range leaves the old value.
    if (_SelectedSize >= 0 && _SelectedSize < kSizes) _TargetText->size = kTextSizes.at(_SelectedSize);
    if (_SelectedColor >= 0 && _SelectedColor < kColors) _TargetText->color = kColours.at(_SelectedColor);
}

void SloganPicker::Declare(Schema& schema) {
    schema.Field("_SelectedSlogan", _SelectedSlogan);
    schema.Field("_SelectedSize", _SelectedSize);
    schema.Field("_SelectedColor", _SelectedColor);
    schema.Field("_TargetText", _TargetText);
    schema.Field("_PreviewText", _PreviewText);
    schema.Field("_Next", _Next);
    schema.Field("_Previous", _Previous);
    schema.Field("_Size", _Size);
    schema.Field("_Color", _Color);
    schema.Field("_Erase", _Erase);
    schema.Field("_Fonts", _Fonts);
    // SetSlogan uses a slogan's index for its font too, so a new slogan needs a new font in the
    // data as well as a higher kSlogans.
    schema.AfterFields([this] { RequireCount("_Fonts", _Fonts.size(), kSlogans); });
}

bool PosterImagePicker::InputCheck() {
    for (size_t i = 0; i < _Opts.size(); ++i) {
        if (!Tapped(_Opts[i])) continue;
        // Button i shows picture i, so both lists must keep the same order. Size and turn stay as
        // they were for the previous picture.
        _TargetRenderer->SetPicture(_OptSprites.at(i));
        _BG->SetPicture(NotEmpty);
        return true;
    }
    if (Tapped(_SizeButton)) {
        TickSize();
        return true;
    }
    if (Tapped(_RotateButton)) {
        TickRotation();
        return true;
    }
    if (Tapped(_EraseButton)) {
        // A null picture is what makes HasPicture false. Erasing then falls through to the final
        // return, so the caller sees false although the poster changed.
        _TargetRenderer->SetPicture(nullptr);
        _BG->SetPicture(Empty);
    }
    return false;
}

void PosterImagePicker::TickSize() {
    // The mode advances before it is read: from the initial 0 the first tap gives 0.625, and after
    // 1.0 the next returns to 0.5.
    _SizeMode = (_SizeMode + 1) % std::ssize(kScales);
    const float scale = kScales.at(_SizeMode);
    _TargetTransform->localScale = {scale, scale, 1};
}

void PosterImagePicker::TickRotation() {
    // Turns add up on the node's current rotation, 20 degrees a tap, so 18 taps make a full
    // circle.
    _TargetTransform->localRotation *= glm::angleAxis(glm::radians(20.0f), Vec3(0, 0, 1));
}

void PosterImagePicker::Declare(Schema& schema) {
    schema.Field("_Opts", _Opts);
    schema.Field("_SizeButton", _SizeButton);
    schema.Field("_RotateButton", _RotateButton);
    schema.Field("_EraseButton", _EraseButton);
    schema.Field("_TargetBox", _TargetBox);
    schema.Field("_OptSprites", _OptSprites);
    schema.Field("Empty", Empty);
    schema.Field("NotEmpty", NotEmpty);
    schema.Field("_TargetRenderer", _TargetRenderer);
    schema.Field("_BG", _BG);
    schema.Field("_TargetTransform", _TargetTransform);
    schema.Field("_SizeMode", _SizeMode);
    schema.AfterFields([this] {
        RequireCount("_Opts", _Opts.size(), kPictures);
        RequireCount("_OptSprites", _OptSprites.size(), kPictures);
    });
}

bool SavePosterToFile::Input() {
    for (size_t i = 0; i < _Ops.size(); ++i) {
        if (!Tapped(_Ops[i])) continue;
        // Numbered from 1, so that 0 can mean none tapped yet; button 0 gives poster 1.
        _Selected = static_cast<int>(i) + 1;
        return true;
    }
    const auto move = [this](float by) {
        Vec3 at = _MoveMe->Position();
        at.x += by;
        // Going past an end jumps back by the whole strip of 9 x 922.5 = 8302.5. From 3690 a step
        // right reaches 4612.5, which becomes -3690. The comparison is strict because 3690 is
        // itself a stop.
        if (at.x > kEnd) at.x -= kPosters * kStep;
        if (at.x < -kEnd) at.x += kPosters * kStep;
        _MoveMe->SetPosition(at);
    };
    if (Tapped(_Left)) {
        move(kStep);
    } else if (Tapped(_Right)) {
        move(-kStep);
    }
    return false;
}

Routine<> SavePosterToFile::SaveTextureToFile() {
    _saving = true;
    _success = false;
    const std::vector<fs::path> roots = Utils::GetPlatformFilesDirs();
    if (!Utils::WritePermission()) {
        Log::Info("Couldn't get write permission.");
        _message = kNoPermission;
    } else if (roots.empty()) {
        Log::Info("Directory couldn't be selected.");
        _message = kNoRoot;
    } else {
        Log::Info("Platform directories exists.");
        // Only the folder is tried root after root; a failed write is not tried again elsewhere.
        fs::path folder;
        for (size_t root = 0; root < roots.size() && !_success; ++root) {
            // Each further root is tried in a frame of its own; the first needs no wait.
            if (root > 0) co_await NextFrame();
            folder = roots[root] / Globals::appPublicFolderName;
            Log::Info("{}", folder.string());
            try {
                if (!fs::is_directory(folder)) {
                    Log::Info("{} Doesn't exist.", folder.string());
                    fs::create_directories(folder);
                    Log::Info("{} created.", folder.string());
                }
                // For now this means only that the folder exists, and it ends the loop. A failed
                // write sets it back to false before the next co_await, so code polling between
                // frames doesn't see the interim value.
                _success = true;
            } catch (const std::exception& error) {
                LogFailure(error, folder.string());
            }
        }
        if (!_success) {
            Log::Info("Directory couldn't be created.");
            _message = kNoFolder;
        } else {
            const fs::path file = folder / fmt::format("Poster{}.png", _Selected);
            _path = file.string();
            Log::Info("{}", _path);
            // Poster 9 reads entry 8 and poster 1 entry 0; a number outside 2 to 9 also falls to
            // entry 0, which keeps the index in range.
            const PictureRef& poster = _OpSprites.at(_Selected >= 2 && _Selected <= kPosters ? _Selected - 1 : 0);
            try {
                // An existing file skips the write and still counts as success.
                if (!fs::exists(file)) {
                    Log::Info("{} Doesn't exist, saving new poster.", _path);
                    // Thrown inside the try, so a missing picture ends with the same message and
                    // flag as a failed write.
                    if (!poster) throw std::runtime_error("the poster has no picture");
                    WriteNewFile(file,
                                 [&](const fs::path& unfinished) { poster->texture.Pixels().WritePng(unfinished); });
                }
                Log::Info("Image saved at: {}", _path);
            } catch (const std::exception& error) {
                LogFailure(error, _path);
                Log::Info("Poster couldn't be saved.");
                _message = kNotWritten;
                _success = false;
            }
        }
    }
    // The outcome is already set while saving still reads true for one more frame, so whoever
    // waits for saving to fall finds it complete.
    co_await NextFrame();
    _saving = false;
}

void SavePosterToFile::Clear() {
    _saving = _success = false;
    _path.clear();
    _message.clear();
}

void SavePosterToFile::Declare(Schema& schema) {
    schema.Field("_Selected", _Selected);
    schema.Field("_DoneButton", _DoneButton);
    schema.Field("_Ops", _Ops);
    schema.Field("_OpSprites", _OpSprites);
    schema.Field("_Left", _Left);
    schema.Field("_Right", _Right);
    schema.Field("_MoveMe", _MoveMe);
    schema.AfterFields([this] {
        // Input numbers posters by their place in _Ops and the save looks them up in _OpSprites,
        // so the two lists need equal length and order.
        RequireCount("_Ops", _Ops.size(), kPosters);
        RequireCount("_OpSprites", _OpSprites.size(), kPosters);
    });
}

QUIMBOR_COMPONENT(SloganPicker);
QUIMBOR_COMPONENT(PosterImagePicker);
QUIMBOR_COMPONENT(SavePosterToFile);

}  // namespace quimbor::W08Aids
