// The windows in English; in a pseudo-language whose every text is in
// brackets, under which a text of the windows that misses the catalogs
// shows; and in one whose longer texts every window must show whole.
#include "plataforma/catalogos.h"
#include "presentacion/caras.h"
#include "screens/final.h"
#include "screens/sobre_autor.h"
#include "ui/foto.h"
#include "ui/traduccion.h"
#include "ui/trazos.h"
#include "ventanas_prueba.h"

#include <QAccessible>
#include <QFile>
#include <QGlyphRun>
#include <QMenu>
#include <QRegularExpression>
#include <QStyle>
#include <QTextLayout>

#include <array>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every line that a screen reader finds in `objeto` and within it: the
// captions, labels, menu items, list lines, accessible names and descriptions.
void Leer(QAccessibleInterface* objeto, QStringList& lineas)
{
    for (const QAccessible::Text cual : {QAccessible::Name, QAccessible::Description})
        lineas << objeto->text(cual).split(u'\n', Qt::SkipEmptyParts);
    for (int i = 0; i < objeto->childCount(); ++i)
        Leer(objeto->child(i), lineas);
}

// A picture control's stored picture, as drawn for the default locale.
QImage Guardada(const Pantalla& pantalla, const QString& control)
{
    const std::string_view fichero = Buscar(pantalla, control.toStdString()).fichero;
    return QImage(RutaGuardada(QString::fromLatin1(fichero))).convertToFormat(QImage::Format_RGB32);
}

// The winning game of a transcript, played in the window: a ":" command of
// the terminal is a click on the control that it names. `mirar` runs after
// each order.
void Ganar(Primero* juego, const QString& guion, const std::function<void()>& mirar)
{
    QFile ganada(QStringLiteral(PARTIDAS "/") + guion);
    QVERIFY(ganada.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList ordenes = QString::fromUtf8(ganada.readAll()).split(u'\n').filter(QRegularExpression(u"^> "_s));
    for (const QString& orden : ordenes) {
        const QString entrada = orden.sliced(2);
        if (!entrada.startsWith(u':')) {
            // Put in whole: QTest types ASCII alone.
            Hijo<QLineEdit>(juego, u"ordenes"_s)->insert(entrada);
            QTest::keyClick(Hijo(juego, u"ordenes"_s), Qt::Key_Return);
        } else {
            const auto mando = std::ranges::find(nombresMandos, entrada.sliced(1).toStdString(), &NombreMando::nombre);
            // The terminal's own commands (:estado) only print what the window shows.
            if (mando == std::ranges::end(nombresMandos))
                continue;
            const auto& controles = PantallaPrimero().controles;
            const auto control = std::ranges::find(controles, std::optional(mando->mando), &Control::mando);
            QVERIFY2(control != controles.end(), qPrintable(entrada));
            Pulsar(juego, QString::fromLatin1(control->nombre));
        }
        mirar();
    }
}

// Each text of the window's widgets not shown whole, and each two of its
// texts, pictures, lines and controls that meet, but where one holds the
// other (a frame, its story). A label stands for the text it draws.
QStringList Cortados(QWidget* ventana)
{
    QStringList cortados;
    QList<std::pair<QWidget*, QRect>> ocupado;
    for (QWidget* control : ventana->findChildren<QWidget*>()) {
        const QFontMetrics medidas = control->fontMetrics();
        const QStyle* estilo = control->style();
        const auto corta = [&](const QString& texto) {
            cortados << ventana->objectName() + u' ' + control->objectName() + u": "_s + texto.left(40);
        };
        QRect donde(control->mapTo(ventana, QPoint()), control->size());
        if (!control->isVisibleTo(ventana)) {
            continue;
        } else if (auto* etiqueta = qobject_cast<QLabel*>(control); etiqueta && !etiqueta->text().isEmpty()) {
            const int banderas = int(etiqueta->alignment()) | (etiqueta->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect texto = medidas.boundingRect(etiqueta->contentsRect(), banderas, etiqueta->text());
            if (!etiqueta->contentsRect().contains(texto))
                corta(etiqueta->text());
            // Lines of text may touch: the descenders of one, the accents of the next.
            donde = texto.adjusted(0, 0, 0, -medidas.descent()).translated(donde.topLeft());
        } else if (auto* boton = qobject_cast<QPushButton*>(control)) {
            const int margen = estilo->pixelMetric(QStyle::PM_ButtonMargin, nullptr, boton)
                               + 2 * estilo->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, boton);
            const QSize texto = medidas.size(Qt::TextShowMnemonic, boton->text()) + QSize(margen, margen);
            if (!boton->rect().contains(QRect({}, texto)))
                corta(boton->text());
        } else if (auto* lista = qobject_cast<QListWidget*>(control)) {
            // Each line within the list's width, and as tall as it is wrapped.
            const int margen = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 1;
            for (int i = 0; i < lista->count(); ++i) {
                const QRect sitio = lista->visualItemRect(lista->item(i)).adjusted(margen, 0, -margen, 0);
                if (sitio.right() >= lista->viewport()->width()
                    || medidas.boundingRect(sitio, Qt::TextWordWrap, lista->item(i)->text()).height() > sitio.height())
                    corta(lista->item(i)->text());
            }
        } else if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<Foto*>(control)
                   && !qobject_cast<Linea*>(control)) {
            continue;
        }
        // Lines meet at a frame's corners; a heading that paints its own
        // background is meant to break the line it sits on.
        const auto tapa = [](QWidget* w) { return qobject_cast<QLabel*>(w) && w->autoFillBackground(); };
        for (const auto& [otro, alli] : std::as_const(ocupado))
            if (donde.intersects(alli) && !donde.contains(alli) && !alli.contains(donde) && !tapa(control)
                && !tapa(otro) && !(qobject_cast<Linea*>(control) && qobject_cast<Linea*>(otro)))
                cortados << ventana->objectName() + u' ' + control->objectName() + u" over "_s + otro->objectName();
        ocupado.append({control, donde});
    }
    return cortados;
}

// The four windows, in one language.
struct Cuatro {
    explicit Cuatro(const Catalogo& catalogo)
        : principal(nullptr, catalogo), autor(nullptr, catalogo), final_(nullptr, catalogo), juego(nullptr, catalogo)
    {
    }
    std::array<QWidget*, 4> Todas() { return {&principal, &autor, &final_, &juego}; }
    Principal principal;
    SobreAutor autor;
    Final final_;
    Primero juego;
};

// The faces that draw the text in that font as Qt lays it out, where one is
// neither the font's face nor its named fallback, or lacks a character.
QStringList Ajenas(const QString& texto, const QFont& fuente)
{
    QTextLayout maqueta(texto, fuente);
    maqueta.beginLayout();
    maqueta.createLine();
    maqueta.endLayout();
    const QStringList suyas{fuente.family(), QString::fromStdString(std::string(Respaldo(fuente.family().toStdString())))};
    QStringList ajenas;
    for (const QGlyphRun& tramo : maqueta.glyphRuns()) {
        // With its foundry, "Z003 [urw]", where several files have the family.
        const QString cara = tramo.rawFont().familyName().remove(QRegularExpression(u" \\[.*\\]$"_s));
        if (!suyas.contains(cara) || tramo.glyphIndexes().contains(0))
            ajenas << cara + u": "_s + texto.left(40);
    }
    return ajenas;
}

} // namespace

class TestIdiomasVentanas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AnadirCarpetaCatalogos(CATALOGOS);
        AnadirCarpetaCatalogos(SEUDOIDIOMA);
    }

    void ingles()
    {
        const CatalogoElegido elegido = ElegirCatalogo({"en", "", "", "C.UTF-8"});
        const Catalogo& ingles = elegido.catalogo;
        TraducirQt(*qApp, elegido.idioma);
        Programas run(ingles);
        // The menu's items keep an access key each, none twice.
        QSet<QKeySequence> teclas;
        for (const QAction* opcion : run.Titulo()->findChild<QMenu*>()->actions())
            teclas << QKeySequence::mnemonic(opcion->text());
        QCOMPARE(teclas.size(), run.Titulo()->findChild<QMenu*>()->actions().size());

        Primero* juego = run.Jugar();
        // A verb picture is drawn with the verb in English, not the Spanish drawing.
        const QImage dibujo = Guardada(PantallaPrimero(), u"Image4"_s);
        QCOMPARE(Hijo<Foto>(juego, u"Image4"_s)->pixmap().toImage().convertToFormat(QImage::Format_RGB32), dibujo);
        TraducirQt(*qApp);
        QVERIFY(dibujo != Guardada(PantallaPrimero(), u"Image4"_s));
    }

    // Every text of every window whole, the winning game's answers too, and
    // the game won.
    void todo_entero_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::newRow("Spanish") << u"es"_s;
        QTest::newRow("English") << u"en"_s;
        QTest::newRow("longer and accented") << u"xl"_s; // its orders stay Spanish
    }

    void todo_entero()
    {
        QFETCH(QString, idioma);
        const CatalogoElegido elegido = ElegirCatalogo({idioma.toStdString(), "", "", "C.UTF-8"});
        QCOMPARE(elegido.idioma.empty(), idioma == u"es"_s);
        Programas run(elegido.catalogo);
        run.Titulo()->findChild<QAction*>(u"autor"_s)->trigger();
        QStringList cortados = Cortados(run.Titulo()) + Cortados(run.programa->VentanaAutor());
        Primero* juego = run.Jugar();
        const QString guion = idioma == u"en"_s ? u"completa_en.txt"_s : u"completa.txt"_s;
        Ganar(juego, guion, [&] { cortados += Cortados(juego); });
        QVERIFY(run.programa->VentanaFinal() && run.programa->VentanaFinal()->isVisible());
        cortados += Cortados(run.programa->VentanaFinal());
        cortados.removeDuplicates();
        for (const QString& cortado : std::as_const(cortados))
            qWarning("cut or overlapping: %s", qPrintable(cortado));
        QVERIFY(cortados.isEmpty());
    }

    void letras_data()
    {
        QTest::addColumn<QString>("idioma");
        for (const char* carpeta : {CATALOGOS, SEUDOIDIOMA})
            for (const QString& idioma : QDir(QString::fromUtf8(carpeta)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                QTest::newRow(qPrintable(idioma)) << idioma;
    }

    // Each text of the windows is drawn in its control's face or in that
    // face's fallback, none left to the system's choice; and so is every
    // text of the catalog where the game writes or the player types.
    void letras()
    {
        QFETCH(QString, idioma);
        const Catalogo catalogo = ElegirCatalogo({idioma.toStdString(), "", "", "C.UTF-8"}).catalogo;
        QVERIFY(!catalogo.Vacio());
        QString todo;
        catalogo.ParaCadaTraduccion(
            [&](std::u16string_view texto) { todo += QString::fromStdU16String(std::u16string(texto)) + u' '; });
        todo.replace(u'\n', u' ');
        Cuatro ventanas(catalogo);
        QStringList ajenas;
        for (QWidget* ventana : ventanas.Todas()) {
            // A label's or a button's text, a frame's title; the menus are the system's.
            for (const QWidget* control : ventana->findChildren<QWidget*>())
                if (!control->inherits("QMenu"))
                    ajenas << Ajenas(control->property("text").toString() + control->property("title").toString(),
                        control->font());
        }
        ajenas << Ajenas(todo, Hijo(&ventanas.juego, u"List1"_s)->font()) << Ajenas(todo, Hijo(&ventanas.juego, u"ordenes"_s)->font());
        QVERIFY2(ajenas.isEmpty(), qPrintable(ajenas.join(u"\n"_s)));
    }

    void nada_sin_traducir()
    {
        const Catalogo seudo = ElegirCatalogo({"xx", "", "", "C.UTF-8"}).catalogo;
        Cuatro ventanas(seudo);
        QStringList lineas;
        for (QWidget* ventana : ventanas.Todas()) {
            ventana->show();
            Leer(QAccessible::queryAccessibleInterface(ventana), lineas);
        }
        // The message boxes: the about box, and the goodbye of Esc.
        const auto caja = [&](QMessageBox* caja) { lineas << caja->windowTitle() << caja->text(); };
        ResponderCaja(caja);
        ventanas.principal.findChild<QAction*>(u"acercade"_s)->trigger();
        ResponderCaja(caja);
        QTest::keyClick(Hijo(&ventanas.juego, u"ordenes"_s), Qt::Key_Escape);

        QVERIFY(lineas.size() > 50);
        for (const QString& linea : lineas)
            QVERIFY2(linea.startsWith(u'[') && linea.endsWith(u']'), qPrintable(linea));
    }
};

QTEST_MAIN(TestIdiomasVentanas)
#include "test_idiomas_ventanas.moc"
