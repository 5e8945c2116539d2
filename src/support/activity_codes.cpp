#include "support/activity_codes.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace quimbor {
namespace {

struct Played {
    const char* slot;
    // The code of the first release, if the slot had one. Stored results rely on it, so it never changes.
    const char* firstCode;
    const char* title;
    // A vowel's board, whose four modes send results of their own.
    bool modes = false;
};

constexpr std::array<const char*, 4> kModeTitles{"barco", "trazo", "canción", "pintura"};

// Every slot on a road, in the order of the map.
// clang-format off
const std::vector<Played> kPlayed{
    {"W01R01A00", "MW01R01A00", "Poema de lo que siente un niño"},
    {"W01R01A01", "MW01R01A01", "Completar los versos del poema"},
    {"W01R01A02", "MW01R01A02", "Armar la cara de una emoción"},
    {"W01R01A03", "", "Máquina de palabras de sentimientos"},
    {"W01R01A04", "MW01R01A03", "Memorice de caritas"},
    {"W01R01A05", "", "Memorice de exclamaciones"},
    {"W01R01A06", "MW01R01A04", "El retrato que muestra un sentimiento"},
    {"W01R02A00", "MW01R02A00", "Quimbor traza en la pizarra"},
    {"W01R02A01", "MW01R02A01", "Llevar figuras por caminos"},
    {"W01R02A02", "", "Recordar cosas en orden"},
    {"W01R02A03", "MW01R02A02", "Ordenar la pieza"},
    {"W01R02A04", "MW01R02A03", "La familia en su casa"},
    {"W01R03A00", "MW01R03A00", "Canción del cuerpo"},
    {"W01R03A01", "", "El nombre de cada parte del cuerpo"},
    {"W01R03A02", "MW01R03A01", "El dibujo de cada parte del cuerpo"},
    {"W01R03A03", "MW01R03A02", "Adivinanzas del cuerpo"},
    {"W01R03A04", "MW01R03A03", "Rompecabezas por sílabas"},
    {"W01R03A05", "MW01R03A04", "Los nombres alrededor del cuerpo"},

    {"W02R01A00", "MW02R01A00", "Cuento de los músicos del pueblo"},
    {"W02R01A01", "MW02R01A01", "Los animales del cuento"},
    {"W02R01A02", "", "Repetir la canción de los músicos"},
    {"W02R01A03", "MW02R01A02", "Ordenar las escenas del cuento"},
    {"W02R01A04", "MW02R01A03", "El dibujo de cada palabra"},
    {"W02R02A00", "MW02R02A00", "Tablero de la a", true},
    {"W02R02A01", "MW02R02A01", "Ruleta de las vocales"},
    {"W02R02A02", "MW02R02A02", "¿Tiene la vocal?"},
    {"W02R02A03", "MW02R02A03", "La vocal que falta"},
    {"W02R02A04", "", "Todas las vocales de una palabra"},
    {"W02R03A00", "MW02R03A00", "Quimbor detective"},
    {"W02R03A01", "MW02R03A01", "Animales escondidos entre las hojas"},
    {"W02R03A02", "MW02R03A02", "El nombre que rima"},
    {"W02R03A03", "MW02R03A03", "Máquina de mascotas"},

    {"W03R01A00", "MW03R01A00", "Cuento de la gallinita roja"},
    {"W03R01A01", "MW03R01A01", "Ordenar los dibujos del cuento"},
    {"W03R01A02", "MW03R01A02", "Completar el cuento"},
    {"W03R01A03", "MW03R01A03", "¿Verdadero o falso?"},
    {"W03R02A00", "MW03R03A00", "La tienda de cada compra"},
    {"W03R02A01", "MW03R03A01", "Llenar el canasto de frutas"},
    {"W03R02A02", "MW03R03A02", "Ensalada de frutas"},
    {"W03R02A03", "MW03R03A03", "Completar frases de la cocina"},
    {"W03R03A00", "MW03R02A00", "Tablero de la e", true},
    {"W03R03A01", "MW03R02A01", "Ruleta de la e"},
    {"W03R03A02", "MW03R02A02", "¿Tiene una e?"},
    {"W03R03A03", "MW03R02A03", "La e que falta"},
    {"W03R03A04", "", "Tablero de la p"},
    {"W03R03A05", "", "Ruleta de sílabas de la p"},
    {"W03R03A06", "", "La sílaba que falta, con p"},
    {"W03R03A07", "", "Cada palabra a su dibujo, con p"},
    {"W03R03A08", "", "Tablero de la l"},
    {"W03R03A09", "", "Ruleta de sílabas de la l"},
    {"W03R03A10", "", "La sílaba que falta, con l"},
    {"W03R03A11", "", "Cada palabra a su dibujo, con l"},

    {"W04R01A00", "", "Cuento de la corbata"},
    {"W04R01A01", "", "El invitado que Quimbor describe"},
    {"W04R01A02", "", "Historieta de palabras de sonido"},
    {"W04R01A03", "", "Refranes"},
    {"W04R02A00", "", "Película de la aldea"},
    {"W04R02A01", "", "Rompecabezas de los personajes"},
    {"W04R02A02", "", "Las ocho diferencias"},
    {"W04R02A03", "", "Cuento de los sonidos de la lluvia"},
    {"W04R03A00", "", "Tablero de la s"},
    {"W04R03A01", "", "Ruleta de sílabas de la s"},
    {"W04R03A02", "", "Palabras por completar, con s"},
    {"W04R03A03", "", "Oraciones por armar, con s"},
    {"W04R03A04", "", "Tablero de la n"},
    {"W04R03A05", "", "Ruleta de sílabas de la n"},
    {"W04R03A06", "", "Palabras por completar, con n"},
    {"W04R03A07", "", "Oraciones por armar, con n"},
    {"W04R03A08", "", "Tablero de la t"},
    {"W04R03A09", "", "Ruleta de sílabas de la t"},
    {"W04R03A10", "", "Palabras por completar, con t"},
    {"W04R03A11", "", "Oraciones por armar, con t"},

    {"W05R01A00", "", "Cuento de la micro que voló"},
    {"W05R01A01", "", "Ordenar el cuento de la micro"},
    {"W05R01A02", "", "La palabra que no va con las otras"},
    {"W05R01A03", "", "La palabra que falta en la oración"},
    {"W05R02A00", "", "Película de las calles"},
    {"W05R02A01", "", "Señales del tránsito"},
    {"W05R02A02", "", "Rutas en un plano"},
    {"W05R02A03", "", "Huellas hasta los materiales"},
    {"W05R03A00", "", "Tablero de la d"},
    {"W05R03A01", "", "Ruleta de sílabas de la d"},
    {"W05R03A02", "", "Palabras por completar, con d"},
    {"W05R03A03", "", "Oraciones por armar, con d"},
    {"W05R03A04", "", "Tablero de la b"},
    {"W05R03A05", "", "Ruleta de sílabas de la b"},
    {"W05R03A06", "", "Palabras por completar, con b"},
    {"W05R03A07", "", "Oraciones por armar, con b"},
    {"W05R03A08", "", "Tablero de la r"},
    {"W05R03A09", "", "La r suave y la fuerte"},
    {"W05R03A10", "", "Palabras por completar, con r"},
    {"W05R03A11", "", "Oraciones por armar, con r"},

    {"W06R01A00", "MW04R01A00", "Libro de Pomaire"},
    {"W06R01A01", "MW04R01A01", "El nombre de cada dibujo"},
    {"W06R01A02", "MW04R01A02", "Ordenar las historias del pueblo"},
    {"W06R01A03", "MW04R01A03", "Completar los cuentos del pueblo"},
    {"W06R02A00", "MW04R03A00", "La gente del pueblo trabajando"},
    {"W06R02A01", "MW04R03A01", "Memorice de oficios"},
    {"W06R02A02", "MW04R03A02", "La herramienta de cada trabajador"},
    {"W06R02A03", "MW04R03A03", "Quién resuelve cada problema"},
    {"W06R03A00", "MW04R02A00", "Tablero de la i", true},
    {"W06R03A01", "MW04R02A01", "Ruleta de la i"},
    {"W06R03A02", "MW04R02A02", "¿Tiene una i?"},
    {"W06R03A03", "MW04R02A03", "La i que falta"},
    {"W06R03A04", "", "Tablero de la f"},
    {"W06R03A05", "", "Ruleta de sílabas de la f"},
    {"W06R03A06", "", "Palabras por completar, con f"},
    {"W06R03A07", "", "Oraciones por armar, con f"},
    {"W06R03A08", "", "Tablero de la j"},
    {"W06R03A09", "", "Ruleta de sílabas de la j"},
    {"W06R03A10", "", "Palabras por completar, con j"},
    {"W06R03A11", "", "Oraciones por armar, con j"},

    {"W07R01A00", "MW05R01A00", "Poema del viento de otoño"},
    {"W07R01A01", "MW05R01A01", "¿Está en el poema?"},
    {"W07R01A02", "MW05R01A02", "Máquina de opuestos"},
    {"W07R01A03", "MW05R01A03", "Sopa de letras contra el reloj"},
    {"W07R02A00", "MW05R03A00", "Película de las estaciones"},
    {"W07R02A01", "MW05R03A01", "El paisaje de cada estación"},
    {"W07R02A02", "MW05R03A02", "El tiempo en el mapa de Chile"},
    {"W07R02A03", "MW05R03A03", "Adivinanzas del tiempo"},
    {"W07R03A00", "MW05R02A00", "Tablero de la o", true},
    {"W07R03A01", "MW05R02A01", "Ruleta de la o"},
    {"W07R03A02", "MW05R02A02", "¿Tiene una o?"},
    {"W07R03A03", "MW05R02A03", "La o que falta"},
    {"W07R03A04", "", "Tablero de la ñ"},
    {"W07R03A05", "", "Ruleta de sílabas de la ñ"},
    {"W07R03A06", "", "Palabras por completar, con ñ"},
    {"W07R03A07", "", "Escribir la canción de la muñeca"},
    {"W07R03A08", "", "Tablero de la h"},
    {"W07R03A09", "", "Ruleta de sílabas de la h"},
    {"W07R03A10", "", "Palabras por completar, con h"},
    {"W07R03A11", "", "Escribir el poema de los barquitos de papel"},

    {"W08R01A00", "MW06R01A00", "Cuento de los dos patos"},
    {"W08R01A01", "MW06R01A01", "Las cosas de cada pato en su mundo"},
    {"W08R01A02", "MW06R01A02", "Esto demuestra que es muy..."},
    {"W08R01A03", "MW06R01A03", "Ordenar la historia de los patos"},
    {"W08R02A00", "MW06R03A00", "Película del cuidado del planeta"},
    {"W08R02A01", "MW06R03A01", "Separar la basura"},
    {"W08R02A02", "MW06R03A02", "Póster con un lema"},
    {"W08R02A03", "MW06R03A03", "Preguntas del medio ambiente"},
    {"W08R03A00", "MW06R02A00", "Tablero de la u", true},
    {"W08R03A01", "MW06R02A01", "Ruleta de la u"},
    {"W08R03A02", "MW06R02A02", "¿Tiene una u?"},
    {"W08R03A03", "MW06R02A03", "La u que falta"},
    {"W08R03A04", "", "Tablero de la v"},
    {"W08R03A05", "", "Ruleta de sílabas de la v"},
    {"W08R03A06", "", "Palabras por completar, con v"},
    {"W08R03A07", "", "Escribir la canción del caballito blanco"},
    {"W08R03A08", "", "Tablero de la ll"},
    {"W08R03A09", "", "Ruleta de sílabas de la ll"},
    {"W08R03A10", "", "Palabras por completar, con ll"},
    {"W08R03A11", "", "Escribir la canción del anillo amarillo"},

    {"W09R01A00", "", "Relato de Josué, niño aymara"},
    {"W09R01A01", "", "Ropa, casa y familia aymara"},
    {"W09R01A02", "", "El instrumento aymara por su sonido"},
    {"W09R01A03", "", "Tablero y diccionario de la y"},
    {"W09R01A04", "", "Escribir el cuento del rebaño"},
    {"W09R01A05", "", "Tablero y diccionario de la z"},
    {"W09R01A06", "", "Escribir el cuento de la zampoña"},
    {"W09R02A00", "", "Relato de Vaikiragui, niña de Rapa Nui"},
    {"W09R02A01", "", "Ropa, casa y familia de Rapa Nui"},
    {"W09R02A02", "", "El instrumento de Rapa Nui por su sonido"},
    {"W09R02A03", "", "Tablero y diccionario de la k"},
    {"W09R02A04", "", "Escribir el cuento de la kermés"},
    {"W09R02A05", "", "Tablero y diccionario de la x"},
    {"W09R02A06", "", "Escribir el cuento del xilófono"},
    {"W09R03A00", "", "Relato de Llufke, niña mapuche"},
    {"W09R03A01", "", "Ropa, ruca y familia mapuche"},
    {"W09R03A02", "", "El instrumento mapuche por su sonido"},
    {"W09R03A03", "", "Tablero y diccionario de la w"},
    {"W09R03A04", "", "Escribir el cuento del We Tripantu"},
};
// clang-format on

std::vector<ActivityCode> Listed() {
    std::vector<ActivityCode> codes;
    for (const Played& played : kPlayed) {
        const std::string name = *played.firstCode ? played.firstCode : played.slot;
        codes.push_back({name, played.slot, 0, played.title});
        if (!played.modes) continue;
        for (int mode = 1; mode <= static_cast<int>(kModeTitles.size()); ++mode) {
            codes.push_back({fmt::format("{}P{:02}", name, mode), played.slot, mode,
                             fmt::format("{}: {}", played.title, kModeTitles.at(mode - 1))});
        }
    }
    // A mode's suffix sorts it between its board and the board's road's next code, as the first release numbered
    // them; a slot's own name, which begins with "W", after all of those.
    std::ranges::sort(codes, {}, &ActivityCode::name);
    return codes;
}

}  // namespace

const std::vector<ActivityCode>& ActivityCodes() {
    static const std::vector<ActivityCode> codes = Listed();
    return codes;
}

const ActivityCode* FindActivityCode(std::string_view name) {
    const std::vector<ActivityCode>& codes = ActivityCodes();
    const auto found = std::ranges::lower_bound(codes, name, {}, &ActivityCode::name);
    return found != codes.end() && found->name == name ? &*found : nullptr;
}

}  // namespace quimbor
