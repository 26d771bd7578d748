#pragma once

#include "core/catalogo.h"
#include "core/ventana.h"

// The window as the story speaks to it: it hands each line of the list and
// the goodbye on in the catalog's language, and all else as it comes.
class VentanaTraducida final : public Ventana {
public:
    VentanaTraducida(Ventana& ventana, const Catalogo& catalogo) : ventana(ventana), catalogo(catalogo) {}

    void VaciarLista() override { ventana.VaciarLista(); }
    void AnadirLinea(std::u16string_view linea) override { ventana.AnadirLinea(catalogo.Traducir(linea)); }
    void Decir(std::u16string_view texto) override { ventana.Decir(texto); }
    std::u16string LeerOrdenes() const override { return ventana.LeerOrdenes(); }
    void PonerOrdenes(std::u16string_view texto) override { ventana.PonerOrdenes(texto); }
    void InsertarOrdenes(std::u16string_view texto) override { ventana.InsertarOrdenes(texto); }
    void CargarImagen(Imagen imagen, std::u16string_view fichero) override { ventana.CargarImagen(imagen, fichero); }
    void MostrarPersonaje(bool visible) override { ventana.MostrarPersonaje(visible); }
    void MostrarFinal() override { ventana.MostrarFinal(); }
    void Despedirse(std::u16string_view despedida) override { ventana.Despedirse(catalogo.Traducir(despedida)); }

private:
    Ventana& ventana;
    const Catalogo& catalogo;
};
