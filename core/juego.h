#pragma once

#include "core/almacen.h"
#include "core/catalogo.h"
#include "core/coincide.h"
#include "core/estado.h"
#include "core/historia.h"
#include "core/mandos.h"
#include "core/ventana.h"
#include "core/ventana_traducida.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The game behind the game window: its state, the handlers of the window's
// events, and what the story's actions do with them. The story speaks
// Spanish; the game shows its texts, and matches its orders, in the
// catalog's language.
class Juego {
    // The window in the catalog's language, which the story speaks to unless
    // the game speaks Spanish.
    VentanaTraducida traducida;

public:
    Juego(Ventana& ventana, Almacen& almacen, const Historia& historia,
          const Catalogo& catalogo = Catalogo::Ninguno());

    GameState estado;

    // Events of the game window.
    void Empezar();           // first showing of the window
    void Pulsar(Mando mando); // a control the game answers
    bool Guardar();           // whether the line was kept
    bool Cargar();            // whether a game was loaded
    // A game its host kept, back as it stood: the state of this saved line
    // and its place's pictures, nothing said. Nothing changes where the line
    // is no saved game.
    bool Reanudar(std::string_view partida);

    // Who stands in the current place, e.g. "Fray Supremus"; empty where nobody does.
    std::u16string_view NombrePersonaje() const;
    // What a verb picture puts into the command box, in the catalog's language.
    std::u16string_view Verbo(Mando verbo) const;

    // The current place's name, e.g. "Segunda cocina"; empty before the game starts.
    std::u16string_view NombreLugar() const;

    // For the story's actions: the window, in the catalog's language.
    Ventana& ventana;
    // The pictures of the place where the protagonist now stands.
    void MostrarFotosDelLugar();
    // The pattern of every answer: empty the list, append the lines, empty
    // the command box.
    void Responder(std::initializer_list<std::u16string_view> lineas);
    // One line while the field is 0, another while it is 1, and none for
    // any other value (only a hand-edited saved game holds one).
    void ResponderSegun(std::int16_t campo, std::u16string_view con0, std::u16string_view con1);
    // The answer to an order that says no phrase of the place.
    void NoEntendido();

private:
    // The handlers of the controls.
    void PulsarVerbo(Mando verbo);
    void DescribirLugar();
    void Salidas();
    void Objetos();
    void PulsarPersonaje(); // while the picture is visible
    // Tells a screen reader what a click wrote into the command box.
    void DecirOrdenes();
    void Limpiar();
    void Interpretar(); // Enter

    void Mover(Lugar destino);
    const Escena* EscenaActual() const;
    const Personaje* PersonajeActual() const;

    Almacen& almacen;
    const Historia& historia;
    const Catalogo& catalogo;
    // How its language compares orders.
    const Caja caja;
    // Each phrase of the table as the catalog words it, comparable, and its
    // letters, in the table's order.
    std::vector<std::u16string> frasesDichas;
    std::vector<std::uint64_t> letrasDeFrases;
};

// What the story's verb picture puts into the command box, in the
// catalog's language: the game's and the page's one lookup of it.
std::u16string_view VerboDeFoto(const Historia& historia, const Catalogo& catalogo, Mando verbo);

// A verb as a screen reader names its picture: without its blank, its
// first letter in capitals ("coger " is read "Coger").
std::u16string NombreDeVerbo(std::u16string_view verbo);
