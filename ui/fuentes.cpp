#include "ui/fuentes.h"

#include "presentacion/caras.h"

#include <QStringList>

QFont Fuente(const QString& caraWindows, qreal puntos, bool negrita, bool cursiva)
{
    QFont fuente;
    fuente.setPointSizeF(puntos);
    fuente.setBold(negrita);
    fuente.setItalic(cursiva);
    const Cara* cara = CaraLibre(caraWindows.toStdString());
    if (!cara)
        return fuente;
    static constexpr QFont::StyleHint estilos[] = {QFont::SansSerif, QFont::Serif, QFont::Cursive};
    // The fallback second: the scripts the face lacks are drawn in the
    // face the table names, never in whatever the system offers.
    const auto nombre = [](std::string_view cara) { return QString::fromUtf8(cara.data(), qsizetype(cara.size())); };
    fuente.setFamilies({nombre(cara->libre), nombre(Respaldo(cara->libre))});
    fuente.setStyleHint(estilos[cara->familia]);
    fuente.setWeight(QFont::Weight(negrita ? cara->negrita : cara->normal));
    fuente.setItalic(cursiva && cara->admiteCursiva);
    fuente.setPointSizeF(puntos * cara->escala);
    return fuente;
}
