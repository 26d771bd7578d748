#include "ui/fuentes.h"

#include "presentacion/caras.h"

#include <fontconfig/fontconfig.h>

#include <string>

namespace {

QString Nombre(std::string_view cara) { return QString::fromUtf8(cara.data(), qsizetype(cara.size())); }

// The scripts a face lacks are drawn in the fallback the table names, never
// in whatever the system offers: fontconfig puts it right after the face
// wherever the face is asked for, so Qt finds it first among the faces to
// fall back on. Not a family list of Qt's, which would look every face's
// fallbacks up at once, as the window starts; this way only a character
// that a face lacks costs the search.
void NombrarRespaldos()
{
    std::string reglas = "<fontconfig>";
    for (const Cara& cara : Caras())
        reglas += "<match target=\"pattern\"><test name=\"family\"><string>" + std::string(cara.libre)
            + "</string></test><edit name=\"family\" mode=\"append\" binding=\"strong\"><string>"
            + std::string(Respaldo(cara.libre)) + "</string></edit></match>";
    reglas += "</fontconfig>";
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(reglas.c_str()), FcTrue);
}

} // namespace

QFont Fuente(const QString& caraWindows, qreal puntos, bool negrita, bool cursiva)
{
    static const bool respaldados = (NombrarRespaldos(), true);
    (void)respaldados;
    QFont fuente;
    fuente.setPointSizeF(puntos);
    fuente.setBold(negrita);
    fuente.setItalic(cursiva);
    const Cara* cara = CaraLibre(caraWindows.toStdString());
    if (!cara)
        return fuente;
    static constexpr QFont::StyleHint estilos[] = {QFont::SansSerif, QFont::Serif, QFont::Cursive};
    fuente.setFamily(Nombre(cara->libre));
    fuente.setStyleHint(estilos[cara->familia]);
    fuente.setWeight(QFont::Weight(negrita ? cara->negrita : cara->normal));
    fuente.setItalic(cursiva && cara->admiteCursiva);
    fuente.setPointSizeF(puntos * cara->escala);
    return fuente;
}
