// The windows in another language: English from its catalog, and a
// pseudo-language whose every text is in brackets, under which a text of the
// windows that misses the catalogs shows unbracketed.
#include "plataforma/catalogos.h"
#include "screens/final.h"
#include "screens/sobre_autor.h"
#include "ui/cadenas.h"
#include "ventanas_prueba.h"
#include "world/historia.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

Catalogo Elegir(const std::string& idioma)
{
    CatalogoElegido elegido = ElegirCatalogo({idioma, "", "", "C.UTF-8"});
    if (elegido.idioma != idioma)
        qFatal("no catalog for %s", idioma.c_str());
    return std::move(elegido.catalogo);
}

// Each line that a window shows or tells a screen reader, after what shows it.
QStringList Textos(QWidget* ventana)
{
    QStringList textos;
    const auto anotar = [&](const QObject* de, const QString& texto) {
        for (const QString& linea : texto.split(u'\n', Qt::SkipEmptyParts))
            textos << de->objectName() + u": "_s + linea;
    };
    QList<QWidget*> controles = ventana->findChildren<QWidget*>();
    controles.prepend(ventana);
    anotar(ventana, ventana->windowTitle());
    for (QWidget* control : controles) {
        anotar(control, control->accessibleName());
        anotar(control, control->accessibleDescription());
        if (auto* etiqueta = qobject_cast<QLabel*>(control))
            anotar(control, etiqueta->text());
        if (auto* boton = qobject_cast<QAbstractButton*>(control))
            anotar(control, boton->text());
        if (auto* marco = qobject_cast<QGroupBox*>(control))
            anotar(control, marco->title());
        if (auto* menu = qobject_cast<QMenu*>(control)) {
            anotar(control, menu->title());
            for (const QAction* opcion : menu->actions())
                anotar(opcion, opcion->text());
        }
    }
    if (auto* juego = qobject_cast<Primero*>(ventana))
        for (const QString& linea : Lista(juego))
            anotar(juego, linea);
    return textos;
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
        const Catalogo ingles = Elegir("en");
        Programa programa(ingles);
        programa.Empezar();
        const QString titulo = DeJuego(ingles, PantallaPrincipal().titulo);
        QVERIFY(titulo != DeJuego(PantallaPrincipal().titulo));
        QCOMPARE(programa.VentanaPrincipal()->windowTitle(), titulo);
        // The menu's items keep an access key each, none twice.
        QSet<QKeySequence> teclas;
        const QList<QAction*> opciones = programa.VentanaPrincipal()->findChild<QMenu*>()->actions();
        for (const QAction* opcion : opciones)
            teclas << QKeySequence::mnemonic(opcion->text());
        teclas.remove(QKeySequence());
        QCOMPARE(teclas.size(), opciones.size());

        Pulsar(programa.VentanaPrincipal(), u"Command1"_s);
        Primero* juego = programa.VentanaJuego();
        QCOMPARE(Lista(juego), QStringList{DeJuego(ingles, ElMonjeTalpin().textos.apertura)});
        // A verb picture is read as the verb it writes.
        const QString hablar = DeJuego(ingles, ElMonjeTalpin().textos.verbos.at(std::size_t(Mando::Hablar)));
        QCOMPARE(Hijo(juego, u"Image4"_s)->accessibleName(), hablar.trimmed());
    }

    void nada_sin_traducir()
    {
        const Catalogo seudo = Elegir("xx");
        Principal principal(nullptr, seudo);
        SobreAutor autor(nullptr, seudo);
        Final final_(nullptr, seudo);
        Primero juego(nullptr, seudo);
        juego.show();
        QStringList textos;
        for (QWidget* ventana : std::initializer_list<QWidget*>{&principal, &autor, &final_, &juego})
            textos << Textos(ventana);

        // The message boxes: the about box, and the goodbye of Esc.
        const auto caja = [&](QMessageBox* caja) {
            textos << u"caja: "_s + caja->windowTitle() << u"caja: "_s + caja->text();
        };
        ResponderCaja(caja);
        principal.findChild<QAction*>(u"acercade"_s)->trigger();
        ResponderCaja(caja);
        QTest::keyClick(Hijo(&juego, u"ordenes"_s), Qt::Key_Escape);

        QVERIFY(textos.size() > 50);
        for (const QString& texto : textos) {
            const QString linea = texto.mid(texto.indexOf(u": "_s) + 2);
            QVERIFY2(linea.startsWith(u'[') && linea.endsWith(u']'), qPrintable(texto));
        }
    }
};

QTEST_MAIN(TestIdiomasVentanas)
#include "test_idiomas_ventanas.moc"
