#include "world/escenas.h"

// What is told on walking from one place to another.
const std::array<Llegada, 14> Llegadas = {{
    {Calle, Cocina, {Texto(u"Estás dentro de la casa, y ves a Fray Supremus.")}},
    {Cocina, Calle, {}},
    {Garaje, Calle, {}},
    {Garaje, Verja, {Texto(u"Te encuentras con una verja cerrada")}},
    {SegundaCocina, Cocina,
     {Texto(u"FRAY SUPREMUS: ¿Qué pasa, que te gusta ir fisgoneando por mi casa?"),
      Texto(u"TALPÍN: Pues sí, tío, me mola mogollón.")}},
    {SegundaCocina, Patio,
     {Texto(u"Te encuentras en el patio, ves un saco de basura, un pozo, un extraño, y una verja al fondo")}},
    {Verja, Garaje, {}},
    {Patio, SegundaCocina, {Texto(u"Entras de nuevo a la segunda cocina")}},
    {Patio, Aseo, {Texto(u"Estás en el aseo")}},
    {Patio, Comedor, {Texto(u"Estás en el comedor")}},
    {Aseo, Patio, {Texto(u"Vuelves al patio")}},
    {Comedor, Patio,
     {Texto(u"Te encuentras en el patio, ves un saco de basura, un pozo, un extraño, y una verja al fondo")}},
    {Comedor, Dormitorio, {Texto(u"Estás en el dormitorio")}},
    {Dormitorio, Comedor, {Texto(u"Estás en el comedor")}},
}};
