/*
 * Holds the data for an exercise in which one of two rows shows pictures in the order they are
 * spoken. The constructor registers a clip for each series under its key, and the game logic later
 * uses that key to speak it. The lists must agree in length, because the logic walks a row's
 * pictures and reads a position for each. The logic shuffles sequences in place, so nothing may
 * depend on the order of its entries.
 */
#pragma once

#include "activity_frame/tables/resource_paths.h"

namespace quimbor {

// The series of pictures that the child may be asked to recognise.
struct RPW01R02A02 : ResourcePathsActivity {
    // An entry that leaves out positionsB gets a copy of positionsA, which works because
    // positionsA is declared, and so initialised, first. Positions belong to the row and not to
    // the order shown in it: the upper row uses positionsA whether it holds pictures or decoy. The
    // decoy must hold as many pictures as the right order and differ from it, or both rows would
    // look right.
    struct Series {
        // Must be unique, since the clip is looked up by it; the second fruit series is called
        // Frutas2 for that reason.
        std::string key;
        // The name of the recording, used just once, when the constructor pairs it with the key.
        std::string clip;
        // As they are spoken, and the same pictures in another order.
        Strings pictures, decoy;
        // Of the pictures in the upper row, and in the lower one where they differ.
        std::vector<Vec2> positionsA, positionsB = positionsA;
    };

    RPW01R02A02() {
        SetOpening("audiointroduccionactividad", "identificalaserie", "Identifica la serie y presiónala.");
        renderBackground = false;
        backgroundColor = Color::Hex(0xBCDEB6);
        // The first closes the introduction, and the other two are spoken by the left and right
        // buttons.
        AddClips({{"QuibReconoces", "veamossireconoces"}, {"QuibIzq", "izquierda"}, {"QuibDer", "derecha"}});
        // Entered straight into the map, with its path built from audiosRoadPath. It is played
        // after a first miss, before the series is named again.
        clips["QuibListen"] = audiosRoadPath + "escucha";
        // Default member initialisers run before this body, so sequences is already filled. The
        // kitchen entry puts secuencia05 under "Cocina", and speaking "Cocina" then plays it. A
        // new series needs no other registration.
        for (const Series& series : sequences) AddClips({{series.key, series.clip}});
    }

    // A sample for the introduction, never asked as a question. The logic reveals one picture for
    // each of its three arrows, so a fourth would be placed but stay hidden.
    Strings intro{"Elefante", "Duende", "Gallo"};
    // One offset for each picture of the sample, in the same order, with y at 0 because the logic
    // sets the height on the row itself.
    std::vector<Vec2> introPositions{{-260, 0}, {20, 0}, {260, 0}};

    // clang-format off
    std::vector<Series> sequences{
        {"Cocina", "secuencia05", {"Olla", "Microondas", "Esponja"}, {"Microondas", "Olla", "Esponja"},
         {{-280, 0}, {0, 0}, {280, 0}}},
        {"Frutas", "secuencia11", {"Frutilla", "Sandia", "Naranja"}, {"Sandia", "Frutilla", "Naranja"},
         {{-280, 0}, {0, 0}, {280, 0}}},
        {"Ropas", "secuencia19", {"Poncho", "Polera", "Pantalon", "Calcetin"}, {"Pantalon", "Polera", "Poncho", "Calcetin"},
         {{-280, 0}, {-80, 0}, {110, 0}, {280, 0}}},
        {"Pan", "secuencia06", {"Pan", "Trigo", "Harina", "Horno"}, {"Horno", "Trigo", "Harina", "Pan"},
         {{-280, 0}, {-110, 0}, {60, 0}, {280, 0}}},
        {"Naturaleza", "secuencia16", {"Olas", "Montanas", "Nubes"}, {"Olas", "Nubes", "Montanas"},
         {{-280, 20}, {-30, 0}, {250, 0}}},
        {"Aves", "secuencia02", {"Gallina", "Pollito", "Gallo"}, {"Gallo", "Pollito", "Gallina"},
         {{-260, 5}, {0, 5}, {260, 5}}},
        {"Personas", "secuencia22", {"Marinero", "Mago", "Duende", "Bruja"}, {"Marinero", "Bruja", "Duende", "Mago"},
         {{-295, 0}, {-100, 0}, {100, 0}, {295, 0}}},
        {"Tecnologia", "secuencia09", {"Computador", "Impresora", "Microondas"}, {"Microondas", "Impresora", "Computador"},
         {{-260, 0}, {0, 0}, {260, 0}}},
        {"Animales", "secuencia01", {"Oso", "Elefante", "Girafa", "Oveja"}, {"Oso", "Girafa", "Elefante", "Oveja"},
         {{-300, 0}, {-100, 5}, {110, 3}, {300, 0}}, {{-300, 0}, {-130, 3}, {70, 5}, {300, 0}}},
        {"Insecto", "secuencia03", {"Abeja", "Libelula", "Mariposa", "Mosca"}, {"Abeja", "Mosca", "Mariposa", "Libelula"},
         {{-300, 0}, {-70, 0}, {100, 0}, {280, -20}}, {{-300, 0}, {-110, -20}, {70, 0}, {280, 0}}},
        {"Reptiles", "secuencia04", {"Dinosaurio", "Tortuga", "Serpiente", "Caiman"}, {"Serpiente", "Tortuga", "Caiman", "Dinosaurio"},
         {{-300, 0}, {-110, 0}, {80, 5}, {260, 0}}, {{-300, 5}, {-110, 0}, {80, 0}, {290, 0}}},
        {"Dulces", "secuencia07", {"Pastel", "Pinata", "Miel", "Torta"}, {"Pastel", "Pinata", "Torta", "Miel"},
         {{-280, 0}, {-90, 0}, {100, 0}, {280, 0}}, {{-280, 0}, {-90, 0}, {110, 0}, {300, 0}}},
        {"Refugios", "secuencia08", {"Granja", "Iglu", "Iglesia"}, {"Iglu", "Granja", "Iglesia"},
         {{-280, 0}, {40, 0}, {310, 5}}},
        {"Frutas2", "secuencia10", {"Platano", "Pina", "Palta", "Pera"}, {"Palta", "Pera", "Pina", "Platano"},
         {{-280, -10}, {-80, 5}, {100, 0}, {280, 0}}, {{-300, 0}, {-110, 0}, {80, 5}, {280, -10}}},
        {"Ferreteria", "secuencia12", {"Martillo", "Tabla", "Pala", "Pintura"}, {"Martillo", "Pala", "Pintura", "Tabla"},
         {{-320, 0}, {-110, 0}, {100, 5}, {300, 5}}, {{-320, 0}, {-100, 5}, {90, 5}, {280, 0}}},
        {"Instrumentos", "secuencia13", {"Piano", "Flauta", "Violin", "Guitarra"}, {"Violin", "Guitarra", "Piano", "Flauta"},
         {{-290, 0}, {-100, 0}, {110, 0}, {300, 5}}, {{-280, 0}, {-100, 5}, {90, 0}, {290, 0}}},
        {"Transporte", "secuencia14", {"Tren", "Avion", "Monopatin", "Auto"}, {"Tren", "Avion", "Auto", "Monopatin"},
         {{-300, 0}, {-110, 0}, {90, 0}, {290, 7}}},
        {"Cielo", "secuencia15", {"Sol", "Estrella", "Meteorito"}, {"Sol", "Meteorito", "Estrella"},
         {{-280, 5}, {0, 0}, {280, 0}}},
        {"Jardin", "secuencia17", {"Arcoiris", "Arbol", "Planta"}, {"Arbol", "Arcoiris", "Planta"},
         {{-240, 0}, {0, 5}, {240, 5}}, {{-260, 5}, {0, 0}, {240, 5}}},
        {"Utiles", "secuencia18", {"Goma", "Sacapuntas", "Cuaderno", "Mochila"}, {"Sacapuntas", "Mochila", "Goma", "Cuaderno"},
         {{-280, 0}, {-100, 0}, {80, 0}, {280, 0}}, {{-280, 0}, {-110, 0}, {80, 0}, {260, 0}}},
        {"Accesorios", "secuencia20", {"Pipa", "Peineta", "Maleta"}, {"Pipa", "Maleta", "Peineta"},
         {{-260, 0}, {0, 0}, {260, 0}}},
        {"Familia", "secuencia21", {"Mama", "Papa", "Abuelo", "Hija"}, {"Abuelo", "Mama", "Hija", "Papa"},
         {{-260, 0}, {-90, 0}, {90, 0}, {260, 0}}},
        {"Microfono", "secuencia23", {"Radio", "Microfono", "Pito"}, {"Microfono", "Pito", "Radio"},
         {{-260, 0}, {0, 0}, {260, 0}}},
        {"Cuarto", "secuencia24", {"Cama", "Velador", "Mesa", "Silla"}, {"Velador", "Mesa", "Cama", "Silla"},
         {{-260, 0}, {-30, 0}, {170, 0}, {340, 0}}, {{-310, 0}, {-110, 0}, {150, 0}, {340, 0}}},
    };
    // clang-format on
};

}  // namespace quimbor
