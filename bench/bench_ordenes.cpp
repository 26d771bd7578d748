// How long one order takes: the worst case walks every row of the yard
// (17 + 16 phrases) and falls back, in Spanish (upper-cased as the game
// always has) and in two catalogs' languages (case-folded). Run by hand:
// ./build/bench/bench_ordenes (or with -callgrind under valgrind for the
// instructions of one order).
#include "core/juego.h"
#include "core/ventana_memoria.h"
#include "plataforma/fichero_partida.h"
#include "world/historia.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class BenchOrdenes : public QObject {
    Q_OBJECT

private slots:
    void ordenSinRespuesta_data()
    {
        QTest::addColumn<QString>("catalogo");
        QTest::addColumn<QString>("orden");
        QTest::newRow("es") << QString() << u"usar la escalera de mano con mucho cuidado para no caerme"_s;
        QTest::newRow("en") << QStringLiteral(CATALOGOS "/en/LC_MESSAGES/talpin.mo")
                            << u"use the ladder very carefully so that I don't fall off"_s;
        // The Spanish order in the Cyrillic pseudo-language.
        QTest::newRow("xc") << QStringLiteral(SEUDOIDIOMA "/xc/LC_MESSAGES/talpin.mo")
                            << u"усар ла есцалера де мано цон мучо цуидадо пара но цаерме"_s;
    }

    void ordenSinRespuesta()
    {
        QFETCH(QString, catalogo);
        QFETCH(QString, orden);
        std::optional<Catalogo> leido = Catalogo();
        if (!catalogo.isEmpty()) {
            QFile mo(catalogo);
            QVERIFY(mo.open(QIODevice::ReadOnly));
            leido = LeerCatalogo(mo.readAll().toStdString());
            QVERIFY(leido);
        }
        VentanaMemoria ventana;
        FicheroPartida fichero;
        Juego juego(ventana, fichero, ElMonjeTalpin(), *leido);
        juego.estado.lugar = Patio;
        QBENCHMARK {
            ventana.ordenes = orden.toStdU16String();
            juego.Pulsar(Mando::Intro);
        }
    }
};

QTEST_GUILESS_MAIN(BenchOrdenes)
#include "bench_ordenes.moc"
