/*
 * Builds a window's pictures, labels and buttons from the controls looked up by name in a screen's
 * table, and shows the table's message boxes. Each control takes its object name, its box in
 * pixels and, where the table gives one, its face. Each text passes through the catalog first.
 */
#include "ui/controles.h"

#include "ui/cadenas.h"
#include "ui/disposicion.h"
#include "ui/foto.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

// Control names are taken as Latin-1 bytes, one character each.
QString Nombre(std::string_view nombre) { return QString::fromLatin1(nombre.data(), qsizetype(nombre.size())); }

Foto* NuevaFoto(QWidget* padre, const Pantalla& pantalla, const Catalogo& catalogo, std::string_view nombre)
{
    const Control& control = Buscar(pantalla, nombre);
    auto* foto = new Foto(padre, Caja(control.caja));
    foto->setObjectName(Nombre(nombre));
    // An empty spoken name sets none.
    if (!control.leido.empty())
        foto->setAccessibleName(DeJuego(catalogo, control.leido));
    foto->setAccessibleDescription(DeJuego(catalogo, control.descripcion));
    CargarGuardada(foto, Nombre(control.fichero));
    if (control.mando)
        foto->AdmitirTeclado();
    return foto;
}

QLabel* NuevaEtiqueta(QWidget* padre, const Pantalla& pantalla, const Catalogo& catalogo, std::string_view nombre,
                      bool ajustar, const QString& texto)
{
    const Control& control = Buscar(pantalla, nombre);
    QLabel* etiqueta =
        Etiqueta(padre, control.texto.empty() ? texto : DeJuego(catalogo, control.texto), Caja(control.caja), ajustar);
    etiqueta->setObjectName(Nombre(nombre));
    if (control.tipo)
        etiqueta->setFont(Letra(*control.tipo));
    return etiqueta;
}

QPushButton* NuevoBoton(QWidget* padre, const Pantalla& pantalla, const Catalogo& catalogo, std::string_view nombre)
{
    const Control& control = Buscar(pantalla, nombre);
    QPushButton* boton = Boton(padre, Nombre(nombre), DeJuego(catalogo, control.texto), Caja(control.caja));
    if (control.tipo)
        boton->setFont(Letra(*control.tipo));
    return boton;
}

void MostrarMensaje(QWidget* padre, const Mensaje& mensaje, const Catalogo& catalogo, const QString& texto)
{
    // The table's exclamation flag picks the warning icon; exec blocks until OK is pressed.
    QMessageBox caja(mensaje.exclamacion ? QMessageBox::Warning : QMessageBox::NoIcon,
                     DeJuego(catalogo, mensaje.titulo), texto.isEmpty() ? DeJuego(catalogo, mensaje.texto) : texto,
                     QMessageBox::Ok, padre);
    caja.exec();
}
