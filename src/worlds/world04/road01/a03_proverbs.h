#pragma once

#include <array>
#include <map>

#include "activity_frame/tables/resource_paths.h"

namespace quimbor {

// Eight proverbs, each with its right and its wrong meaning, and the comic of the tie that leads to them.
struct RPW04R01A03 : ResourcePathsActivity {
    // Each proverb's stem, which names its clips and its subtitles, by id.
    static constexpr std::array<const char*, 8> kStems = {
        "BromasPesadas", "BuenasPalabras", "DeTalPalo",      "ElQueBusca",
        "ElQueTermina",  "HacerElBien",    "PalabrasNecias", "QuienMuchoAbarca",
    };
    // The keys of the comic's four bubbles, in order.
    static constexpr std::array<const char*, 4> kBubbleClips = {"KidCorbataBoton", "KidSeraAsi", "AnibalHuevo1",
                                                                "AnibalHuevo2"};

    RPW04R01A03();

    std::map<int, std::string> refranes{
        {0, "Bromas pesadas, sólo al que las da le agradan."},
        {1, "Buenas palabras y buenos modos, dan gusto a todos."},
        {2, "De tal palo, tal astilla."},
        {3, "El que busca, encuentra."},
        {4, "El que termina primero, ayuda al compañero."},
        {5, "Haz el bien, sin mirar a quién."},
        {6, "A palabras necias, oídos sordos."},
        {7, "Quien mucho abarca, poco aprieta."},
    };
    std::map<int, std::string> corrects{
        {0, "Sólo el niño que realiza una broma pesada se divierte."},
        {1, "Agradamos a todos cuando somos amables."},
        {2, "Los hijos se parecen a sus padres."},
        {3, "La persona que busca con interés, encuentra lo que necesita."},
        {4, "Los amigos siempre se ayudan."},
        {5, "Hay que hacer el bien a todas las personas."},
        {6, "Cuando nos dicen una broma pesada es mejor hacernos los sordos."},
        {7, "Quien emprende muchas cosas a la vez, no desempeña ninguna bien."},
    };
    std::map<int, std::string> incorrects{
        {0, "El niño que recibe bromas pesadas lo pasa muy bien."},
        {1, "A las personas les gusta que las traten mal."},
        {2, "Las astillas son muy parecidas."},
        {3, "Hay que buscar sólo cosas grandes para encontrarlas."},
        {4, "El que termina primero es siempre el mismo."},
        {5, "Cuando haces el bien te duelen los ojos."},
        {6, "Hay personas sordas."},
        {7, "Quien toma muchas cosas, las aprieta muy fuerte y se rompen."},
    };
    // What the bubbles say, from 1; each "\n" breaks a line, and the blanks around it belong to the text.
    std::map<int, std::string> _comicDialogue{
        {1, "¡Ya sé!... La corbata sirve \n para usar el botón de \n arriba de la camisa."},
        {2, "¿Será así?, ¿será \n que el botón está para \n poder usar la corbata?"},
        {3, "Esto me suena como la \n pregunta de si fue primero el \n huevo o la gallina."},
        {4, "Nadie sabe qué es primero."},
    };
};

}  // namespace quimbor
