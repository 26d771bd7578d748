#include "ui/disposicion.h"

#include "presentacion/caras.h"
#include "presentacion/holgura.h"
#include "ui/controles.h"
#include "ui/fuentes.h"
#include "ui/trazos.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// Below this many pixels the stand-in faces stop being readable.
constexpr int letraMinima = 8;

int Tamano(const QFont& letra) { return letra.pixelSize() > 0 ? letra.pixelSize() : QFontInfo(letra).pixelSize(); }

// The size the free faces may shrink to, four fifths of the layout's, where
// a Spanish text runs wider than the Windows face it was laid out in.
int Encogida(const QFont& letra) { return qMax(letraMinima, (Tamano(letra) * 4 + 4) / 5); }

// The largest size of `letra`, from its own down to `minimo` pixels, at
// which `texto`, drawn with `banderas`, fits `hueco` pixels across; 0 where
// none does.
int Cabe(QFont letra, int hueco, const QString& texto, int banderas, int minimo)
{
    const auto ancho = [&] { return QFontMetrics(letra).size(banderas, texto).width(); };
    const int anchoActual = ancho();
    const int tamano = Tamano(letra);
    if (anchoActual <= hueco)
        return tamano;
    // A text's width grows nearly as its size: start there and step down.
    for (int nuevo = qMin(tamano, qMax(minimo, tamano * hueco / anchoActual)); nuevo >= minimo; --nuevo) {
        letra.setPixelSize(nuevo);
        if (ancho() <= hueco)
            return nuevo;
    }
    return 0;
}

// The control's face at the largest size at which `texto` fits `hueco`
// pixels across, or at the smallest readable one.
void Achicar(QWidget* control, int hueco, const QString& texto, int banderas)
{
    QFont letra = control->font();
    const int tamano = qMax(Cabe(letra, hueco, texto, banderas, letraMinima), letraMinima);
    if (tamano == Tamano(letra))
        return;
    letra.setPixelSize(tamano);
    control->setFont(letra);
}

// A caption on two lines, broken at the blank that makes the wider line
// the narrowest.
QString EnDosLineas(const QString& texto, const QFontMetrics& medidas)
{
    QString mejor = texto;
    int ancho = medidas.size(Qt::TextShowMnemonic, texto).width();
    for (qsizetype blanco = texto.indexOf(u' '); blanco > 0; blanco = texto.indexOf(u' ', blanco + 1)) {
        QString partido = texto;
        partido[blanco] = u'\n';
        const int esteAncho = medidas.size(Qt::TextShowMnemonic, partido).width();
        if (esteAncho < ancho) {
            mejor = partido;
            ancho = esteAncho;
        }
    }
    return mejor;
}

// Each paragraph whose text overflows its box, or the room it has, takes
// the room's width and grows down as its text needs, and the window makes
// room for it, as Crecer has it.
void Crecer(QWidget* ventana, const Pantalla& pantalla)
{
    std::vector<int> crecer;
    std::vector<QWidget*> controles;
    for (const Control& control : pantalla.controles) {
        auto* widget = ventana->findChild<QWidget*>(Nombre(control.nombre));
        auto* parrafo = qobject_cast<QLabel*>(widget);
        int falta = 0;
        if (control.clase == Clase::Parrafo && parrafo) {
            const int banderas = int(parrafo->alignment()) | Qt::TextWordWrap;
            const auto texto = [&] {
                return parrafo->fontMetrics().boundingRect(parrafo->contentsRect(), banderas, parrafo->text());
            };
            const int libre = Px(AnchoLibre(pantalla, control.nombre));
            if (texto().bottom() > parrafo->contentsRect().bottom() || texto().right() >= libre) {
                parrafo->resize(libre, parrafo->height());
                falta = texto().bottom() - parrafo->contentsRect().bottom();
            }
        }
        crecer.push_back(qMax(0, falta) * twipsPorPixel);
        controles.push_back(widget);
    }
    if (std::ranges::all_of(crecer, [](int cuanto) { return cuanto == 0; }))
        return;
    const Crecida crecida = ::Crecer(pantalla, crecer);
    for (std::size_t i = 0; i < controles.size(); ++i) {
        const Recuadro &antes = pantalla.controles[i].caja, &ahora = crecida.cajas[i];
        if (controles[i])
            controles[i]->setGeometry(controles[i]->geometry().adjusted(0, Px(ahora.arriba) - Px(antes.arriba), 0,
                Px(ahora.arriba + ahora.alto) - Px(antes.arriba + antes.alto)));
    }
    Retrazar(ventana, crecida.trazos);
    ventana->setFixedHeight(Px(crecida.alto));
}

} // namespace

QRect Caja(int izquierda, int arriba, int ancho, int alto)
{
    return QRect(Px(izquierda), Px(arriba), Px(ancho), Px(alto));
}

QRect Caja(const Recuadro& caja) { return Caja(caja.izquierda, caja.arriba, caja.ancho, caja.alto); }

QFont Letra(const Tipo& tipo)
{
    return Letra(QString::fromUtf8(tipo.cara.data(), qsizetype(tipo.cara.size())), tipo.puntos, tipo.negrita,
                 tipo.cursiva);
}

QFont Letra(const QString& caraWindows, qreal puntos, bool negrita, bool cursiva)
{
    QFont letra = Fuente(caraWindows, puntos, negrita, cursiva);
    letra.setPixelSize(PixelesDeLetra(caraWindows.toStdString(), puntos));
    // Drawn from the outlines as designed: the autohinter would first study
    // every glyph of each face, which is most of what loading one costs,
    // for a difference hardly seen at these sizes.
    letra.setHintingPreference(QFont::PreferNoHinting);
    return letra;
}

void Disponer(QWidget* area, const Pantalla& pantalla)
{
    area->setFixedSize(Px(pantalla.ancho), Px(pantalla.alto));
    area->setFont(Letra(pantalla.tipo));
    QPalette paleta = area->palette();
    paleta.setColor(QPalette::Window, Colorear(colorFondo));
    area->setPalette(paleta);
    area->setAutoFillBackground(true);
}

QLabel* Etiqueta(QWidget* padre, const QString& texto, QRect caja, bool ajustar)
{
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setGeometry(caja);
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiqueta->setWordWrap(ajustar);
    etiqueta->setTextFormat(Qt::PlainText);
    return etiqueta;
}

QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& texto, QRect caja)
{
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    boton->setGeometry(caja);
    boton->setAutoDefault(true);
    return boton;
}

void Encajar(QWidget* ventana, const Pantalla& pantalla)
{
    const QList<QLabel*> etiquetas = ventana->findChildren<QLabel*>();
    for (QLabel* etiqueta : etiquetas) {
        if (etiqueta->wordWrap() || etiqueta->text().isEmpty())
            continue;
        const std::string nombre = etiqueta->objectName().toStdString();
        if (!Cabe(etiqueta->font(), etiqueta->contentsRect().width(), etiqueta->text(), Qt::TextSingleLine,
                  Encogida(etiqueta->font()))
            && std::ranges::count(pantalla.controles, nombre, &Control::nombre))
            etiqueta->resize(qMax(etiqueta->width(), Px(AnchoLibre(pantalla, nombre))), etiqueta->height());
        Achicar(etiqueta, etiqueta->contentsRect().width(), etiqueta->text(), Qt::TextSingleLine);
        const int alto = etiqueta->fontMetrics().size(Qt::TextSingleLine, etiqueta->text()).height();
        etiqueta->resize(etiqueta->width(), qMax(etiqueta->height(), alto));
    }
    const QList<QPushButton*> botones = ventana->findChildren<QPushButton*>();
    for (QPushButton* boton : botones) {
        const QStyle* estilo = boton->style();
        // The margin the style itself gives a caption.
        const int margen = estilo->pixelMetric(QStyle::PM_ButtonMargin, nullptr, boton)
                           + 2 * estilo->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, boton);
        const QString texto = boton->text();
        if (!Cabe(boton->font(), boton->width() - margen, texto, Qt::TextShowMnemonic, Encogida(boton->font()))) {
            boton->setText(EnDosLineas(texto, boton->fontMetrics()));
            boton->setAccessibleName(texto);
        }
        Achicar(boton, boton->width() - margen, boton->text(), Qt::TextShowMnemonic);
    }
    Crecer(ventana, pantalla);
}

QPoint AlLado(const QRect& vecina, const QSize& tamano, const QRect& pantalla, int hueco)
{
    QRect sitio(QPoint(vecina.right() + 1 + hueco, vecina.top()), tamano);
    if (sitio.right() > pantalla.right())
        sitio.moveRight(vecina.left() - 1 - hueco);
    if (sitio.right() > pantalla.right())
        sitio.moveRight(pantalla.right());
    if (sitio.left() < pantalla.left())
        sitio.moveLeft(pantalla.left());
    if (sitio.bottom() > pantalla.bottom())
        sitio.moveBottom(pantalla.bottom());
    if (sitio.top() < pantalla.top())
        sitio.moveTop(pantalla.top());
    return sitio.topLeft();
}
