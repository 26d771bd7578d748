#include "ui/trazos.h"

#include "ui/accesible.h"
#include "ui/disposicion.h"

namespace {

// Which of its window's lines a line is, in the order they were given.
constexpr char indice[] = "trazo";

} // namespace

Linea::Linea(QWidget* ventana, Trazo trazo) : QWidget(ventana)
{
    InstalarAccesibles();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Poner(trazo);
    QPalette tinta = palette();
    tinta.setColor(QPalette::Window, tinta.color(QPalette::WindowText));
    setPalette(tinta);
    setAutoFillBackground(true);
    lower();
}

void Linea::Poner(Trazo trazo)
{
    // Both ends drawn, as a pen one pixel wide draws them.
    setGeometry(QRect(QPoint(Px(trazo.x1), Px(trazo.y1)), QPoint(Px(trazo.x2), Px(trazo.y2))).normalized());
}

QList<Linea*> Trazar(QWidget* ventana, std::span<const Trazo> trazos)
{
    QList<Linea*> lineas;
    for (const Trazo& trazo : trazos) {
        lineas.append(new Linea(ventana, trazo));
        lineas.back()->setProperty(indice, lineas.size() - 1);
    }
    return lineas;
}

void Retrazar(QWidget* ventana, std::span<const Trazo> trazos)
{
    for (Linea* linea : ventana->findChildren<Linea*>(Qt::FindDirectChildrenOnly))
        linea->Poner(trazos[linea->property(indice).toUInt()]);
}
