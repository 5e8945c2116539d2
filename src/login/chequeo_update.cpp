/*
 * Polls the shared session manager until it reports a newer version, then fills in and reveals a
 * download card. Start launches one routine, Prompt, which hands the version to Offer for the
 * texts and click handlers and then runs the dissolve and the shine in turn. InstallsFromStore
 * decides whether the link may be copied, and InLines makes it fit the card.
 */
#include "engine/input/button.h"
#include "engine/input/input.h"
#include "engine/render/effects.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"
#include "login/admin_sesion_kvt.h"
#include "support/unicode.h"

namespace quimbor {

// The update prompt: once the server has named a newer version, a download button fades in beside its link.
class ChequeoUpdate : public Component {
public:
    void Declare(Schema& schema) override {
        schema.Field("nuevaVersionText", nuevaVersionText);
        schema.Field("btnDescargar", btnDescargar);
        schema.Field("btnDescargarGO", btnDescargarGO);
        schema.Field("QuibJumpLoop", QuibJumpLoop);
        schema.Field("infoTxtLink", infoTxtLink);
        schema.Field("btnDescargarLink", btnDescargarLink);
        schema.Field("linkText", linkText);
        schema.Field("btnCopiarPortapapeles", btnCopiarPortapapeles);
        schema.Field("fadeInTime", fadeInTime);
    }

private:
    void Start() override { StartRoutine(Prompt()); }

    Routine<> Prompt() {
        const Ref<AdminSesionKVT> manager = AdminSesionKVT::Instance();
        do {
            co_await Seconds(0.5);
        } while (!manager->NuevaVersionEncontrada());
        Offer(manager->versionDownloadManagement().value());

        // One factor drives both dissolves, so button and text appear together. Offer has just
        // switched the button on, so 1 is set at once, before the tween brings it down to 0.
        const auto dissolve = [this](float factor) { btnDescargar->factor = nuevaVersionText->factor = factor; };
        dissolve(1);
        co_await Tween::Value(node, 1, 0, dissolve, {.time = fadeInTime, .ease = Ease::Linear});
        QuibJumpLoop->SetActive(true);
        co_await Seconds(1);

        const Ref<Shine> shine = btnDescargar->node->Add<Shine>();
        shine->duration = 1.5f;
        shine->loop = true;
        shine->loopDelay = 1;
        shine->Play();
    }

    void Offer(const VersionDownloadManagement& version) {
        const std::string link = version.DownloadLinkUltimaVersion().value();
        btnDescargarGO->SetActive(true);
        infoTxtLink->text = fmt::format("Descargar {} {} :", version.Producto(), version.Version());
        linkText->text = InLines(link);
        // Both handlers hold their own copy of the link, since the local is gone by the time of a
        // click.
        btnDescargarLink->onClick = [link] { Device::OpenLink(link); };
        btnCopiarPortapapeles->onClick = [link] { Input::SetClipboard(link); };
        // A store's link is only to be opened.
        const bool copyable = !InstallsFromStore(AdminSesionKVT::plataformaActual);
        linkText->node->SetActive(copyable);
        btnCopiarPortapapeles->node->SetActive(copyable);
    }

    // A link has no blank at which to wrap. The card holds three lines; the buttons use the whole link.
    static std::string InLines(const std::string& link) {
        constexpr size_t kLineLength = 19;
        constexpr size_t kRoom = 3 * kLineLength;
        // Counting in UTF-32 keeps a cut from falling inside a multi-byte character.
        std::u32string shown = ToUtf32(link);
        // A link of 60 characters keeps 56 and gains the ellipsis, 57 in all; breaks then go in at
        // 19 and 39, giving three lines of 19. The extra 1 in the step skips the break just
        // inserted, and a link of exactly 19 gets none.
        if (shown.size() > kRoom) shown = shown.substr(0, kRoom - 1) + U'…';
        for (size_t end = kLineLength; end < shown.size(); end += kLineLength + 1) shown.insert(end, 1, U'\n');
        return ToUtf8(shown);
    }

    // iOS counts always, Android only when the build flag says Play Store, and other platforms do
    // not.
    static bool InstallsFromStore(PlataformasSoportadas platform) {
        return platform == PlataformasSoportadas::iOS ||
               (platform == PlataformasSoportadas::Android && DefinePlaystoreOrAPK::TrueIsPlaystoreFalseIsAPK());
    }

    Ref<Dissolve> nuevaVersionText;
    Ref<Dissolve> btnDescargar;
    Ref<Node> btnDescargarGO;
    Ref<Node> QuibJumpLoop;
    Ref<RichText> infoTxtLink;
    Ref<Button> btnDescargarLink;
    Ref<RichText> linkText;
    Ref<Button> btnCopiarPortapapeles;
    float fadeInTime = 1;
};
QUIMBOR_COMPONENT(ChequeoUpdate);

// The same prompt under the name that the shared scene parts give it.
namespace BaseKVTM {
class ChequeoUpdate : public quimbor::ChequeoUpdate {};
}  // namespace BaseKVTM
// The bool is there only so that its initialiser registers the class during static initialisation.
[[maybe_unused]] static const bool registeredBaseKVTMChequeoUpdate =
    RegisterComponent<BaseKVTM::ChequeoUpdate>("BaseKVTM.ChequeoUpdate");

}  // namespace quimbor
